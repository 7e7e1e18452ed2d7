#include "ui/colors.h"

#include <QPalette>
#include <QWidget>

namespace cuebench {

QColor color_of(ColorValue v) {
  const auto u = static_cast<uint32_t>(v);
  return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

void set_colors(QWidget* w, const QColor& background, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
}

} // namespace cuebench
