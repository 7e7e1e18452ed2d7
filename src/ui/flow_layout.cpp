/*
 * Wraps items left to right into rows. place both measures and positions, so heightForWidth and
 * setGeometry always agree on where the rows break. The layout owns its items and deletes them in
 * its destructor, and hidden (isEmpty) items are skipped in every calculation. sizeHint asks for
 * everything on one row and minimumSize for one item per row, and hasHeightForWidth lets the
 * parent ask how much height a given width needs.
 */
#include "ui/flow_layout.h"

#include <QHBoxLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace cuebench {

FlowLayout::FlowLayout(QWidget* parent, int spacing, int row_spacing)
    : QLayout(parent), spacing_(spacing), row_spacing_(row_spacing) {
  // Margins start at zero; place still subtracts any margins set later.
  setContentsMargins(0, 0, 0, 0);
}

// Keeps taking the front item until takeAt returns nullptr on the empty list.
FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QWidget* FlowLayout::add_group(std::initializer_list<QWidget*> widgets, int spacing) {
  auto* group = new QWidget(parentWidget());
  // The group's own row layout keeps its widgets together, so the flow can only move them as one
  // item.
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(spacing);
  for (QWidget* w : widgets) row->addWidget(w);
  addWidget(group);
  return group;
}

int FlowLayout::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* FlowLayout::itemAt(int index) const { return index >= 0 && index < items_.size() ? items_[index] : nullptr; }

QLayoutItem* FlowLayout::takeAt(int index) {
  if (index < 0 || index >= items_.size()) return nullptr;
  return items_.takeAt(index);
}

// No expanding direction: items keep their size hints instead of stretching to fill a row.
Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

int FlowLayout::heightForWidth(int width) const { return place(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
  // One item a row: as wide as the widest item.
  QSize size;
  for (const QLayoutItem* item : items_)
    if (!item->isEmpty()) size = size.expandedTo(item->sizeHint().expandedTo(item->minimumSize()));
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
  // Everything in one row.
  int width = 0, height = 0, shown = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize s = item->sizeHint();
    // Spacing goes only between items: widths 50 and 30 with spacing 4 give 84.
    width += s.width() + (shown++ > 0 ? spacing_ : 0);
    height = std::max(height, s.height());
  }
  const QMargins m = contentsMargins();
  return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  place(rect, true);
}

int FlowLayout::place(const QRect& rect, bool apply) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  const int right = area.x() + area.width();
  int top = area.y();
  size_t next = 0;
  std::vector<QLayoutItem*> shown;
  for (QLayoutItem* item : items_)
    if (!item->isEmpty()) shown.push_back(item);
  while (next < shown.size()) {
    // A row takes items while they fit; the first one always, however wide.
    size_t end = next + 1;
    int width = shown[next]->sizeHint().width();
    // In an area 100 wide with spacing 4 and items 60, 30 and 20: 60+4+30=94 fits, but adding 4+20
    // would make 118, so the third item starts the next row.
    while (end < shown.size() && area.x() + width + spacing_ + shown[end]->sizeHint().width() <= right) {
      width += spacing_ + shown[end]->sizeHint().width();
      ++end;
    }
    int height = 0;
    for (size_t k = next; k < end; ++k) height = std::max(height, shown[k]->sizeHint().height());
    if (apply) {
      int x = area.x();
      for (size_t k = next; k < end; ++k) {
        const QSize s = shown[k]->sizeHint();
        // Items are centred vertically in their row: an item 10 high in a row 20 high sits 5 below
        // the row's top.
        shown[k]->setGeometry(QRect(x, top + (height - s.height()) / 2, s.width(), s.height()));
        x += s.width() + spacing_;
      }
    }
    top += height + row_spacing_;
    next = end;
  }
  // No row spacing is added below the last row; with no shown items the height is just the top and
  // bottom margins.
  if (!shown.empty()) top -= row_spacing_;
  // The height is measured from rect's top edge, so it does not depend on where rect sits.
  return top - rect.y() + contentsMargins().bottom();
}

} // namespace cuebench
