// Small makers of the pages' plain controls: each gets its given name as objectName
// (tests, style sheets and the settings code find it by that) and its hint.
#pragma once

#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QString>

namespace cuebench {

inline QPushButton* named_button(QWidget* parent, const char* name, const QString& text, const QString& hint = {}) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

inline QLineEdit* named_edit(QWidget* parent, const char* name, const QString& hint = {}) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  if (!hint.isEmpty()) e->setToolTip(hint);
  return e;
}

// What an edit's frame and margins add to its text: what its own size hint adds to the
// 17 "x" it asks for.
inline int edit_frame_width(const QLineEdit* edit) {
  const int frame = edit->sizeHint().width() - 17 * edit->fontMetrics().horizontalAdvance(QLatin1Char('x'));
  return frame > 0 ? frame : 0;
}

// However a layout is squeezed, the edit keeps room for this many average characters.
inline void keep_room_for_text(QLineEdit* edit, int characters = 12) {
  edit->setMinimumWidth(characters * edit->fontMetrics().averageCharWidth() + edit_frame_width(edit));
}

// As keep_room_for_text, and widest shows whole with the caret after it: digits and
// dots are wider than the average character.
inline void keep_room_for_text(QLineEdit* edit, const QString& widest) {
  keep_room_for_text(edit);
  const int whole = edit->fontMetrics().horizontalAdvance(widest) + 1 + edit_frame_width(edit);
  if (whole > edit->minimumWidth()) edit->setMinimumWidth(whole);
}

inline QCheckBox* named_check_box(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  return box;
}

inline QSpinBox* named_spin_edit(QWidget* parent, const char* name, int lo, int hi, int value, int step = 1) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(lo, hi);
  spin->setSingleStep(step);
  spin->setValue(value);
  return spin;
}

} // namespace cuebench
