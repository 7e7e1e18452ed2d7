// A tab page of the main window. Each page owns its controls and handlers.
#pragma once

#include <QWidget>

namespace cuebench {

class Page : public QWidget {
  Q_OBJECT

public:
  using QWidget::QWidget;
  // Runs when the page becomes the active tab.
  virtual void activated() {}
};

} // namespace cuebench
