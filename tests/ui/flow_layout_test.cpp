// The flow layout keeps every item at its preferred size and wraps where a row is full.
#include <QWidget>
#include <gtest/gtest.h>

#include <array>

#include "ui/flow_layout.h"

namespace cuebench::test {
namespace {

class FlowLayoutTest : public testing::Test {
protected:
  void SetUp() override {
    // Three items of 50 x 20 with 10 between two of a row and 4 between two rows.
    auto* flow = new FlowLayout(&holder, 10, 4);
    for (QWidget*& item : items) {
      item = new QWidget(&holder);
      item->setFixedSize(50, 20);
      flow->addWidget(item);
    }
  }
  void lay_out(int width) {
    holder.resize(width, holder.layout()->heightForWidth(width));
    holder.layout()->activate();
    holder.layout()->setGeometry(holder.rect());
  }

  QWidget holder;
  std::array<QWidget*, 3> items{};
};

TEST_F(FlowLayoutTest, OneRowWhereTheyFit) {
  lay_out(170);
  EXPECT_EQ(items[0]->geometry(), QRect(0, 0, 50, 20));
  EXPECT_EQ(items[1]->geometry(), QRect(60, 0, 50, 20));
  EXPECT_EQ(items[2]->geometry(), QRect(120, 0, 50, 20));
  EXPECT_EQ(holder.layout()->heightForWidth(170), 20);
  EXPECT_EQ(holder.layout()->sizeHint(), QSize(170, 20));
}

TEST_F(FlowLayoutTest, ANewRowForWhatDoesNotFit) {
  lay_out(169);
  EXPECT_EQ(items[1]->geometry(), QRect(60, 0, 50, 20));
  EXPECT_EQ(items[2]->geometry(), QRect(0, 24, 50, 20));
  EXPECT_EQ(holder.layout()->heightForWidth(169), 44);
  // Narrower than two: one a row, and never narrower than one.
  EXPECT_EQ(holder.layout()->heightForWidth(100), 68);
  EXPECT_EQ(holder.layout()->minimumSize(), QSize(50, 20));
}

TEST_F(FlowLayoutTest, AHiddenItemTakesNoRoom) {
  items[1]->hide();
  lay_out(110);
  EXPECT_EQ(items[2]->geometry(), QRect(60, 0, 50, 20));
  EXPECT_EQ(holder.layout()->heightForWidth(110), 20);
}

} // namespace
} // namespace cuebench::test
