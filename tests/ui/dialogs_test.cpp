// The real boxes behind the dialogs seam, answered as a user would: every other test
// answers through the seam, so only here does a button meet the answer it stands for.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

#include "ui/dialogs.h"
#include "ui/qt_strings.h"

namespace cuebench::test {
namespace {

// Answers the next modal message box with answer once it is shown, from the event loop
// that the box itself runs. A box that an answer failed to close is closed after a
// while and counted as forced, so that the test fails instead of hanging.
class BoxAnswer {
public:
  explicit BoxAnswer(void (*answer)(QMessageBox&)) : answer_(answer) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      if (caption_.empty()) {
        caption_ = ustr(box->windowTitle());
        text_ = ustr(box->text());
        answer_(*box);
      } else if (++polls_after_ > 400) {
        forced_ = true;
        box->done(QMessageBox::NoButton);
      }
    });
    poll_.start();
  }
  bool answered() const { return !caption_.empty(); }
  bool forced() const { return forced_; }
  const std::string& caption() const { return caption_; }
  const std::string& text() const { return text_; }

private:
  void (*answer_)(QMessageBox&);
  QTimer poll_;
  int polls_after_ = 0;
  bool forced_ = false;
  std::string caption_, text_;
};

void click(QMessageBox& box, QMessageBox::StandardButton which) {
  QAbstractButton* b = box.button(which);
  ASSERT_NE(b, nullptr);
  b->click();
}

// A box left without a choice keeps the text: Escape and the close box give Cancel.
TEST(SaveChangesBox, EachWayOutGivesItsAnswer) {
  set_dialogs(nullptr);
  struct Case {
    const char* name;
    void (*answer)(QMessageBox&);
    SaveChoice expected;
  };
  const Case cases[] = {
      {"save", [](QMessageBox& b) { click(b, QMessageBox::Save); }, SaveChoice::save},
      {"discard", [](QMessageBox& b) { click(b, QMessageBox::Discard); }, SaveChoice::discard},
      {"cancel", [](QMessageBox& b) { click(b, QMessageBox::Cancel); }, SaveChoice::cancel},
      {"escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, SaveChoice::cancel},
      {"close box", [](QMessageBox& b) { b.close(); }, SaveChoice::cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxAnswer answer(c.answer);
    const SaveChoice got =
        dialogs().save_changes_box(nullptr, "Tidbit Editor", "The tidbit has unsaved changes. Save them?");
    ASSERT_TRUE(answer.answered());
    EXPECT_FALSE(answer.forced()) << "the answer did not close the box";
    EXPECT_EQ(answer.caption(), "Tidbit Editor");
    EXPECT_EQ(answer.text(), "The tidbit has unsaved changes. Save them?");
    EXPECT_EQ(got, c.expected);
  }
}

} // namespace
} // namespace cuebench::test
