#include "ui/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cuebench {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(2);
  for (int k = 0; k < items.size(); ++k) {
    auto* button = new QRadioButton(items[k], this);
    group_->addButton(button, k);
    layout->addWidget(button);
  }
  layout->addStretch(1);
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
    if (id == last_) return;
    last_ = id;
    if (on_click) on_click(id);
  });
}

int RadioGroup::item_index() const { return group_->checkedId(); }

int RadioGroup::count() const { return static_cast<int>(group_->buttons().size()); }

void RadioGroup::set_item_index(int index) {
  if (index == item_index()) return;
  if (QAbstractButton* b = group_->button(index)) {
    b->setChecked(true);
  } else if (QAbstractButton* current = group_->checkedButton()) {
    group_->setExclusive(false);
    current->setChecked(false);
    group_->setExclusive(true);
  }
  last_ = item_index();
  if (on_click) on_click(last_);
}

} // namespace cuebench
