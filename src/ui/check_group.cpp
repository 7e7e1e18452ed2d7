/*
 * A group box holding one check box per item, in a column in list order; a user click calls
 * on_click with that item's index.
 */
#include "ui/check_group.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace cuebench {

CheckGroup::CheckGroup(const QString& title, const QStringList& items, QWidget* parent) : QGroupBox(title, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(2);
  for (int k = 0; k < items.size(); ++k) {
    auto* box = new QCheckBox(items[k], this);
    boxes_.push_back(box);
    layout->addWidget(box);
    // k is captured by value, so each box reports its own index.
    connect(box, &QCheckBox::clicked, this, [this, k] {
      if (on_click) on_click(k);
    });
  }
  layout->addStretch(1);
}

bool CheckGroup::checked(int item) const {
  // An index outside the list reads as unchecked; set_checked ignores one.
  return item >= 0 && item < count() && boxes_[static_cast<size_t>(item)]->isChecked();
}

void CheckGroup::set_checked(int item, bool ticked) {
  // setChecked emits no clicked signal, so on_click fires only on user clicks.
  if (item >= 0 && item < count()) boxes_[static_cast<size_t>(item)]->setChecked(ticked);
}

} // namespace cuebench
