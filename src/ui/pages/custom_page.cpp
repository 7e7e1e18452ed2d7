#include "ui/pages/custom_page.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/colors.h"
#include "ui/led.h"

namespace cuebench {

CustomPage::CustomPage(QWidget* parent) : Page(parent) {
  setObjectName("CustomTabSheet");
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  Connect2Btn = new QPushButton(tr("Connect"), this);
  Connect2Btn->setObjectName("Connect2Btn");
  Connect2Btn->setToolTip(tr("Connect to the X-Air"));
  Connect2LED = new Led(this);
  Connect2LED->setObjectName("Connect2LED");
  Connect2LED->setToolTip(tr("Connected when green"));
  Connect2LED->set_color(color_of(LED_RED));
  connect(Connect2Btn, &QPushButton::clicked, this, &CustomPage::connect_clicked);
  row->addWidget(Connect2Btn);
  row->addWidget(Connect2LED);
  row->addStretch(1);
  layout->addLayout(row);
  layout->addStretch(1);
  show_connect(false);
}

void CustomPage::show_connect(bool visible) {
  Connect2Btn->setVisible(visible);
  Connect2LED->setVisible(visible);
}

void CustomPage::show_link_state(bool connected) {
  Connect2Btn->setText(connected ? tr("Disconnect") : tr("Connect"));
  Connect2LED->set_color(color_of(connected ? LED_GREEN : LED_RED));
}

void CustomPage::activated() {
  // The custom button grid takes the keyboard focus here, so its function keys work at once.
  setFocus(Qt::OtherFocusReason);
}

} // namespace cuebench
