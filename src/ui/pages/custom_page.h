// The custom buttons page. While the header panel is hidden it shows its own connect
// button and LED.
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

  QPushButton* Connect2Btn;
  Led* Connect2LED;
  // Shows Connect2Btn and Connect2LED (while the header panel is hidden).
  void show_connect(bool visible);
};

} // namespace cuebench
