// The settings file as the window reads it at start and as Save Setup writes it: the
// defaults, the ranges, the colours, the Setup password, and the lines a user wrote by
// hand, which stay. Every file lives in the test's temporary folder.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/ini_file.h"
#include "link/appvars.h"
#include "link/osctxrx.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

namespace cuebench::test {
namespace {

// Indices in the main tab widget, in the order the main window test checks: Cmd Editor is seventh,
// Setup last.
constexpr int SETUP_TAB = 7;
constexpr int CMD_EDITOR_TAB = 6;

// Each test writes config/cuebench.ini in the temporary folder, makes the form from it, and reads
// back what Save Setup wrote to place.path.
class SettingsFile : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The config folder must exist before write() can put the settings file in it.
    std::filesystem::create_directories(path("config"));
  }
  // The settings file with the test's tidbit folder and lines.
  void write_settings(const std::string& lines) {
    // Every file written here opens with [Details] and a TidbitDir of the test folder, so the
    // lines passed in join Details unless they open their own section, as in
    // "Pwd=secret\n[VisibleTabs]\nSetup=0\n".
    write("config/cuebench.ini", "[Details]\nTidbitDir=" + ustr(dir.path()) + "\n" + lines);
  }
  // place.path is where the form reads the file and saves it; file() parses it anew on each call,
  // so each key() sees the file as last saved.
  std::string file_text() { return read(place.path); }
  IniFile file() { return IniFile::parse(file_text()); }
  std::optional<std::string> key(const char* section, const char* name) { return file().value(section, name); }
  // Clicking SaveDefBtn is Save Setup; it reports its outcome through dialogs.messages.
  void save() { child<QPushButton>("SaveDefBtn")->click(); }
  // A double click on the port edit is what asks for the Setup password.
  void double_click_port() { QTest::mouseDClick(child<QLineEdit>("PortEdit"), Qt::LeftButton); }
  bool setup_tab_shown() { return tabs().isTabVisible(SETUP_TAB); }
};

// Without a file every default holds; the first save writes 49 keys, and with SaveScreenCheckBox
// checked the next save adds the four Form keys of the main window.
TEST_F(SettingsFile, WithoutAFileEveryDefaultHoldsAndSaveSetupWritesTheSavedKeys) {
  TForm1& f = form_from_file();
  EXPECT_EQ(f.width(), 450);
  EXPECT_EQ(f.height(), 470);
  EXPECT_EQ(f.pos(), QPoint(100, 100));
  EXPECT_EQ(f.windowTitle(), "X-Air Cuebench");
  EXPECT_EQ(DTIME, 10);
  EXPECT_EQ(AMMIN, -24);
  EXPECT_EQ(child<StringGrid>("TidbitsStringGrid")->data_rows(), 20); // and the title row
  EXPECT_EQ(child<QPushButton>("SaveDefBtn")->toolTip(), "Save settings to cuebench.ini");
  EXPECT_FALSE(child<QCheckBox>("SaveScreenCheckBox")->isChecked());

  save();
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Defaults have been saved in " + place.path});
  IniFile ini = file();
  // 49 is every key Save Setup writes while the screen position is off; adding a saved key changes
  // this count.
  EXPECT_EQ(ini.key_count(), 49u);
  for (const char* popup : {"FormLeft", "FormTop", "FormHeight", "FormWidth"}) {
    SCOPED_TRACE(popup);
    // The pop-up's geometry is written under neither section, nor is the main window's while
    // SaveScreenCheckBox is off.
    EXPECT_FALSE(ini.value("Popup", popup).has_value());
    EXPECT_FALSE(ini.value("Details", popup).has_value());
  }
  EXPECT_FALSE(ini.value("Details", "ShowHint").has_value());
  EXPECT_EQ(ini.value("Details", "IP"), "192.168.1.1");
  EXPECT_EQ(ini.value("Details", "OscDelay"), "10");
  // The folder in use is resolved in memory, but the setting is written back empty.
  EXPECT_EQ(ini.value("Details", "TidbitDir"), ""); // the setting stays empty
  EXPECT_EQ(ini.value("Details", "Pwd"), "");
  EXPECT_EQ(ini.value("VisibleTabs", "CmdEditor"), "1");

  child<QCheckBox>("SaveScreenCheckBox")->setChecked(true);
  f.move(120, 130);
  save();
  ini = file();
  // 53 is the 49 keys plus FormLeft, FormTop, FormWidth and FormHeight.
  EXPECT_EQ(ini.key_count(), 53u);
  EXPECT_EQ(ini.value("Details", "FormLeft"), "120");
  EXPECT_EQ(ini.value("Details", "FormTop"), "130");
  EXPECT_EQ(ini.value("Details", "FormWidth"), "450");
  EXPECT_EQ(ini.value("Details", "FormHeight"), "470");
  EXPECT_FALSE(ini.value("Details", "ShowHint").has_value());
}

// TidbitDir= with nothing after it resolves to tidbit_folder(""), never "/", and saving keeps the
// key empty.
TEST_F(SettingsFile, AnEmptyTidbitDirGivesTheDataFolderNotTheRootFolder) {
  write("config/cuebench.ini", "[Details]\nTidbitDir=\n");
  form_from_file();
  EXPECT_NE(TIDBITDIR, "/");
  EXPECT_EQ(TIDBITDIR, tidbit_folder(""));
  save();
  EXPECT_EQ(key("Details", "TidbitDir"), "");
}

// Comments, blank lines, unknown keys and other sections a user wrote survive Save Setup, and
// three saves in a row give the same text.
TEST_F(SettingsFile, LinesWrittenByHandStayInPlaceThroughEverySave) {
  const std::string hand = "; my own notes\n"
                           "[Details]\n"
                           "TidbitDir=" + ustr(dir.path()) + "\n"
                           "ShowHint=0\n"
                           "Mystery=42\n"
                           "\n"
                           "[Elsewhere]\n"
                           "Thing=kept\n";
  write("config/cuebench.ini", hand);
  form_from_file();
  EXPECT_FALSE(child<QCheckBox>("ShowHintCheckBox")->isChecked());
  save();
  const std::string once = file_text();
  save();
  save();
  // Saving is repeatable: the second and third saves change nothing the first wrote.
  EXPECT_EQ(file_text(), once);
  // The hand-written lines are there, in their order, each as it was.
  const std::vector<std::string> before = text_lines(hand), after = text_lines(once);
  // Each search starts where the previous line was found, so the hand lines must appear in their
  // old order, while new lines may sit between them.
  auto at = after.begin();
  for (const std::string& line : before) {
    SCOPED_TRACE(line);
    at = std::find(at, after.end(), line);
    ASSERT_NE(at, after.end());
  }
  // The comment above every section stays the file's first line.
  EXPECT_EQ(after.front(), "; my own notes");
  EXPECT_EQ(key("Details", "ShowHint"), "0");
  EXPECT_EQ(key("Elsewhere", "Thing"), "kept");
  // The new keys of Details join it before the section that follows.
  const auto elsewhere = std::find(after.begin(), after.end(), "[Elsewhere]");
  EXPECT_NE(std::find(after.begin(), elsewhere, "IP=192.168.1.1"), elsewhere);
}

// With no file at place.path, the form reads the one at place.fallback; Save Setup writes only to
// place.path, copying what was read from the fallback.
TEST_F(SettingsFile, AFileBesideTheProgramIsReadUntilTheUsersOwnExists) {
  std::filesystem::create_directories(path("beside"));
  write("beside/cuebench.ini", "; carried over\n[Details]\nAppTitle=Old Show\nTidbitDir=" + ustr(dir.path()) + "\n");
  place.fallback = path("beside/cuebench.ini");
  const std::string beside = read(place.fallback);
  EXPECT_EQ(form_from_file().windowTitle(), "Old Show");
  save();
  // Compared with its text from before start: saving leaves the fallback as it was.
  EXPECT_EQ(read(place.fallback), beside); // never written
  EXPECT_EQ(key("Details", "AppTitle"), "Old Show");
  // The first save carries the fallback's lines, its leading comment included, into the user's own
  // file.
  EXPECT_EQ(text_lines(file_text()).front(), "; carried over");

  // From now on the user's own file is the one read.
  write("beside/cuebench.ini", "[Details]\nAppTitle=Other\n");
  EXPECT_EQ(restart_from_file().windowTitle(), "Old Show");
}

// The key and text written to the file, the spin edit showing it or null, the engine variable or
// null, and the value expected after load and after save.
struct RangeCase {
  const char* key;
  const char* text;
  const char* spin; // the control that shows it, or null
  int32_t* variable;
  int expected;
};

class SettingsRange : public SettingsFile, public testing::WithParamInterface<RangeCase> {};

// A value is checked in its variable and its spin edit where the case has them, and always in the
// key Save Setup writes.
TEST_P(SettingsRange, AValueOutsideItsRangeIsClampedOrGivesItsDefault) {
  const RangeCase& c = GetParam();
  write_settings(std::string(c.key) + "=" + c.text + "\n");
  form_from_file();
  if (c.variable) {
    EXPECT_EQ(*c.variable, c.expected);
  }
  if (c.spin) {
    EXPECT_EQ(child<QSpinBox>(c.spin)->value(), c.expected);
  }
  save();
  // What is saved is the value after clamping or defaulting, not the text that was read.
  EXPECT_EQ(key("Details", c.key), std::to_string(c.expected));
}

// OscDelay 900 is clamped to 500 and "abc" gives the default 10; FadeDelay 1 is raised to 5;
// UpdSnDelay 20000 is clamped to 15000; AmMin 12 gives the default -24 while -30 is kept; MinTb 1
// is raised to 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsRange,
    testing::Values(RangeCase{"OscDelay", "900", "OscDelaySpinEdit", &DTIME, 500},
                    RangeCase{"OscDelay", "abc", "OscDelaySpinEdit", &DTIME, 10},
                    RangeCase{"FadeDelay", "1", "FadeDelaySpinEdit", &FADEDELAY, 5},
                    RangeCase{"UpdSnDelay", "20000", "UpdSnDelaySpinEdit", &SNAPWAIT, 15000},
                    RangeCase{"AmMin", "12", nullptr, &AMMIN, -24},
                    RangeCase{"AmMin", "-30", nullptr, &AMMIN, -30},
                    RangeCase{"MinTb", "1", "MinTbSpinEdit", nullptr, 2}),
    [](const testing::TestParamInfo<RangeCase>& info) {
      // The test name joins key and text with an underscore; the line below turns every other
      // non-alphanumeric character into one, so "AmMin" with "-30" gives AmMin__30.
      std::string name = std::string(info.param.key) + "_" + info.param.text;
      // The cast to unsigned char keeps std::isalnum defined for characters with the high bit set.
      std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return name;
    });

// AMixSource 7 is past the end of the source list, so the first entry is chosen and 0 is saved; 2
// lies inside the list and is kept.
TEST_F(SettingsFile, AnAutomixSourceOutsideTheListGivesTheFirstEntry) {
  write_settings("AMixSource=7\n");
  form_from_file();
  EXPECT_EQ(child<QComboBox>("SourceComboBox")->currentIndex(), 0);
  save();
  EXPECT_EQ(key("Details", "AMixSource"), "0");

  write_settings("AMixSource=2\n");
  // The form is made again from the rewritten file.
  restart_from_file();
  EXPECT_EQ(child<QComboBox>("SourceComboBox")->currentIndex(), 2);
}

// The controls of each colour applier, by name.
const char* const EDIT_CONTROLS[] = {
    "IPEdit",           "PortEdit",           "FindEdit",            "ReplEdit",           "SourceComboBox",
    "AmixTitleEdit",    "CustWidthSpinEdit",  "CustHeightSpinEdit",  "CustRowsSpinEdit",   "CustColsSpinEdit",
    "CustBtnTitleEdit", "TidbitMemo",         "CommandEdit",         "TypeEdit",           "ValueEdit",
    "FindEditBtn",      "OscDelaySpinEdit",   "UpdSnDelaySpinEdit",  "UpdTidDelaySpinEdit", "MinTbSpinEdit",
    "MemoFontSizeSpinEdit", "PopupFontSizeSpinEdit", "TidbitsStringGrid", "OscCmdStringGrid", "AppTitleEdit",
    "SceneDirectoryEdit", "TidbitDirectoryEdit", "DefCabFnEdit",       "CmdLstFnEdit",       "CustBtnLstFnEdit",
    "PwdEdit",          "TabsCheckListBox"};
// These controls take BkgndColor1 as their Base colour, where the edit controls take BkgndColor.
const char* const NON_EDIT_CONTROLS[] = {"TestMemo", "RetCmdText", "RetTypeText", "RetValueText"};
// These controls take FontColor as their Text colour.
const char* const FONT_CONTROLS[] = {"IPEdit",   "PortEdit", "TestMemo", "TidbitMemo",         "CommandEdit",
                                     "FindEdit", "ReplEdit", "TypeEdit", "ValueEdit",          "FindEditBtn",
                                     "SceneDirectoryEdit", "TidbitDirectoryEdit", "DefCabFnEdit", "CmdLstFnEdit"};

TEST_F(SettingsFile, TheDefaultColoursAreWrittenAsTheyAreStored) {
  form_from_file();
  // Blue in the high byte: $A4FFFF is a pale yellow.
  EXPECT_EQ(child<QPlainTextEdit>("TidbitMemo")->palette().color(QPalette::Base), QColor(255, 255, 164));
  save();
  // The file keeps colours as decimal integers: 10813439 is $A4FFFF.
  EXPECT_EQ(key("Details", "BkgndColor"), "10813439");
  EXPECT_EQ(key("Details", "BkgndColor1"), std::to_string(0xE0E0E0));
  EXPECT_EQ(key("Details", "BkgndColor2"), std::to_string(0xFFFFA4));
  EXPECT_EQ(key("Details", "HeaderColor"), std::to_string(0xE6E6E6));
  EXPECT_EQ(key("Details", "FontColor"), "0");
}

// Stored values keep blue in the high byte, so 255 is red, 65280 green, 16711680 (0xFF0000) blue,
// 65535 yellow and 8421504 grey; each key reaches its own list: HeaderColor the header, BkgndColor
// the edits, BkgndColor1 the others, BkgndColor2 the grids' alternate rows, FontColor the text.
TEST_F(SettingsFile, EachColourReachesEveryControlOfItsList) {
  write_settings("HeaderColor=255\nBkgndColor=65280\nBkgndColor1=16711680\nBkgndColor2=65535\nFontColor=8421504\n");
  form_from_file();
  const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0), grey(128, 128, 128);
  EXPECT_EQ(child<QFrame>("HeaderPanel")->palette().color(QPalette::Window), red);
  EXPECT_EQ(child<QFrame>("HeaderColorSwatch")->palette().color(QPalette::Window), red);
  for (const char* name : EDIT_CONTROLS) {
    SCOPED_TRACE(name);
    QWidget* w = child<QWidget>(name);
    // A missing name stops the test here instead of dereferencing null.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->palette().color(QPalette::Base), green);
  }
  for (const char* name : NON_EDIT_CONTROLS) {
    SCOPED_TRACE(name);
    QWidget* w = child<QWidget>(name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->palette().color(QPalette::Base), blue);
  }
  for (const char* name : {"TidbitsStringGrid", "OscCmdStringGrid"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(child<QWidget>(name)->palette().color(QPalette::AlternateBase), yellow);
  }
  for (const char* name : FONT_CONTROLS) {
    SCOPED_TRACE(name);
    QWidget* w = child<QWidget>(name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->palette().color(QPalette::Text), grey);
  }
  EXPECT_EQ(child<QFrame>("BkgndColorSwatch")->palette().color(QPalette::Window), green);
  EXPECT_EQ(child<QFrame>("BkgndColor1Swatch")->palette().color(QPalette::Window), blue);
  EXPECT_EQ(child<QFrame>("BkgndColor2Swatch")->palette().color(QPalette::Window), yellow);
  EXPECT_EQ(child<QFrame>("FontColorSwatch")->palette().color(QPalette::Window), grey);
}

// Each colour button opens the colour dialog on its current colour, applies what the dialog
// returns, and changes nothing when it is cancelled.
TEST_F(SettingsFile, TheColourButtonsApplyTheDialogsColourAndACancelChangesNothing) {
  form_from_file();
  const QColor pale(255, 255, 164);
  // With no answer queued the dialog is cancelled; only the colour it started from is recorded.
  child<QPushButton>("DefBkgndColorBtn")->click(); // cancelled
  ASSERT_EQ(dialogs.color_presets.size(), 1u);
  EXPECT_EQ(dialogs.color_presets.back(), pale);
  EXPECT_EQ(child<QPlainTextEdit>("TidbitMemo")->palette().color(QPalette::Base), pale);

  struct Case {
    const char* button;
    const char* control;
    QPalette::ColorRole role;
    const char* key;
  };
  const Case cases[] = {{"HeaderColorBtn", "HeaderPanel", QPalette::Window, "HeaderColor"},
                        {"DefBkgndColorBtn", "CommandEdit", QPalette::Base, "BkgndColor"},
                        {"DefBkgndColorBtn1", "RetValueText", QPalette::Base, "BkgndColor1"},
                        {"DefBkgndColorBtn2", "OscCmdStringGrid", QPalette::AlternateBase, "BkgndColor2"},
                        {"DefFontColorBtn", "CmdLstFnEdit", QPalette::Text, "FontColor"}};
  const QColor chosen(0x12, 0x34, 0x56);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The answer the next colour dialog gives.
    dialogs.color_answers.push_back(chosen);
    child<QPushButton>(c.button)->click();
    EXPECT_EQ(child<QWidget>(c.control)->palette().color(c.role), chosen);
    // The next dialog starts from the swatch.
    child<QPushButton>(c.button)->click();
    // The second click has no queued answer, so it cancels, and its preset is the colour the first
    // click chose.
    EXPECT_EQ(dialogs.color_presets.back(), chosen);
  }
  save();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // QColor(0x12, 0x34, 0x56) is stored with blue in the high byte: 0x56, 0x34, 0x12 gives
    // 0x563412.
    EXPECT_EQ(key("Details", c.key), std::to_string(0x563412));
  }
}

// A plain password from an older file still opens the Setup tab, and the next save replaces it
// with a hash, leaving the other saved settings as they were.
TEST_F(SettingsFile, AnOlderFilesPlainPasswordOpensTheSetupTabAndIsSavedHashed) {
  write_settings("Pwd=secret\n[VisibleTabs]\nSetup=0\nCmdEditor=0\n");
  form_from_file();
  ASSERT_FALSE(setup_tab_shown());

  // No answer is queued, so the password dialog is cancelled.
  double_click_port(); // cancelled
  ASSERT_EQ(dialogs.passwords.size(), 1u);
  EXPECT_EQ(dialogs.passwords[0].caption, "Setup Password");
  EXPECT_EQ(dialogs.passwords[0].prompt, "Please provide password");
  EXPECT_FALSE(setup_tab_shown());
  // "Secret" differs from the stored "secret" only in case and does not open the tab.
  dialogs.password_answers.push_back("Secret");
  double_click_port();
  EXPECT_FALSE(setup_tab_shown());
  EXPECT_TRUE(child<QLineEdit>("PwdEdit")->text().isEmpty()); // the stored password is never shown

  dialogs.password_answers.push_back("secret");
  double_click_port();
  EXPECT_TRUE(setup_tab_shown());
  // An accepted password also makes Setup the current tab.
  EXPECT_EQ(tabs().currentIndex(), SETUP_TAB);
  // The tab list is left as the user set it.
  EXPECT_FALSE(tabs().isTabVisible(CMD_EDITOR_TAB));
  EXPECT_FALSE(child<QCheckBox>("ShowSetupCheckBox")->isChecked());

  save();
  const std::string stored = key("Details", "Pwd").value_or("");
  // The hash starts with "pbkdf2-sha256$", and the plain text is nowhere in the file.
  EXPECT_EQ(stored.rfind("pbkdf2-sha256$", 0), 0u) << stored;
  EXPECT_EQ(file_text().find("secret"), std::string::npos);
  EXPECT_EQ(key("VisibleTabs", "CmdEditor"), "0");
  // A value already hashed is saved as it stands.
  save(); // the hash is kept as it is, not hashed again
  EXPECT_EQ(key("Details", "Pwd"), stored);

  // After a restart the hashed password still opens the tab.
  restart_from_file();
  dialogs.password_answers.push_back("secret");
  double_click_port();
  EXPECT_TRUE(setup_tab_shown());
}

// A password typed into PwdEdit replaces the old one at once, before any save, and
// ShowCharCheckBox switches between hidden and plain echo.
TEST_F(SettingsFile, ANewPasswordTakesEffectAtOnceAndClearingItRemovesIt) {
  write_settings("Pwd=secret\n[VisibleTabs]\nSetup=0\n");
  form_from_file();
  auto* edit = child<QLineEdit>("PwdEdit");
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  QTest::keyClicks(edit, "new one");
  // Checking ShowCharCheckBox shows the typed text as it is; unchecking hides it again.
  child<QCheckBox>("ShowCharCheckBox")->setChecked(true);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(edit->displayText(), "new one");
  child<QCheckBox>("ShowCharCheckBox")->setChecked(false);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);

  dialogs.password_answers.push_back("secret");
  double_click_port();
  // The tab stays hidden: "secret" no longer opens it.
  EXPECT_FALSE(setup_tab_shown()); // the old one no longer opens it
  dialogs.password_answers.push_back("new one");
  double_click_port();
  EXPECT_TRUE(setup_tab_shown());

  // Cleared by the user and saved: no password.
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  ASSERT_TRUE(edit->text().isEmpty());
  save();
  // A cleared password is saved as an empty value.
  EXPECT_EQ(key("Details", "Pwd"), "");
  restart_from_file();
  ASSERT_FALSE(setup_tab_shown());
  dialogs.passwords.clear();
  // With no password the double click opens the Setup tab without asking.
  double_click_port();
  EXPECT_TRUE(dialogs.passwords.empty());
  EXPECT_TRUE(setup_tab_shown());
}

// SendToOsc=0 starts the window offline, and Header=0 hides the header panel; both keys are saved
// as they were read.
TEST_F(SettingsFile, SendToOscOffStartsOfflineAndHeaderOffShowsTheCustomConnectButton) {
  write_settings("SendToOsc=0\n[VisibleTabs]\nHeader=0\n");
  TForm1& f = form_from_file();
  EXPECT_FALSE(child<QCheckBox>("SendToOscCheckBox")->isChecked());
  EXPECT_FALSE(SENDOSC);
  EXPECT_TRUE(UDPCONNECTED); // offline: everything proceeds, nothing is sent
  EXPECT_FALSE(child<QFrame>("HeaderPanel")->isVisibleTo(&f));
  // isHidden reads the button's own hidden flag, which holds whichever tab is current.
  EXPECT_FALSE(child<QPushButton>("Connect2Btn")->isHidden());
  save();
  EXPECT_EQ(key("Details", "SendToOsc"), "0");
  EXPECT_EQ(key("VisibleTabs", "Header"), "0");
}

// The settings file's parent is a plain file, so the save cannot be written; exactly one message,
// starting with "Could not save" and the path, is shown, and no confirmation.
TEST_F(SettingsFile, ASaveThatCannotBeWrittenIsReportedAndNotConfirmed) {
  write("a file", "not a folder");
  place.path = path("a file/cuebench.ini");
  form_from_file();
  save();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].rfind("Could not save " + place.path, 0), 0u) << dialogs.messages[0];
  // The plain file in the way is left as it was.
  EXPECT_EQ(read(path("a file")), "not a folder");
}

} // namespace
} // namespace cuebench::test
