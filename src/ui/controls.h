// Small makers of the pages' plain controls: each gets its given name as objectName
// (tests, style sheets and the settings code find it by that) and its hint.
#pragma once

#include <QLineEdit>
#include <QPushButton>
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

} // namespace cuebench
