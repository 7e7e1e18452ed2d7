// The automix summary of sixteen channels and the automix files.
#pragma once

#include "ui/pages/page.h"

namespace cuebench {

class AmixSummaryPage : public Page {
  Q_OBJECT

public:
  explicit AmixSummaryPage(QWidget* parent = nullptr);
};

} // namespace cuebench
