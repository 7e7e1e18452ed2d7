// A vertical slider over a range of real values, top at the maximum, with a drawn
// scale, a bar from its origin to the position and a caption above it. The user moves
// it in steps: the mouse to the nearest step, the arrow keys and the wheel by the
// arrow step, Page Up and Page Down by the page step, Home and End to the ends. A
// position set by the program is kept exactly as given (one the steps cannot reach
// is not rounded by merely being shown); outside the range it is drawn at the end.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace cuebench {

class Slider : public QWidget {
  Q_OBJECT

public:
  explicit Slider(QWidget* parent = nullptr);

  float minimum() const { return min_; }
  float maximum() const { return max_; }
  // A minimum at or above the maximum leaves a range of one step.
  void set_range(float min, float max);
  void set_minimum(float min) { set_range(min, max_); }
  void set_steps(float step, float arrow_step, float page_step);
  // Where the bar starts (0 dB).
  void set_origin(float origin);

  float position() const { return pos_; }
  // Runs on_change when the position changes.
  void set_position(float v);

  QString caption() const { return caption_; }
  void set_caption(const QString& text);

  // After the position changed, by the user or the program.
  std::function<void()> on_change;
  // The slider lost the keyboard focus.
  std::function<void()> on_exit;

  QSize sizeHint() const override { return {58, 200}; }
  QSize minimumSizeHint() const override { return {44, 110}; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  // The groove's top and bottom, pixels.
  int top() const;
  int bottom() const;
  int y_of(float v) const;
  float value_at(int y) const;
  // A move by the user: to the nearest step, inside the range.
  void move_to(float v);
  float shown() const;

  float min_ = 0.0f;
  float max_ = 10.0f;
  float step_ = 1.0f;
  float arrow_step_ = 1.0f;
  float page_step_ = 10.0f;
  float origin_ = 0.0f;
  float pos_ = 0.0f;
  QString caption_;
};

} // namespace cuebench
