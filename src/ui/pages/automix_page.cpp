#include "ui/pages/automix_page.h"

namespace cuebench {

AutoMixPage::AutoMixPage(QWidget* parent) : Page(parent) { setObjectName("AutoMix2TabSheet"); }

} // namespace cuebench
