// The main window at start: tabs, defaults of a first start, settings applied at creation.
#include <QCheckBox>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <ostream>

#include "language/triggers.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/osctxrx.h"
#include "ui/led.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

namespace cuebench::test {
namespace {

using MainWindow = WindowTest;

// With no settings at all, the window shows eight tabs in a fixed order, starts at 450 x 470 at
// 100,100, fills its controls with their defaults and sets the shared engine variables.
TEST_F(MainWindow, FirstStartShowsTheTabsInOrderWithTheDefaults) {
  TForm1& f = form();
  QTabWidget& t = tabs();
  // captions and names are parallel lists: entry k of each describes tab k, and the loop checks
  // caption, object name and visibility for each tab.
  const QStringList captions = {"AutoMix", "AMix Summary", "Custom", "Tidbits",
                                "Chat",    "Testing",      "Cmd Editor", "Setup"};
  const QStringList names = {"AutoMix2TabSheet", "AutoMix1TabSheet", "CustomTabSheet", "TidbitsTabSheet",
                             "ChatTabSheet",     "TestingTabSheet",  "CmdEditTabSheet", "SetupTabSheet"};
  // The count is asserted first so the loop below never indexes a tab that does not exist.
  ASSERT_EQ(t.count(), 8);
  for (int k = 0; k < 8; ++k) {
    // Each failure inside the loop is tagged with the caption of the tab being checked.
    SCOPED_TRACE(ustr(captions[k]));
    EXPECT_EQ(t.tabText(k), captions[k]);
    EXPECT_EQ(t.widget(k)->objectName(), names[k]);
    EXPECT_TRUE(t.isTabVisible(k));
  }
  EXPECT_EQ(t.currentIndex(), 0);
  EXPECT_EQ(f.windowTitle(), "X-Air Cuebench");
  EXPECT_EQ(f.width(), 450);
  EXPECT_EQ(f.height(), 470);
  EXPECT_EQ(f.x(), 100);
  EXPECT_EQ(f.y(), 100);
  // The minimum differs from the start size only in height, so the window can shrink from 470 down
  // to 250 pixels high but never below 450 wide.
  EXPECT_EQ(f.minimumSize(), QSize(450, 250));

  EXPECT_EQ(child<QLineEdit>("IPEdit")->text(), "192.168.1.1");
  EXPECT_EQ(child<QLineEdit>("PortEdit")->text(), "10024");
  EXPECT_TRUE(child<QCheckBox>("SearchCheckBox")->isChecked());
  EXPECT_EQ(child<QPushButton>("ConnectBtn")->text(), "Connect");
  EXPECT_EQ(child<Led>("ConnectLED")->color(), QColor(255, 0, 0));
  // isVisibleTo(&f) asks whether the check box would show along with the form, whichever tab or
  // window state is current; these two show only while the Tidbits tab is current, as
  // TabChangeSetsChatModeAndTheTidbitCheckBoxes shows.
  EXPECT_FALSE(child<QCheckBox>("PushBtnCheckBox")->isVisibleTo(&f));
  EXPECT_FALSE(child<QCheckBox>("AdvTbCheckBox")->isVisibleTo(&f));
  // data_rows counts the grid's rows without its title row.
  EXPECT_EQ(child<StringGrid>("TidbitsStringGrid")->data_rows(), 20);
  EXPECT_TRUE(child<QPlainTextEdit>("TestMemo")->toPlainText().isEmpty());

  // Link Disconnected; the shared state the window sets.
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_TRUE(SENDOSC);
  EXPECT_EQ(FAMSTR, "X-Air");
  EXPECT_EQ(DTIME, 10);
  EXPECT_EQ(HDRPREFIX, "#1.10#");
  EXPECT_EQ(AMMIN, -24);
  // The tidbit folder is the fixture's temporary folder, given with a trailing slash.
  EXPECT_EQ(TIDBITDIR, with_trailing_slash(ustr(dir.path())));
  EXPECT_FALSE(APPPATH.empty());
  EXPECT_EQ(APPPATH.back(), '/');
  // By the end of creation the window has made itself the receive view.
  EXPECT_EQ(receive_view(), &f);
}

// Each name must be found by findChild from the form, which searches all its descendants, not only
// direct children.
TEST_F(MainWindow, EveryControlIsFoundByItsName) {
  for (const char* name : {"HeaderPanel", "IPEdit", "PortEdit", "SearchCheckBox", "ConnectBtn", "ConnectLED",
                           "PushBtnCheckBox", "AdvTbCheckBox", "MainPageControl", "Connect2Btn", "Connect2LED",
                           "TidbitsStringGrid", "TidbitMemo", "TidbitToolBar", "TidbitListPopupMenu",
                           "LoadToolButton", "LoadCabToolButton", "SaveToolBtn", "SaveCabToolBtn",
                           "ToXairToolButton", "ConvertToolButton", "MoveUpToolBtn", "MoveDownToolBtn", "InsToolBtn",
                           "DelToolBtn", "AddToolBtn", "ClearListToolBtn", "RetCmdText", "RetTypeText",
                           "RetValueText", "TestMemo", "InMemo", "RecFmtRadioGroup", "SendToOscCheckBox",
                           "ShowSetupCheckBox", "ShowHeaderCheckBox", "TabsCheckListBox", "MinTbSpinEdit"}) {
    SCOPED_TRACE(name);
    // Looking up QObject keeps the check to whether a name exists, whatever the control's class.
    EXPECT_NE(form().findChild<QObject*>(name), nullptr);
  }
}

// An empty TidbitDir must not become "/" (the empty path with a slash added); it falls back to a
// folder under the writable app data location, which exists after creation.
TEST_F(MainWindow, AnEmptyTidbitFolderSettingGivesTheProgramsDataFolder) {
  settings.set("Details", "TidbitDir", "");
  form();
  EXPECT_NE(TIDBITDIR, "/");
  EXPECT_EQ(TIDBITDIR.back(), '/');
  const std::string data = ustr(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  // rfind(data, 0) only matches data at position 0, so this is a starts-with check.
  EXPECT_EQ(TIDBITDIR.rfind(data, 0), 0u) << TIDBITDIR;
  EXPECT_TRUE(QDir(qstr(TIDBITDIR)).exists());
}

// The VisibleTabs keys set to "0" before the window is made, and the index expected to be current
// at start.
struct FirstTabCase {
  std::vector<const char*> cleared;
  int first;
};

// Google Test calls PrintTo to show a parameter in failure output, for example "AMix AMixSum
// Custom cleared, first tab 3", or "none cleared, first tab 0" for an empty list.
void PrintTo(const FirstTabCase& c, std::ostream* os) {
  if (c.cleared.empty()) *os << "none";
  for (size_t k = 0; k < c.cleared.size(); ++k) *os << (k ? " " : "") << c.cleared[k];
  *os << " cleared, first tab " << c.first;
}

// Each parameter runs on a fresh WindowTest, so the settings of one case never reach the next.
class FirstVisibleTab : public WindowTest, public testing::WithParamInterface<FirstTabCase> {};

// The first visible tab is current at start: clearing the first three leaves Tidbits (3) first,
// clearing six leaves Cmd Editor (6); clearing seven leaves only Setup, and then index 0 is
// expected, not 7.
TEST_P(FirstVisibleTab, IsSelectedAtStart) {
  for (const char* key : GetParam().cleared) settings.set("VisibleTabs", key, "0");
  form();
  EXPECT_EQ(tabs().currentIndex(), GetParam().first);
  // Setup is never among the cleared keys, so it stays shown in every case.
  EXPECT_TRUE(tabs().isTabVisible(7)); // Setup
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, FirstVisibleTab,
    testing::Values(FirstTabCase{{}, 0}, FirstTabCase{{"AMix", "AMixSum", "Custom"}, 3},
                    FirstTabCase{{"AMix", "AMixSum", "Custom", "Tidbits", "Chat", "Testing"}, 6},
                    FirstTabCase{{"AMix", "AMixSum", "Custom", "Tidbits", "Chat", "Testing", "CmdEditor"}, 0}));

TEST_F(MainWindow, TheTabCheckListShowsAndHidesTabs) {
  settings.set("VisibleTabs", "Chat", "0");
  settings.set("VisibleTabs", "Setup", "0");
  form();
  EXPECT_FALSE(tabs().isTabVisible(4));
  EXPECT_FALSE(tabs().isTabVisible(7));
  EXPECT_TRUE(tabs().isTabVisible(5));
  auto* list = child<QListWidget>("TabsCheckListBox");
  // Item k of the check list stands for tab k; a change of check state shows or hides that tab at
  // once, with no save.
  list->item(4)->setCheckState(Qt::Checked);
  list->item(5)->setCheckState(Qt::Unchecked);
  EXPECT_TRUE(tabs().isTabVisible(4));
  EXPECT_FALSE(tabs().isTabVisible(5));
}

// Tidbits (3) shows both tidbit check boxes with CHATMODE off; Chat (4) sets CHATMODE and hides
// them; Testing (5) clears CHATMODE again.
TEST_F(MainWindow, TabChangeSetsChatModeAndTheTidbitCheckBoxes) {
  TForm1& f = form();
  tabs().setCurrentIndex(3);
  EXPECT_TRUE(child<QCheckBox>("PushBtnCheckBox")->isVisibleTo(&f));
  EXPECT_TRUE(child<QCheckBox>("AdvTbCheckBox")->isVisibleTo(&f));
  EXPECT_FALSE(CHATMODE);
  tabs().setCurrentIndex(4);
  EXPECT_TRUE(CHATMODE);
  EXPECT_FALSE(child<QCheckBox>("PushBtnCheckBox")->isVisibleTo(&f));
  tabs().setCurrentIndex(5);
  EXPECT_FALSE(CHATMODE);
}

// With the header hidden by the Header setting, the Custom tab (2) offers its own connect button
// and LED.
TEST_F(MainWindow, HiddenHeaderShowsTheCustomPagesConnectButton) {
  settings.set("VisibleTabs", "Header", "0");
  TForm1& f = form();
  auto* header = child<QFrame>("HeaderPanel");
  EXPECT_FALSE(header->isVisibleTo(&f));
  tabs().setCurrentIndex(2);
  EXPECT_TRUE(child<QPushButton>("Connect2Btn")->isVisibleTo(&f));
  EXPECT_TRUE(child<Led>("Connect2LED")->isVisibleTo(&f));
  child<QCheckBox>("ShowHeaderCheckBox")->setChecked(true);
  EXPECT_TRUE(header->isVisibleTo(&f));
  // Once the header shows again the Custom tab's connect button is hidden, so in these states the
  // two connect buttons never show together.
  EXPECT_FALSE(child<QPushButton>("Connect2Btn")->isVisibleTo(&f));
}

// OscDelay 900 is above its range and is stored as 500; MinTb 5 becomes the tidbit grid's data row
// count; FormWidth 600 replaces the start width of 450.
TEST_F(MainWindow, SettingsReachTheControlsAndTheEngine) {
  settings.set("Details", "IP", "127.0.0.1");
  settings.set("Details", "Port", "10023");
  settings.set("Details", "Search", "0");
  settings.set("Details", "AppTitle", "Show Night");
  settings.set("Details", "OscDelay", "900");
  settings.set("Details", "FadeDelay", "2");
  settings.set("Details", "MinTb", "5");
  settings.set("Details", "RealValues", "1");
  settings.set("Details", "FormWidth", "600");
  TForm1& f = form();
  EXPECT_EQ(child<QLineEdit>("IPEdit")->text(), "127.0.0.1");
  EXPECT_EQ(child<QLineEdit>("PortEdit")->text(), "10023");
  EXPECT_FALSE(child<QCheckBox>("SearchCheckBox")->isChecked());
  EXPECT_EQ(f.windowTitle(), "Show Night");
  EXPECT_EQ(DTIME, 500); // clamped as its spin edit would
  // A FadeDelay of 2 comes out as 5, the lower end of its range.
  EXPECT_EQ(FADEDELAY, 5);
  EXPECT_TRUE(REALVALUES);
  EXPECT_EQ(f.width(), 600);
  EXPECT_EQ(child<StringGrid>("TidbitsStringGrid")->data_rows(), 5);
}

// With SendToOsc off the window starts offline, where UDPCONNECTED is already true; closing clears
// it, and the folder listing is compared so that closing adds or changes no file.
TEST_F(MainWindow, ClosingWhileOfflineEndsTheLinkAndWritesNoFile) {
  settings.set("Details", "SendToOsc", "0");
  TForm1& f = form();
  EXPECT_TRUE(UDPCONNECTED);
  // Every entry of the folder except "." and ".." is listed, files and folders alike.
  const QStringList before = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
  f.close();
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

} // namespace
} // namespace cuebench::test

namespace cuebench::test {
namespace {

// A trigger fires when it is due, not only when some other event happens to wake
// the loop.
TEST_F(MainWindow, ADueTriggerWakesTheIdleLoop) {
  // The form is made first so that the values set below are not overwritten by its creation.
  form();
  UDPCONNECTED = true; // offline mode runs triggers too
  // Slot 1 becomes a one-shot 'c' trigger running "delay 33", due 150 ms from now; running it sets
  // DTIME to 33, which is how the test sees it fired.
  TTriggerRec* slot = trigger_slot(1);
  slot->TIDBIT = "delay 33";
  slot->REPEATSTR = "once";
  slot->KIND = 'c';
  // Now() counts in days, so 150 ms is 150 / MSECS_PER_DAY of a day.
  slot->NEXTTIME = Now() + 150.0 / MSECS_PER_DAY;
  bool gave_up = false;
  // The give-up timer dies with the test, so it never writes to gave_up afterwards.
  QTimer give_up;
  give_up.setSingleShot(true);
  QObject::connect(&give_up, &QTimer::timeout, [&] { gave_up = true; });
  // If the trigger never fires, this 10 second timer ends the wait below, and gave_up makes the
  // test fail instead of hang.
  give_up.start(10000);
  // The trigger runs in the idle hook just before the loop blocks; wake it then so
  // the test sees it. Nothing else may wake the loop before the trigger is due.
  auto* dispatcher = QAbstractEventDispatcher::instance();
  // The connection is kept so it can be removed before the test returns; the lambda holds only the
  // dispatcher pointer.
  const auto seen = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [dispatcher] {
    // Once the trigger has set DTIME, wakeUp makes the blocked processEvents return so the loop
    // condition is checked again.
    if (DTIME == 33) dispatcher->wakeUp();
  });
  while (DTIME != 33 && !gave_up) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Removed here so the hook no longer runs in the event loops of later tests.
  QObject::disconnect(seen);
  EXPECT_EQ(DTIME, 33);
  EXPECT_FALSE(gave_up);
  EXPECT_TRUE(slot->TIDBIT.empty()); // "once" empties the slot
}

} // namespace
} // namespace cuebench::test
