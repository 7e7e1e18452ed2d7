/*
 * Paints a round indicator lamp. set_color repaints only when the colour actually changes, and
 * paintEvent draws an antialiased circle shaded by a radial gradient with a darker outline.
 */
#include "ui/led.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace cuebench {

Led::Led(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

void Led::set_color(const QColor& c) {
  if (c == color_) return;
  color_ = c;
  update();
}

void Led::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The diameter is the smaller side minus 2, which leaves room for the 1-pixel outline, and the
  // circle is centred in the widget.
  const qreal d = std::min(width(), height()) - 2.0;
  const QRectF r((width() - d) / 2.0, (height() - d) / 2.0, d, d);
  // The gradient's centre is moved up and to the left by a fifth of the diameter, which places the
  // highlight there.
  QRadialGradient g(r.center() - QPointF(d / 5, d / 5), d * 0.7);
  g.setColorAt(0.0, color_.lighter(170));
  g.setColorAt(1.0, color_.darker(115));
  p.setPen(QPen(color_.darker(180), 1.0));
  p.setBrush(g);
  p.drawEllipse(r);
}

} // namespace cuebench
