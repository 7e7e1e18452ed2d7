#include "ui/pages/cmd_editor_page.h"

namespace cuebench {

CmdEditorPage::CmdEditorPage(QWidget* parent) : Page(parent) { setObjectName("CmdEditTabSheet"); }

} // namespace cuebench
