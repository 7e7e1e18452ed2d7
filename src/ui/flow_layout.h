// A layout that places its items side by side and starts a new row where the next one
// would not fit, so a bar of buttons wraps on a narrow window instead of cutting or
// hiding some of them. Each item keeps its preferred size; a row is as high as its
// highest item, which the others are centred on.
#pragma once

#include <QLayout>
#include <QList>

#include <initializer_list>

namespace cuebench {

class FlowLayout : public QLayout {
public:
  // spacing: between two items of a row; row_spacing: between two rows.
  explicit FlowLayout(QWidget* parent = nullptr, int spacing = 4, int row_spacing = 2);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

  // Widgets that wrap as one: side by side on one row, spacing apart, in a group of
  // their own that the flow places like any item.
  QWidget* add_group(std::initializer_list<QWidget*> widgets, int spacing = 0);

private:
  // Lays the items out in rect (only measures when apply is false); gives the height used.
  int place(const QRect& rect, bool apply) const;

  QList<QLayoutItem*> items_;
  int spacing_;
  int row_spacing_;
};

} // namespace cuebench
