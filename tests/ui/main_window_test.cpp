// The main window at start: tabs, defaults of a first start, settings applied at creation.
#include <QCheckBox>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "language/triggers.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/osctxrx.h"
#include "ui/led.h"
#include "ui/pages/custom_page.h"
#include "ui/pages/tidbits_page.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

namespace cuebench::test {
namespace {

using MainWindow = WindowTest;

TEST_F(MainWindow, FirstStartShowsTheTabsInOrderWithTheDefaults) {
  TForm1& f = form();
  const QStringList captions = {"AutoMix", "AMix Summary", "Custom", "Tidbits",
                                "Chat",    "Testing",      "Cmd Editor", "Setup"};
  const QStringList names = {"AutoMix2TabSheet", "AutoMix1TabSheet", "CustomTabSheet", "TidbitsTabSheet",
                             "ChatTabSheet",     "TestingTabSheet",  "CmdEditTabSheet", "SetupTabSheet"};
  ASSERT_EQ(f.MainPageControl->count(), 8);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(f.MainPageControl->tabText(k), captions[k]);
    EXPECT_EQ(f.MainPageControl->widget(k)->objectName(), names[k]);
    EXPECT_TRUE(f.MainPageControl->isTabVisible(k)) << k;
  }
  EXPECT_EQ(f.MainPageControl->currentIndex(), 0);
  EXPECT_EQ(f.windowTitle(), "X-Air Cuebench");
  EXPECT_EQ(f.width(), 450);
  EXPECT_EQ(f.height(), 470);
  EXPECT_EQ(f.x(), 100);
  EXPECT_EQ(f.y(), 100);
  EXPECT_EQ(f.minimumSize(), QSize(450, 250));

  EXPECT_EQ(f.IPEdit->text(), "192.168.1.1");
  EXPECT_EQ(f.PortEdit->text(), "10024");
  EXPECT_TRUE(f.SearchCheckBox->isChecked());
  EXPECT_EQ(f.ConnectBtn->text(), "Connect");
  EXPECT_EQ(f.ConnectLED->color(), QColor(255, 0, 0));
  EXPECT_FALSE(f.PushBtnCheckBox->isVisibleTo(&f));
  EXPECT_FALSE(f.AdvTbCheckBox->isVisibleTo(&f));
  EXPECT_EQ(f.TidbitsTabSheet->TidbitsStringGrid->data_rows(), 20);
  EXPECT_TRUE(f.TestMemo->toPlainText().isEmpty());

  // Link Disconnected; the shared state the window sets.
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_TRUE(SENDOSC);
  EXPECT_EQ(FAMSTR, "X-Air");
  EXPECT_EQ(DTIME, 10);
  EXPECT_EQ(HDRPREFIX, "#1.10#");
  EXPECT_EQ(AMMIN, -24);
  EXPECT_EQ(TIDBITDIR, with_trailing_slash(ustr(dir.path())));
  EXPECT_FALSE(APPPATH.empty());
  EXPECT_EQ(APPPATH.back(), '/');
  EXPECT_EQ(receive_view(), &f);
}

TEST_F(MainWindow, EveryControlIsFoundByItsName) {
  for (const char* name : {"HeaderPanel", "IPEdit", "PortEdit", "SearchCheckBox", "ConnectBtn", "ConnectLED",
                           "PushBtnCheckBox", "AdvTbCheckBox", "MainPageControl", "Connect2Btn", "Connect2LED",
                           "TidbitsStringGrid", "TidbitMemo", "TidbitToolBar", "TidbitListPopupMenu",
                           "LoadToolButton", "LoadCabToolButton", "SaveToolBtn", "SaveCabToolBtn",
                           "ToXairToolButton", "ConvertToolButton", "MoveUpToolBtn", "MoveDownToolBtn", "InsToolBtn",
                           "DelToolBtn", "AddToolBtn", "ClearListToolBtn", "RetCmdText", "RetTypeText",
                           "RetValueText", "TestMemo", "InMemo", "RecFmtRadioGroup", "SendToOscCheckBox",
                           "ShowSetupCheckBox", "ShowHeaderCheckBox", "TabsCheckListBox", "MinTbSpinEdit"})
    EXPECT_NE(form().findChild<QObject*>(name), nullptr) << name;
}

TEST_F(MainWindow, AnEmptyTidbitFolderSettingGivesTheProgramsDataFolder) {
  settings.set("Details", "TidbitDir", "");
  form();
  EXPECT_NE(TIDBITDIR, "/");
  EXPECT_EQ(TIDBITDIR.back(), '/');
  const std::string data = ustr(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  EXPECT_EQ(TIDBITDIR.rfind(data, 0), 0u) << TIDBITDIR;
  EXPECT_TRUE(QDir(qstr(TIDBITDIR)).exists());
}

struct FirstTabCase {
  std::vector<const char*> cleared;
  int first;
};

class FirstVisibleTab : public WindowTest, public testing::WithParamInterface<FirstTabCase> {};

TEST_P(FirstVisibleTab, IsSelectedAtStart) {
  for (const char* key : GetParam().cleared) settings.set("VisibleTabs", key, "0");
  TForm1& f = form();
  EXPECT_EQ(f.MainPageControl->currentIndex(), GetParam().first);
  EXPECT_TRUE(f.MainPageControl->isTabVisible(7)); // Setup
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, FirstVisibleTab,
    testing::Values(FirstTabCase{{}, 0}, FirstTabCase{{"AMix", "AMixSum", "Custom"}, 3},
                    FirstTabCase{{"AMix", "AMixSum", "Custom", "Tidbits", "Chat", "Testing"}, 6},
                    FirstTabCase{{"AMix", "AMixSum", "Custom", "Tidbits", "Chat", "Testing", "CmdEditor"}, 0}));

TEST_F(MainWindow, TheTabCheckListShowsAndHidesTabs) {
  settings.set("VisibleTabs", "Chat", "0");
  settings.set("VisibleTabs", "Setup", "0");
  TForm1& f = form();
  EXPECT_FALSE(f.MainPageControl->isTabVisible(4));
  EXPECT_FALSE(f.MainPageControl->isTabVisible(7));
  EXPECT_TRUE(f.MainPageControl->isTabVisible(5));
  auto* list = child<QListWidget>("TabsCheckListBox");
  list->item(4)->setCheckState(Qt::Checked);
  list->item(5)->setCheckState(Qt::Unchecked);
  EXPECT_TRUE(f.MainPageControl->isTabVisible(4));
  EXPECT_FALSE(f.MainPageControl->isTabVisible(5));
}

TEST_F(MainWindow, TabChangeSetsChatModeAndTheTidbitCheckBoxes) {
  TForm1& f = form();
  f.MainPageControl->setCurrentIndex(3);
  EXPECT_TRUE(f.PushBtnCheckBox->isVisibleTo(&f));
  EXPECT_TRUE(f.AdvTbCheckBox->isVisibleTo(&f));
  EXPECT_FALSE(CHATMODE);
  f.MainPageControl->setCurrentIndex(4);
  EXPECT_TRUE(CHATMODE);
  EXPECT_FALSE(f.PushBtnCheckBox->isVisibleTo(&f));
  f.MainPageControl->setCurrentIndex(5);
  EXPECT_FALSE(CHATMODE);
}

TEST_F(MainWindow, HiddenHeaderShowsTheCustomPagesConnectButton) {
  settings.set("VisibleTabs", "Header", "0");
  TForm1& f = form();
  EXPECT_FALSE(f.HeaderPanel->isVisibleTo(&f));
  f.MainPageControl->setCurrentIndex(2);
  EXPECT_TRUE(f.CustomTabSheet->Connect2Btn->isVisibleTo(&f));
  EXPECT_TRUE(f.CustomTabSheet->Connect2LED->isVisibleTo(&f));
  child<QCheckBox>("ShowHeaderCheckBox")->setChecked(true);
  EXPECT_TRUE(f.HeaderPanel->isVisibleTo(&f));
  EXPECT_FALSE(f.CustomTabSheet->Connect2Btn->isVisibleTo(&f));
}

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
  EXPECT_EQ(f.IPEdit->text(), "127.0.0.1");
  EXPECT_EQ(f.PortEdit->text(), "10023");
  EXPECT_FALSE(f.SearchCheckBox->isChecked());
  EXPECT_EQ(f.windowTitle(), "Show Night");
  EXPECT_EQ(DTIME, 500); // clamped as its spin edit would
  EXPECT_EQ(FADEDELAY, 5);
  EXPECT_TRUE(REALVALUES);
  EXPECT_EQ(f.width(), 600);
  EXPECT_EQ(f.TidbitsTabSheet->TidbitsStringGrid->data_rows(), 5);
}

struct ReadCase {
  const char* section;
  const char* key;
  const char* text;
  int32_t SetupValues::*field;
  int32_t expected;
};

class SettingsRead : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, FallsBackOrClamps) {
  SettingsReader ini;
  ini.set(GetParam().section, GetParam().key, GetParam().text);
  EXPECT_EQ(read_setup_values(ini).*(GetParam().field), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsRead,
    testing::Values(ReadCase{"Details", "OscDelay", "abc", &SetupValues::osc_delay, 10},
                    ReadCase{"Details", "OscDelay", "-3", &SetupValues::osc_delay, 0},
                    ReadCase{"details", "oscdelay", "42", &SetupValues::osc_delay, 42},
                    ReadCase{"Details", "MinTb", "1", &SetupValues::min_tb, 2},
                    ReadCase{"Details", "MinTb", "99999", &SetupValues::min_tb, 2000},
                    ReadCase{"Details", "RecFormat", "7", &SetupValues::rec_format, 0},
                    ReadCase{"Details", "RecFormat", "2", &SetupValues::rec_format, 2},
                    ReadCase{"Details", "UpdSnDelay", "0x10", &SetupValues::upd_sn_delay, 1000},
                    ReadCase{"Details", "AmMin", " -12 ", &SetupValues::am_min, -12}));

TEST_F(MainWindow, ClosingWhileOfflineEndsTheLinkAndWritesNoFile) {
  settings.set("Details", "SendToOsc", "0");
  TForm1& f = form();
  EXPECT_TRUE(UDPCONNECTED);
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
  form();
  UDPCONNECTED = true; // offline mode runs triggers too
  TTriggerRec* slot = trigger_slot(1);
  slot->TIDBIT = "delay 33";
  slot->REPEATSTR = "once";
  slot->KIND = 'c';
  slot->NEXTTIME = Now() + 150.0 / MSECS_PER_DAY;
  bool gave_up = false;
  QTimer::singleShot(10000, [&] { gave_up = true; });
  // The trigger runs in the idle hook just before the loop blocks; wake it then so
  // the test sees it. Nothing else may wake the loop before the trigger is due.
  auto* dispatcher = QAbstractEventDispatcher::instance();
  const auto seen = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [dispatcher] {
    if (DTIME == 33) dispatcher->wakeUp();
  });
  while (DTIME != 33 && !gave_up) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QObject::disconnect(seen);
  EXPECT_EQ(DTIME, 33);
  EXPECT_FALSE(gave_up);
  EXPECT_TRUE(slot->TIDBIT.empty()); // "once" empties the slot
}

} // namespace
} // namespace cuebench::test
