// The OSC command-list editor.
#pragma once

#include "ui/pages/page.h"

namespace cuebench {

class CmdEditorPage : public Page {
  Q_OBJECT

public:
  explicit CmdEditorPage(QWidget* parent = nullptr);
};

} // namespace cuebench
