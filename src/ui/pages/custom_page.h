// The custom buttons page. While the header panel is hidden it shows its own connect
// button and LED, which work as the header's do.
#pragma once

#include "ui/pages/page.h"

class QPushButton;

namespace cuebench {

class Led;

class CustomPage : public Page {
  Q_OBJECT

public:
  explicit CustomPage(QWidget* parent = nullptr);
  void activated() override;

  // Shows Connect2Btn and Connect2LED (while the header panel is hidden).
  void show_connect(bool visible);
  // The button's caption and the LED's colour for the link state.
  void show_link_state(bool connected);

signals:
  // Connect2Btn was pressed; the window runs its connect handler.
  void connect_clicked();

private:
  QPushButton* Connect2Btn;
  Led* Connect2LED;
};

} // namespace cuebench
