// The about box: its texts, shown without being modal by the Setup page's "About".
#include <QLabel>
#include <QPushButton>

#include <memory>

#include "link/appvars.h"
#include "ui/aboutbox.h"
#include "window_fixture.h"

namespace cuebench::test {
namespace {

// Tests build the window through WindowTest's form(); create() puts the box in the global
// ABOUTFORM, which the About button shows and which the window's destruction is expected to clear.
class AboutBox : public WindowTest {
protected:
  // The box as the program's main creates it, right after the window.
  TAboutForm& create() {
    // The window is the box's parent, so the box goes when the window goes; GoesWithTheWindow
    // checks that ABOUTFORM is reset to null then.
    ABOUTFORM = new TAboutForm(&form());
    return *ABOUTFORM;
  }
  void press_about() { child<QPushButton>("AboutBtn")->click(); }
  QLabel& label(TAboutForm& box, const char* name) {
    QLabel* l = box.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name;
    return *l;
  }
};

TEST_F(AboutBox, ShowsTheNameAndExactlyTheVersion) {
  TAboutForm& box = create();
  EXPECT_EQ(box.windowTitle(), "About X-Air Cuebench");
  EXPECT_EQ(label(box, "TitleLabel").text(), "X-Air Cuebench");
  EXPECT_TRUE(label(box, "TitleLabel").font().bold());
  EXPECT_TRUE(label(box, "TitleLabel").font().italic());
  EXPECT_EQ(ustr(label(box, "VersionLabel").text()), "Version " + program_version());
  auto* ok = box.findChild<QPushButton*>("OKBtn");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
}

TEST_F(AboutBox, WithoutAVersionTheLabelReadsVersionAndASpace) {
  // The window exists before APPVER is emptied, and the box reads the version only when it is
  // built, so it sees the empty value.
  form();
  APPVER.clear();
  TAboutForm& box = create();
  EXPECT_EQ(label(box, "VersionLabel").text(), "Version ");
}

TEST_F(AboutBox, AboutShowsTheOneBoxWithoutBlockingAndOkHidesIt) {
  TAboutForm& box = create();
  auto* about = child<QPushButton>("AboutBtn");
  EXPECT_EQ(about->text(), "About");
  EXPECT_EQ(about->toolTip(), "Launch Aboutbox");
  EXPECT_EQ(about->parent()->objectName(), "GeneralTabSheet");
  press_about();
  EXPECT_TRUE(box.isVisible());
  EXPECT_FALSE(box.isModal());
  // A second press reuses ABOUTFORM rather than making another box: the window still has exactly
  // one TAboutForm child afterwards.
  press_about(); // the same box again
  EXPECT_EQ(ABOUTFORM, &box);
  EXPECT_EQ(form().findChildren<TAboutForm*>().size(), 1);
  EXPECT_TRUE(box.isVisible());
  box.findChild<QPushButton*>("OKBtn")->click();
  EXPECT_FALSE(box.isVisible());
  // OK accepts the dialog and only hides it, so the next press shows the same object with its
  // version text intact.
  EXPECT_EQ(box.result(), QDialog::Accepted);
  press_about();
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(ustr(label(box, "VersionLabel").text()), "Version " + program_version());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AboutBox, GoesWithTheWindow) {
  auto window = std::make_unique<TForm1>(settings);
  window->AboutBtnClick(); // a window without its box makes one
  ASSERT_NE(ABOUTFORM, nullptr);
  // The box made on demand is parented to the window it was made for.
  EXPECT_EQ(ABOUTFORM->parent(), window.get());
  window.reset();
  // Destroying the window clears the global, so no later press reaches a box that no longer
  // exists.
  EXPECT_EQ(ABOUTFORM, nullptr);
}

} // namespace
} // namespace cuebench::test
