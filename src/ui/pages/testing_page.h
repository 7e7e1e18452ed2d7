// The OSC testing page: the last reply received, and TestMemo, the window's general log.
#pragma once

#include "ui/pages/page.h"

class QLabel;
class QPlainTextEdit;

namespace cuebench {

class TestingPage : public Page {
  Q_OBJECT

public:
  explicit TestingPage(QWidget* parent = nullptr);

  QLabel* RetCmdText;
  QLabel* RetTypeText;
  QLabel* RetValueText;
  QPlainTextEdit* TestMemo;
};

} // namespace cuebench
