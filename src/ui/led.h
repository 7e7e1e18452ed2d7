// A small round indicator lamp (the connection LEDs).
#pragma once

#include <QColor>
#include <QWidget>

namespace cuebench {

// The color property lets code set the lamp by name through setProperty, and that goes through
// set_color.
class Led : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE set_color)

public:
  explicit Led(QWidget* parent = nullptr);
  QColor color() const { return color_; }
  void set_color(const QColor& c);
  // The fixed size policy set in the constructor keeps the lamp at this 16 by 16 size.
  QSize sizeHint() const override { return {16, 16}; }
  QSize minimumSizeHint() const override { return {12, 12}; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  // The lamp shows red until set_color is called.
  QColor color_ = Qt::red;
};

} // namespace cuebench
