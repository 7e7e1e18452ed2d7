/*
 * Converts between the settings' packed colour integers and QColor, and sets palette roles on one
 * widget; each painter reads the widget's palette, changes some roles and writes it back, so the
 * other roles stay as they were.
 */
#include "ui/colors.h"

#include <QPalette>
#include <QWidget>

namespace cuebench {

QColor color_of(ColorValue v) {
  // Red is the low byte: 0x00332211 gives red 0x11, green 0x22 and blue 0x33; the top byte is
  // dropped.
  const auto u = static_cast<uint32_t>(v);
  return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

ColorValue color_value(const QColor& c) {
  // Converting to RGB first means a colour held in another spec still gives its red, green and
  // blue parts.
  const QColor rgb = c.toRgb();
  return static_cast<ColorValue>(static_cast<uint32_t>(rgb.red()) | static_cast<uint32_t>(rgb.green()) << 8 |
                                 static_cast<uint32_t>(rgb.blue()) << 16);
}

void paint_background(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, color);
  p.setColor(QPalette::Window, color);
  // A drop-down list shows its face in the button colour.
  if (w->inherits("QComboBox")) p.setColor(QPalette::Button, color);
  w->setPalette(p);
}

void paint_text(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, color);
  p.setColor(QPalette::WindowText, color);
  if (w->inherits("QComboBox")) p.setColor(QPalette::ButtonText, color);
  w->setPalette(p);
}

void paint_alternate_rows(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::AlternateBase, color);
  w->setPalette(p);
}

} // namespace cuebench
