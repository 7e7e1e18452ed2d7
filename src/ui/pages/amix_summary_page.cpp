#include "ui/pages/amix_summary_page.h"

namespace cuebench {

AmixSummaryPage::AmixSummaryPage(QWidget* parent) : Page(parent) { setObjectName("AutoMix1TabSheet"); }

} // namespace cuebench
