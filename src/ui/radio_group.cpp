/*
 * Builds a box of radio buttons in a grid whose button ids are their item indexes, and reports
 * selection changes through on_click. The field last_ holds the index last reported, so a click on
 * the button already selected runs nothing; set_item_index updates last_ before it calls on_click.
 */
#include "ui/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace cuebench {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent, int columns)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  auto* layout = new QGridLayout(this);
  layout->setVerticalSpacing(2);
  // A columns value below 1 counts as 1, so the division never is by zero; five items in two
  // columns take rows 0, 0, 1, 1, 2.
  const int per_row = columns < 1 ? 1 : columns;
  for (int k = 0; k < items.size(); ++k) {
    auto* button = new QRadioButton(items[k], this);
    group_->addButton(button, k);
    layout->addWidget(button, k / per_row, k % per_row);
  }
  // An empty stretching row below the last one keeps the buttons packed at the top.
  layout->setRowStretch(layout->rowCount(), 1);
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
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted briefly
    // to leave none selected.
    group_->setExclusive(false);
    current->setChecked(false);
    group_->setExclusive(true);
  }
  last_ = item_index();
  if (on_click) on_click(last_);
}

} // namespace cuebench
