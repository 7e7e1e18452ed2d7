// Pictures of the window for a look by eye, written by scripts/screenshots into the
// folder that CUEBENCH_PICTURES names (the program's folder without it). They assert
// nothing about the window, so they stay out of the test suite; the layout test
// (tests/ui/layout_test.cpp) is what fails when a page cuts a control.
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <QPlainTextEdit>
#include <QTest>

#include "automix_fixture.h"
#include "support/fake_console.h"
#include "ui/aboutbox.h"
#include "ui/pages/cmd_editor_page.h"
#include "ui/pages/testing_page.h"
#include "ui/pages/custom_setup_page.h"
#include "ui/pages/tidbits_page.h"
#include "ui/string_grid.h"
#include "tidbits_fixture.h"

namespace cuebench::test {
namespace {

using Screenshot = TidbitsTest;

// An empty CUEBENCH_PICTURES counts as unset, so the pictures land beside the program.
QString picture_folder() {
  const QString named = qEnvironmentVariable("CUEBENCH_PICTURES");
  return named.isEmpty() ? QCoreApplication::applicationDirPath() : named;
}

// The widget is shown before the grab so it has been laid out; a null grab stops the test before
// saving, and a failed save names the file.
void save_picture(QWidget& w, const char* name) {
  w.show();
  run_loop_until([] { return false; }, 50); // let it lay out and paint
  const QPixmap picture = w.grab();
  ASSERT_FALSE(picture.isNull());
  const QString file = QDir(picture_folder()).filePath(name);
  EXPECT_TRUE(picture.save(file)) << ustr(file);
}

// Five tidbit files are written, each with a header holding its quoted title, one OSC line and one
// request line, and are listed in grid rows 1 to 5 with section, title and path before the tab is
// shown with row 3 selected.
TEST_F(Screenshot, TheTidbitsTab) {
  TForm1& f = form();
  const char* rows[][3] = {{"Pre-show", "Walk-in music", "walkin.tid"}, {"", "House to half", "house.tid"},
                           {"Act 1", "Opening number", "opening.tid"}, {"", "Scene 2, vocals up", "scene2.tid"},
                           {"Act 2", "Finale", "finale.tid"}};
  StringGrid* g = child<StringGrid>("TidbitsStringGrid");
  for (int r = 0; r < 5; ++r) {
    const std::string file = path(rows[r][2]);
    ASSERT_TRUE(write_whole_file(file, std::string("#1.10# \"") + rows[r][1] + "\"\n/ch/01/mix/fader ,f 0.75\nmute ch 2 off\n"));
    g->set_cell(r + 1, SECTION_COL, rows[r][0]);
    g->set_cell(r + 1, TIDBIT_COL, rows[r][1]);
    g->set_cell(r + 1, FILENAME_COL, qstr(file));
  }
  f.resize(760, 470);
  tabs().setCurrentIndex(3);
  child<TidbitsPage>("TidbitsTabSheet")->select_row(3);
  save_picture(f, "cuebench_tidbits.png");
}

TEST_F(Screenshot, TheTidbitPopup) {
  // The picture is taken inside the callback, while the popup is open.
  open_titled_popup([](QDialog& popup) { save_picture(popup, "cuebench_popup.png"); });
}

TEST_F(Screenshot, TheTestingTabAfterConnecting) {
  FakeConsole console(FakeConsole::Family::XAir, "XR18", "1.17");
  TForm1& f = form();
  child<QLineEdit>("IPEdit")->setText("127.0.0.1");
  child<QLineEdit>("PortEdit")->setText(qstr(console.port_text()));
  child<QCheckBox>("SearchCheckBox")->setChecked(false);
  tabs().setCurrentIndex(5);
  child<QPushButton>("ConnectBtn")->click();
  save_picture(f, "cuebench_testing.png");
}

TEST_F(Screenshot, TheChatTab) {
  // The setting is stored before form() builds the window, so the chat tab starts with it in
  // place.
  settings.set("Details", "SendToOsc", "0");
  TForm1& f = form();
  tabs().setCurrentIndex(4);
  auto* out = child<QPlainTextEdit>("OutMemo");
  for (const char* line : {"get version", "set mixer xr16", "/ch/##/mix/on ,i 0 1-4"}) {
    QTest::keyClicks(out, line);
    QTest::keyClick(out, Qt::Key_Return);
  }
  f.resize(640, 470);
  save_picture(f, "cuebench_chat.png");
}

// A command list of a header and five commands is loaded into the editor and saved, then the
// testing tab is shown with its first command selected.
TEST_F(Screenshot, TheCmdEditorAndTestingTabsWithAList) {
  TForm1& f = form();
  write("cmds.csv",
        "Command,Type,Value,Range,Description\n/ch/01/mix/fader,f,0.75,0..1,Channel fader\n"
        "/ch/01/mix/on,i,1,0..1,Channel on\n/ch/01/config/name,s,Vox,12 chars,Channel name\n"
        "/-stat/solosw/01,i,0,0..1,Solo switch\n/info,,,,Console identity\n");
  child<QLineEdit>("CmdLstFnEdit")->setText(qstr(path("cmds.csv")));
  auto* editor = child<CmdEditorPage>("CmdEditTabSheet");
  editor->LOADCMDEDITOR();
  editor->SaveEditBtnClick();
  f.resize(760, 470);
  tabs().setCurrentIndex(6);
  save_picture(f, "cuebench_cmd_editor.png");
  child<TestingPage>("TestingTabSheet")->select_first_command();
  tabs().setCurrentIndex(5);
  save_picture(f, "cuebench_testing_list.png");
}

TEST_F(Screenshot, TheAboutBox) {
  // The about box is made with the main form as its parent and kept in ABOUTFORM.
  ABOUTFORM = new TAboutForm(&form());
  save_picture(*ABOUTFORM, "cuebench_about.png");
}

TEST_F(Screenshot, TheSetupTabAtTheFirstStartSize) {
  TForm1& f = form();
  tabs().setCurrentIndex(7);
  save_picture(f, "cuebench_setup.png");
}

// One picture of each page, the Setup page's inner pages too, at a first start's size.
TEST_F(Screenshot, EveryPageAtTheFirstStartSize) {
  // Every top tab gets a picture, and the Setup tab one per inner page; the name is the tab text,
  // plus "_" and the inner page's text, lower-cased without blanks, so a tab "Setup" with a page
  // "My Page" gives cuebench_start_setup_mypage.png.
  TForm1& f = form();
  auto* setup = child<QTabWidget>("SetupPageControl");
  for (int page = 0; page < tabs().count(); ++page) {
    tabs().setCurrentIndex(page);
    const bool inner = tabs().widget(page)->objectName() == QLatin1String("SetupTabSheet");
    for (int k = 0; k < (inner ? setup->count() : 1); ++k) {
      if (inner) setup->setCurrentIndex(k);
      QString name = tabs().tabText(page) + (inner ? QLatin1Char('_') + setup->tabText(k) : QString());
      name = QStringLiteral("cuebench_start_%1.png").arg(name.toLower().remove(QLatin1Char(' ')));
      save_picture(f, name.toLatin1().constData());
    }
  }
}

// Seven entries are filled, the third with an empty caption and the fourth with an OSC line over
// channels 9 to 16; the panel is set to 4 columns by 5 rows and rebuilt by the Update button
// before the pictures.
TEST_F(Screenshot, TheCustomTabAndItsSetupPage) {
  TForm1& f = form();
  const char* captions[] = {"Walk-in", "House half", "", "Mute band", "Vox up", "Act 1", "Blackout"};
  StringGrid* table = child<StringGrid>("ConfigStringGrid");
  for (int k = 1; k <= 7; ++k) {
    table->set_cell(k, ENTRY_CAPTION_COL, captions[k - 1]);
    table->set_cell(k, ENTRY_COMMAND_COL, k == 4 ? "/ch/##/mix/on ,i 0 9-16" : "mute ch 1");
  }
  child<QSpinBox>("CustColsSpinEdit")->setValue(4);
  child<QSpinBox>("CustRowsSpinEdit")->setValue(5);
  child<QPushButton>("CustUpdateBtn")->click();
  f.resize(760, 470);
  tabs().setCurrentIndex(2);
  save_picture(f, "cuebench_custom.png");
  tabs().setCurrentIndex(7);
  child<QTabWidget>("SetupPageControl")->setCurrentIndex(4);
  save_picture(f, "cuebench_custom_setup.png");
}

// The two automix tabs with a console's values read into them.
TEST_F(AutomixTest, PicturesOfBothTabs) {
  // Values for channels 1, 2, 3, 5 and 8 and a list of four values are loaded on the fake console
  // and read into the form before each tab is saved.
  connect_console();
  console_holds({{1, {1, 0.6f}}, {2, {2, 0.25f}}, {3, {1, 0.9f}}, {5, {0, 0.1f}}, {8, {2, 0.5f}}}, {1, 0, 0, 1});
  read_console();
  TForm1& f = form();
  for (const auto& [tab, file] : {std::pair{0, "cuebench_automix.png"}, std::pair{1, "cuebench_amix_summary.png"}}) {
    tabs().setCurrentIndex(tab);
    save_picture(f, file);
  }
}

} // namespace
} // namespace cuebench::test
