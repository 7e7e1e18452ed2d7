/*
 * A QTableWidget made to look and act as a grid of buttons: a delegate paints each cell with the
 * style's push-button control, headers and grid lines are hidden, cells cannot be edited and one
 * cell at a time can be selected. Captions live in items that set_caption creates on first write.
 * set_button_size fixes both the default and the present section sizes. Key presses go to on_key
 * first and reach the table's own handling only when it declines them.
 */
#include "ui/button_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

namespace cuebench {

namespace {

// Paints a cell as a push button; the selected one has the focus frame.
class ButtonDelegate final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionButton button;
    // Inset one pixel on each side, so neighbouring buttons do not touch now that grid lines are
    // hidden.
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = index.data(Qt::DisplayRole).toString();
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    const bool selected = option.state & QStyle::State_Selected;
    // The selected cell is drawn as a pressed, focused button.
    if (selected) button.state |= QStyle::State_HasFocus | QStyle::State_On;
    button.palette = option.palette;
    const QWidget* widget = option.widget;
    // Falls back to the application style when the option has no widget.
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
    if (selected) {
      QStyleOptionFocusRect focus;
      // Copies the base option fields (state, palette, direction) from the button; the rect is
      // then replaced by the style's focus rectangle for that button.
      focus.QStyleOption::operator=(button);
      focus.rect = style->subElementRect(QStyle::SE_PushButtonFocusRect, &button, widget);
      style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
  }
};

} // namespace

ButtonGrid::ButtonGrid(QWidget* parent) : QTableWidget(parent) {
  setItemDelegate(new ButtonDelegate(this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Minimum 1 so small button sizes from set_button_size are not raised to the header's own
  // minimum.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setShowGrid(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Tab leaves the grid instead of moving from cell to cell.
  setTabKeyNavigation(false);
  setFocusPolicy(Qt::StrongFocus);
}

QString ButtonGrid::caption(int row, int col) const {
  const QTableWidgetItem* it = item(row, col);
  // item() gives nullptr for a cell never written or outside the grid, which reads as an empty
  // caption.
  return it ? it->text() : QString();
}

void ButtonGrid::set_caption(int row, int col, const QString& text) {
  if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
  if (QTableWidgetItem* it = item(row, col)) {
    it->setText(text);
    return;
  }
  auto* it = new QTableWidgetItem(text);
  // No ItemIsEditable flag, so a cell can be selected but never edited.
  it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  it->setTextAlignment(Qt::AlignCenter);
  setItem(row, col, it);
}

void ButtonGrid::set_button_size(int width, int height) {
  // Defaults cover rows and columns added later; the loops resize those that exist now.
  horizontalHeader()->setDefaultSectionSize(width);
  verticalHeader()->setDefaultSectionSize(height);
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, width);
  for (int r = 0; r < rowCount(); ++r) setRowHeight(r, height);
}

void ButtonGrid::keyPressEvent(QKeyEvent* event) {
  // An empty on_key passes every key on; a true result accepts the key and the table never sees
  // it, so arrows taken here move no selection.
  if (on_key && on_key(event)) {
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

} // namespace cuebench
