// A titled box of check boxes, one per item, each ticked on its own.
#pragma once

#include <QGroupBox>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;

namespace cuebench {

class CheckGroup : public QGroupBox {
  Q_OBJECT

public:
  CheckGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);
  int count() const { return static_cast<int>(boxes_.size()); }
  // An item outside the list reads as unticked and is never written.
  bool checked(int item) const;
  // Does not run on_click.
  void set_checked(int item, bool ticked);

  // Runs after the user ticked or unticked an item.
  std::function<void(int item)> on_click;

private:
  std::vector<QCheckBox*> boxes_;
};

} // namespace cuebench
