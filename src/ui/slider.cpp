/*
 * Draws and drives the vertical slider. y_of and value_at convert between values and pixels
 * between top() and bottom(), and paintEvent uses them for the scale, the bar and the handle.
 * Every user input goes through move_to, which rounds to step_, clamps to the range and hands the
 * result to set_position. set_position alone stores pos_ and runs on_change, so moves by the
 * program and by the user notify alike, while shown() clamps only for drawing and for key moves.
 */
#include "ui/slider.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace cuebench {

namespace {

constexpr int HANDLE_HEIGHT = 10;
constexpr int GROOVE_WIDTH = 6;
// Scale labels at multiples of this many units.
constexpr float LABEL_EVERY = 6.0f;

} // namespace

Slider::Slider(QWidget* parent) : QWidget(parent) {
  // The wheel gives the focus too, so a move by the wheel is also taken when it is left.
  setFocusPolicy(Qt::WheelFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void Slider::set_range(float min, float max) {
  // A non-finite minimum becomes 0 and a non-finite maximum becomes the minimum, which the next
  // line then widens by one step.
  if (!std::isfinite(min)) min = 0.0f;
  if (!std::isfinite(max)) max = min;
  min_ = min;
  max_ = max > min ? max : min + step_;
  update();
}

void Slider::set_steps(float step, float arrow_step, float page_step) {
  // Non-positive steps fall back in a chain: step to 1, arrow step to step, page step to arrow
  // step.
  step_ = step > 0.0f ? step : 1.0f;
  arrow_step_ = arrow_step > 0.0f ? arrow_step : step_;
  page_step_ = page_step > 0.0f ? page_step : arrow_step_;
}

void Slider::set_origin(float origin) {
  origin_ = origin;
  update();
}

void Slider::set_position(float v) {
  if (v == pos_) return;
  pos_ = v;
  update();
  if (on_change) on_change();
}

void Slider::set_caption(const QString& text) {
  caption_ = text;
  update();
}

// A NaN position is drawn at the minimum; any other is clamped for display only, leaving pos_ as
// it is.
float Slider::shown() const { return std::isnan(pos_) ? min_ : std::clamp(pos_, min_, max_); }

// Leaves room for the caption line, a 4-pixel gap and half the handle, so a handle at the maximum
// is not cut off.
int Slider::top() const { return fontMetrics().height() + 4 + HANDLE_HEIGHT / 2; }

// Kept at least one pixel below top(), so y_of, value_at and paintEvent never divide by zero on a
// very short widget.
int Slider::bottom() const { return std::max(top() + 1, height() - HANDLE_HEIGHT / 2 - 2); }

int Slider::y_of(float v) const {
  // Example: range 0 to 10, top 20, bottom 220; value 5 gives f = 0.5 and y = 220 - 100 = 120.
  const float f = (std::clamp(v, min_, max_) - min_) / (max_ - min_);
  return bottom() - static_cast<int>(std::lround(f * static_cast<float>(bottom() - top())));
}

float Slider::value_at(int y) const {
  // The inverse of y_of, without clamping: a click above top() gives a value above max_, which
  // move_to then clamps.
  const float f = static_cast<float>(bottom() - y) / static_cast<float>(bottom() - top());
  return min_ + f * (max_ - min_);
}

void Slider::move_to(float v) {
  // Example: with step 0.5, v = 3.3 gives 6.6, rounded to 7, so 3.5. nearbyint follows the current
  // rounding mode, ties to even by default, so 2.5 steps round to 2.
  v = std::nearbyint(v / step_) * step_;
  set_position(std::clamp(v, min_, max_));
}

void Slider::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const QFontMetrics fm = fontMetrics();
  p.setPen(pal.color(QPalette::WindowText));
  p.drawText(QRect(0, 0, width(), fm.height() + 2), Qt::AlignHCenter | Qt::AlignVCenter, caption_);

  // The scale at the left, the groove at the right of it.
  const int groove_x = width() - GROOVE_WIDTH - 10;
  const float span = max_ - min_;
  const float px_per_unit = static_cast<float>(bottom() - top()) / span;
  QFont small = font();
  small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
  p.setFont(small);
  const QFontMetrics sm(small);
  // Unit ticks appear only when units are at least 3 pixels apart; ticks at multiples of
  // LABEL_EVERY are drawn longer.
  if (px_per_unit >= 3.0f) {
    for (float v = std::ceil(min_); v <= max_; v += 1.0f) {
      const int y = y_of(v);
      const bool major = std::fmod(std::fabs(v), LABEL_EVERY) == 0.0f;
      p.drawLine(groove_x - (major ? 6 : 3), y, groove_x - 1, y);
    }
  }
  // Starts at the first multiple of LABEL_EVERY at or above the minimum: with min_ at -50,
  // ceil(-8.33) is -8, so the first label is at -48.
  for (float v = std::ceil(min_ / LABEL_EVERY) * LABEL_EVERY; v <= max_; v += LABEL_EVERY) {
    const int y = y_of(v);
    p.drawText(QRect(0, y - sm.height() / 2, groove_x - 7, sm.height()), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(static_cast<int>(v)));
  }

  const QRect groove(groove_x, top(), GROOVE_WIDTH, bottom() - top());
  p.setPen(pal.color(QPalette::Mid));
  p.setBrush(pal.color(QPalette::Base));
  p.drawRect(groove);
  // The bar runs from the origin to the shown position, whether that position lies above or below
  // the origin.
  const int y0 = y_of(origin_), y1 = y_of(shown());
  p.setPen(Qt::NoPen);
  p.setBrush(pal.color(isEnabled() ? QPalette::Highlight : QPalette::Mid));
  p.drawRect(QRect(groove_x + 1, std::min(y0, y1), GROOVE_WIDTH - 1, std::abs(y1 - y0)));

  const QRect handle(groove_x - 7, y1 - HANDLE_HEIGHT / 2, GROOVE_WIDTH + 14, HANDLE_HEIGHT);
  // The border colour shows the focus, which is why focusOutEvent repaints.
  p.setPen(pal.color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
  p.setBrush(pal.color(QPalette::Button));
  p.drawRoundedRect(handle, 2, 2);
  p.drawLine(handle.left() + 3, y1, handle.right() - 3, y1);
}

void Slider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  move_to(value_at(static_cast<int>(event->position().y())));
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) move_to(value_at(static_cast<int>(event->position().y())));
}

void Slider::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
      // Up and Right raise the value, because the top is the maximum; only the keys handled here
      // are accepted.
      move_to(shown() + arrow_step_);
      break;
    case Qt::Key_Down:
    case Qt::Key_Left:
      move_to(shown() - arrow_step_);
      break;
    case Qt::Key_PageUp:
      move_to(shown() + page_step_);
      break;
    case Qt::Key_PageDown:
      move_to(shown() - page_step_);
      break;
    case Qt::Key_Home:
      move_to(min_);
      break;
    case Qt::Key_End:
      move_to(max_);
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  event->accept();
}

void Slider::wheelEvent(QWheelEvent* event) {
  // One notch is 120 eighths of a degree; smaller high-resolution deltas give 0 notches and pass
  // on to QWidget.
  const int notches = event->angleDelta().y() / 120;
  if (notches == 0) return QWidget::wheelEvent(event);
  move_to(shown() + static_cast<float>(notches) * arrow_step_);
  event->accept();
}

void Slider::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
  if (on_exit) on_exit();
}

} // namespace cuebench
