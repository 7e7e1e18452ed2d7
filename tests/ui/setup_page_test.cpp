// The Setup page's controls reach the other pages through the window: what a user
// changes there takes effect at once, and the settings reach every page at start.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "files/cabinet.h"
#include "link/appvars.h"
#include "link/osctxrx.h"
#include "support/fake_console.h"
#include "ui/led.h"
#include "ui/string_grid.h"
#include "tidbits_fixture.h"
#include "window_fixture.h"

namespace cuebench::test {
namespace {

using SetupPageTest = WindowTest;

// The caption follows textChanged, so setting the text is enough and no editingFinished is needed.
TEST_F(SetupPageTest, TheAppTitleEditSetsTheCaptionAsItIsTyped) {
  TForm1& f = form();
  child<QLineEdit>("AppTitleEdit")->setText("Matinee");
  EXPECT_EQ(f.windowTitle(), "Matinee");
}

TEST_F(SetupPageTest, TheMemoFontSizeReachesTheEditorAndTheLog) {
  // Stored before form() is first called, so the window applies it as it is built. Changing the
  // spin box afterwards must update both memos at once.
  settings.set("Details", "FontSize", "14");
  form();
  EXPECT_EQ(child<QPlainTextEdit>("TidbitMemo")->font().pointSize(), 14);
  EXPECT_EQ(child<QPlainTextEdit>("TestMemo")->font().pointSize(), 14);
  child<QSpinBox>("MemoFontSizeSpinEdit")->setValue(22);
  EXPECT_EQ(child<QPlainTextEdit>("TidbitMemo")->font().pointSize(), 22);
  EXPECT_EQ(child<QPlainTextEdit>("TestMemo")->font().pointSize(), 22);
}

TEST_F(SetupPageTest, MinTidbitsPerListSizesTheNextClearedList) {
  form();
  child<QSpinBox>("MinTbSpinEdit")->setValue(7);
  // The grid keeps its first-start 20 rows; the new minimum applies only when the list is cleared.
  EXPECT_EQ(child<StringGrid>("TidbitsStringGrid")->data_rows(), 20); // the list stays until it is cleared
  child<QToolButton>("ClearListToolBtn")->click();
  EXPECT_EQ(child<StringGrid>("TidbitsStringGrid")->data_rows(), 7);
}

TEST_F(SetupPageTest, TheTidbitDirectorySetsTheFolderWhenEditingIsDone) {
  form();
  auto* edit = child<QLineEdit>("TidbitDirectoryEdit");
  edit->setText(qstr(path("shows")));
  // Until editingFinished, TIDBITDIR keeps the fixture folder with its trailing slash. Afterwards
  // the typed path gains a '/'.
  EXPECT_EQ(TIDBITDIR, with_trailing_slash(ustr(dir.path()))); // not while typing
  emit edit->editingFinished();
  EXPECT_EQ(TIDBITDIR, path("shows") + "/");
}

TEST_F(SetupPageTest, TheColorSettingsReachTheHeaderAndThePages) {
  // Colours are stored with red in the low byte and blue in the third byte, so 0x0000FF is
  // QColor(255, 0, 0) and 0xFF0000 is QColor(0, 0, 255).
  settings.set("Details", "HeaderColor", std::to_string(0x0000FF)); // red
  settings.set("Details", "BkgndColor", std::to_string(0x00FF00));  // green
  settings.set("Details", "BkgndColor1", std::to_string(0xFF0000)); // blue
  settings.set("Details", "BkgndColor2", std::to_string(0x00FFFF)); // yellow
  settings.set("Details", "FontColor", std::to_string(0x808080));
  form();
  const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), grey(128, 128, 128);
  EXPECT_EQ(child<QFrame>("HeaderPanel")->palette().color(QPalette::Window), red);
  // BkgndColor and FontColor go to the edit boxes and the tidbit memo. BkgndColor1 goes to the log
  // and the three return labels.
  for (const char* name : {"IPEdit", "PortEdit", "TidbitMemo"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(child<QWidget>(name)->palette().color(QPalette::Base), green);
    EXPECT_EQ(child<QWidget>(name)->palette().color(QPalette::Text), grey);
  }
  for (const char* name : {"TestMemo", "RetCmdText", "RetTypeText", "RetValueText"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(child<QWidget>(name)->palette().color(QPalette::Base), blue);
  }
  // Of the non-edit controls, only the log takes the font colour.
  EXPECT_EQ(child<QWidget>("TestMemo")->palette().color(QPalette::Text), grey);
  // BkgndColor2 0x00FFFF becomes yellow, QColor(255, 255, 0), on the grid's alternate rows.
  EXPECT_EQ(child<StringGrid>("TidbitsStringGrid")->palette().color(QPalette::AlternateBase), QColor(255, 255, 0));
}

TEST_F(SetupPageTest, HintsOffKeepsEveryToolTipOfTheWindowHidden) {
  settings.set("Details", "ShowHint", "0");
  form();
  auto* ip = child<QLineEdit>("IPEdit");
  // A tooltip help event is sent straight to the edit, so no mouse or shown window is needed.
  // Ticking the box turns hints back on in the running window.
  QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), ip->mapToGlobal(QPoint(2, 2)));
  QCoreApplication::sendEvent(ip, &tip);
  EXPECT_FALSE(QToolTip::isVisible());
  child<QCheckBox>("ShowHintCheckBox")->setChecked(true);
  QCoreApplication::sendEvent(ip, &tip);
  EXPECT_TRUE(QToolTip::isVisible());
  // Hides the tip so it cannot stay visible into later tests.
  QToolTip::hideText();
}

// With the Header tab hidden, connecting is done from the custom page. The stored IP and port are
// the fake console's, with Search off.
TEST_F(SetupPageTest, TheCustomPagesConnectButtonConnectsLikeTheHeaders) {
  FakeConsole console(FakeConsole::Family::XAir, "XR18", "1.17");
  settings.set("VisibleTabs", "Header", "0");
  settings.set("Details", "IP", "127.0.0.1");
  settings.set("Details", "Port", console.port_text());
  settings.set("Details", "Search", "0");
  form();
  child<QPushButton>("Connect2Btn")->click();
  EXPECT_TRUE(UDPCONNECTED);
  EXPECT_EQ(child<QPushButton>("Connect2Btn")->text(), "Disconnect");
  EXPECT_EQ(child<Led>("Connect2LED")->color(), QColor(0, 255, 0));
  // Both connect buttons change together, and the second click disconnects.
  EXPECT_EQ(child<QPushButton>("ConnectBtn")->text(), "Disconnect");
  child<QPushButton>("Connect2Btn")->click();
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_EQ(child<QPushButton>("Connect2Btn")->text(), "Connect");
}

// A Default Cabinet chosen by its button or typed in loads at once, as Load Cab does:
// text typed into a tidbit without file is asked about first, and a kept text loads
// nothing. The cabinet loaded at the start never asks.
TEST_F(SetupPageTest, TheDefaultCabinetAsksAboutTypedTextBeforeItLoads) {
  const std::string cab = path("show.cot");
  write("show.cot", cabinet_text({{"Act 1", "Opener", ""}}));
  settings.set("Details", "DefCabFn", cab);
  {
    // Scoped so this window is destroyed before the loop builds its own. A cabinet loaded at start
    // asks no save question and fills the grid.
    TForm1 w(settings);
    EXPECT_TRUE(dialogs.save_questions.empty());
    EXPECT_EQ(ustr(w.findChild<StringGrid*>("TidbitsStringGrid")->cell(1, TIDBIT_COL)), "Opener");
  }
  // Cleared so each window in the loop starts with no cabinet loaded.
  settings.set("Details", "DefCabFn", "");

  // Every answer in TYPED_TEXT_ANSWERS is tried both through the edit's button and by typing, each
  // in a fresh window.
  for (const bool by_button : {true, false}) {
    for (const TypedTextAnswer& a : TYPED_TEXT_ANSWERS) {
      SCOPED_TRACE(std::string(by_button ? "button / " : "typed / ") + a.name);
      const std::string f = path(std::string(by_button ? "button-" : "typed-") + a.name + ".tid");
      TForm1 w(settings);
      auto* grid = w.findChild<StringGrid*>("TidbitsStringGrid");
      auto* memo = w.findChild<QPlainTextEdit*>("TidbitMemo");
      auto* edit = w.findChild<QLineEdit*>("DefCabFnEdit");
      // A grid cell and typed memo text give the window unsaved work to ask about before a cabinet
      // replaces it.
      grid->set_cell(1, TIDBIT_COL, "Intro");
      type_into(*memo, a.typed);
      // Queues the dialog replies for this answer, with f as the file to save into.
      answer_typed_text(dialogs, a, f);
      if (by_button) {
        // The open dialog's reply is queued before the action fires, because triggering it opens
        // that dialog.
        dialogs.open_answers = {QStringList{qstr(cab)}};
        edit->findChild<QAction*>("DefCabFnEditButton")->trigger();
      } else {
        // Typing the path and pressing Return finishes editing, which loads the cabinet.
        QTest::keyClicks(edit, qstr(cab));
        QTest::keyClick(edit, Qt::Key_Return);
      }

      expect_typed_text_answered(dialogs, a, f);
      // If the answer goes on, the cabinet replaces "Intro" with "Opener", CURRCAB holds the bare
      // file name, and the memo empties. Otherwise nothing loads and the kept text stays. The edit
      // shows the path either way.
      EXPECT_EQ(ustr(grid->cell(1, TIDBIT_COL)), a.goes_on ? "Opener" : "Intro");
      EXPECT_EQ(CURRCAB, a.goes_on ? "show.cot" : "");
      EXPECT_EQ(ustr(memo->toPlainText()), a.goes_on ? "" : a.kept_text);
      EXPECT_EQ(ustr(edit->text()), cab);
    }
  }
}

TEST_F(SetupPageTest, ThePopupAndSendControlsStartWithTheirDefaults) {
  form();
  EXPECT_TRUE(child<QCheckBox>("DispPopupCheckBox")->isChecked());
  EXPECT_EQ(child<QCheckBox>("DispPopupCheckBox")->text(), "Display Tidbit Sent Messages");
  EXPECT_FALSE(child<QCheckBox>("PuMinCheckBox")->isChecked());
  EXPECT_EQ(child<QCheckBox>("PuMinCheckBox")->text(), "Minimize when Popup is used");
  QSpinBox* font = child<QSpinBox>("PopupFontSizeSpinEdit");
  EXPECT_EQ(font->value(), 10);
  EXPECT_EQ(font->minimum(), 8);
  EXPECT_EQ(font->maximum(), 100);
  QLineEdit* templates = child<QLineEdit>("TemplateDirectoryEdit");
  // The template folder starts as APPPATH, and its edit is hidden on the page.
  EXPECT_EQ(ustr(templates->text()), APPPATH);
  EXPECT_FALSE(templates->isVisibleTo(&form()));
}

} // namespace
} // namespace cuebench::test
