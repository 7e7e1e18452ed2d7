// A titled box of radio buttons with one selected index (the settings store the index).
#pragma once

#include <QGroupBox>
#include <QStringList>

#include <functional>

class QButtonGroup;

namespace cuebench {

class RadioGroup : public QGroupBox {
  Q_OBJECT

public:
  // The items fill rows of `columns` buttons, left to right.
  RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr, int columns = 1);
  // -1 when none is selected.
  int item_index() const;
  // An index outside the items selects none. Runs on_click when the selection changes.
  void set_item_index(int index);
  int count() const;

  // Runs after the user or set_item_index changed the selection.
  std::function<void(int)> on_click;

private:
  QButtonGroup* group_;
  int last_ = -1;
};

} // namespace cuebench
