// The automix editor on its two tabs: reading from the fake console, editing on the
// radio groups, sliders and the summary grid, and sending what changed.
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>

#include "automix_fixture.h"
#include "link/oscutils.h"
#include "link/udp_component.h"
#include "ui/pages/setup_page.h"

namespace cuebench::test {
namespace {

// Whole-line match, so a line only containing the text does not count.
bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(AutomixTest, AReadShowsTheChannelOnBothTabsAndAPlainSendOnlySendsTheSwitches) {
  connect_console();
  // Channel 3 is group 1 (X) at position 0.25, that is -12 + 0.25 × 24 = -6 dB; the switches set
  // enable X and lock Y.
  console_holds({{3, {1, 0.25f}}}, {1, 0, 0, 1});
  press("GetAmixBtn1");
  EXPECT_TRUE(dialogs.messages.empty());
  // 36 queries, bare addresses, in the order of the read.
  const std::vector<OscPacket> queries = console.packets();
  // 4 switches plus 16 channels × (group, weight) = 36.
  ASSERT_EQ(queries.size(), 36u);
  EXPECT_EQ(queries[0].address, "/config/amixenable/X");
  EXPECT_EQ(queries[3].address, "/config/amixlock/Y");
  EXPECT_EQ(queries[4].address, "/ch/01/automix/group");
  EXPECT_EQ(queries[5].address, "/ch/01/automix/weight");
  EXPECT_EQ(queries[35].address, "/ch/16/automix/weight");
  // Queries carry no arguments, so the console answers with its value.
  EXPECT_TRUE(std::all_of(queries.begin(), queries.end(), [](const OscPacket& p) { return p.args.empty(); }));
  // connect_console set DTIME to 0, and the read puts back what it found.
  EXPECT_EQ(DTIME, 0); // back to what it was

  EXPECT_EQ(cell(3, ASSIGN_COL), "X");
  EXPECT_EQ(cell(3, WEIGHT_COL), "-6.00");
  EXPECT_EQ(cell(1, ASSIGN_COL), "OFF");
  // Channels not given stay at position 0.5, which is 0 dB at AMMIN -12.
  EXPECT_EQ(cell(1, WEIGHT_COL), "0.00");
  EXPECT_TRUE(child<CheckGroup>("Enable1CheckGroup")->checked(0));
  EXPECT_FALSE(child<CheckGroup>("Enable1CheckGroup")->checked(1));
  EXPECT_FALSE(child<CheckGroup>("Lock1CheckGroup")->checked(0));
  EXPECT_TRUE(child<CheckGroup>("Lock1CheckGroup")->checked(1));
  // The AutoMix tab, bank "1-8".
  EXPECT_EQ(child<RadioGroup>("ChBankRG")->item_index(), 0);
  EXPECT_EQ(child<RadioGroup>("ChRG3")->title(), "Ch 03");
  // Item 1 of a channel's radio group is X; item 0 is OFF.
  EXPECT_EQ(child<RadioGroup>("ChRG3")->item_index(), 1);
  EXPECT_EQ(child<RadioGroup>("ChRG1")->item_index(), 0);
  EXPECT_EQ(slider(3).position(), -6.0f);
  EXPECT_EQ(slider(3).caption(), "-6.00");
  EXPECT_EQ(slider(3).minimum(), -12.0f);
  // The slider spans AMMIN -12 up to +12.
  EXPECT_EQ(slider(3).maximum(), 12.0f);
  // The AutoMix tab's own enable and lock copies show the same read.
  EXPECT_TRUE(child<CheckGroup>("Enable2CheckGroup")->checked(0));
  EXPECT_TRUE(child<CheckGroup>("Lock2CheckGroup")->checked(1));

  console.clear();
  // Nothing was edited, so only the four switches are sent.
  press("SendAmixBtn2");
  EXPECT_EQ(written(), (std::vector<std::string>{"/config/amixenable/X ,i 1", "/config/amixenable/Y ,i 0",
                                                 "/config/amixlock/X ,i 0", "/config/amixlock/Y ,i 1"}));
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Automix values have been sent"});
}

TEST_F(AutomixTest, AGroupChosenInTheSecondBankSendsThatChannelOnly) {
  connect_console();
  console_holds();
  read_console();
  pick_radio("ChBankRG", "9-16");
  // In bank "9-16" radio group k shows channel k + 8, so ChRG4 is channel 12.
  EXPECT_EQ(AMCHSTART, 8);
  EXPECT_EQ(child<RadioGroup>("ChRG4")->title(), "Ch 12");
  pick_radio("ChRG4", "Y");
  EXPECT_EQ(cell(12, ASSIGN_COL), "Y"); // the summary follows at once
  EXPECT_EQ(cell(4, ASSIGN_COL), "OFF");
  press("SendAmixBtn2");
  // Y is group 2; channel 4 of the first bank is untouched.
  EXPECT_EQ(written(), plus(switches_off(), {"/ch/12/automix/group ,i 2"}));

  pick_radio("ChBankRG", "1-8");
  EXPECT_EQ(child<RadioGroup>("ChRG4")->title(), "Ch 04");
  // Back in bank "1-8", ChRG4 shows channel 4, still OFF.
  EXPECT_EQ(child<RadioGroup>("ChRG4")->item_index(), 0);
}

TEST_F(AutomixTest, ALeftSliderSetsTheWeightOfItsChannelInTheShownBank) {
  connect_console();
  console_holds();
  read_console();
  form().show();
  // Focus changes and key clicks need the window shown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  struct Case {
    const char* bank;
    int row;
  };
  for (const Case& c : {Case{"1-8", 6}, Case{"9-16", 14}}) {
    SCOPED_TRACE(c.bank);
    pick_radio("ChBankRG", c.bank);
    Slider& s = slider(6);
    s.setFocus(Qt::TabFocusReason);
    for (int k = 0; k < 3; ++k) QTest::keyClick(&s, Qt::Key_Up); // the arrow step is 1 dB
    // Three Up presses from 0 dB reach 3 dB.
    EXPECT_EQ(s.position(), 3.0f);
    EXPECT_EQ(s.caption(), "3.00");
    EXPECT_EQ(cell(c.row, WEIGHT_COL), "0.00"); // taken only when the slider is left
    // Leaving the slider (a click on a button moves the focus first).
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(&s, &out);
    // Only the focus-out commits the slider's value to the grid row of the shown bank.
    EXPECT_EQ(cell(c.row, WEIGHT_COL), "3.00");
  }
  press("SendAmixBtn2");
  // 3 dB is (3 + 12) / 24 = 0.625; both edited channels go, in channel order.
  EXPECT_EQ(written(), plus(switches_off(), {"/ch/06/automix/weight ,f 0.625", "/ch/14/automix/weight ,f 0.625"}));
}

TEST_F(AutomixTest, TheSliderMovesInItsStepsAndStaysInsideItsRange) {
  form();
  Slider& s = slider(1);
  ASSERT_EQ(s.minimum(), -24.0f); // AmMin's default until a console is connected
  struct Key {
    Qt::Key key;
    float then;
  };
  // From 0: PageUp is 10 dB, then clamps at 12; Down gives 11; PageDown 1; Home the minimum -24;
  // Left at the bottom stays; End the maximum 12.
  for (const Key& k : {Key{Qt::Key_PageUp, 10.0f}, Key{Qt::Key_PageUp, 12.0f}, Key{Qt::Key_Down, 11.0f},
                       Key{Qt::Key_PageDown, 1.0f}, Key{Qt::Key_Home, -24.0f}, Key{Qt::Key_Left, -24.0f},
                       Key{Qt::Key_End, 12.0f}}) {
    QTest::keyClick(&s, k.key);
    EXPECT_EQ(s.position(), k.then) << QTest::toString(k.key);
  }
  // The mouse moves to the nearest half step.
  form().resize(700, 520);
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  // A click near the bottom goes to the minimum.
  QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(s.width() / 2, s.height() - 3));
  EXPECT_EQ(s.position(), -24.0f);
  QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(s.width() / 2, s.height() / 2));
  // A click halfway lands on a multiple of 0.5; its exact value depends on the drawn size, so it
  // is checked only between -12 and 0.
  EXPECT_EQ(s.position() * 2.0f, std::nearbyint(s.position() * 2.0f));
  EXPECT_GT(s.position(), -12.0f);
  EXPECT_LT(s.position(), 0.0f);
}

TEST_F(AutomixTest, AGroupPickedInTheGridIsSent) {
  connect_console();
  console_holds();
  read_console();
  tabs().setCurrentIndex(1);
  StringGrid& g = grid();
  // Model index row 4 is grid row 5, channel 5.
  const QModelIndex index = g.model()->index(4, ASSIGN_COL - 1);
  g.setCurrentIndex(index);
  g.edit(index);
  auto* pick = qobject_cast<QComboBox*>(g.indexWidget(index));
  ASSERT_NE(pick, nullptr);
  EXPECT_EQ(pick->objectName(), "aMixPickList");
  // The pick list offers OFF, X and Y.
  EXPECT_EQ(pick->count(), 3);
  EXPECT_EQ(pick->currentText(), "OFF");
  QTest::keyClick(pick, Qt::Key_End); // the last item, "Y"
  EXPECT_EQ(cell(5, ASSIGN_COL), "Y");
  EXPECT_EQ(AMCURR[4].GROUP, 2);
  press("SendAmixBtn1");
  // Only channel 5's group changed, going as 2.
  EXPECT_EQ(written(), plus(switches_off(), {"/ch/05/automix/group ,i 2"}));
  // The AutoMix tab shows it when it comes to the front.
  tabs().setCurrentIndex(0);
  // The AutoMix tab's radio group shows the grid's choice once that tab is shown.
  EXPECT_EQ(child<RadioGroup>("ChRG5")->item_index(), 2);
}

TEST_F(AutomixTest, AWeightTypedIntoTheGridIsStoredAndANonNumberIsRefused) {
  connect_console();
  console_holds();
  read_console();
  type_weight(1, "-4.5");
  EXPECT_EQ(AMCURR[0].WEIGHT, -4.5f);
  EXPECT_EQ(cell(1, WEIGHT_COL), "-4.50");
  EXPECT_TRUE(dialogs.messages.empty());

  // Empty text, "nan", "inf" and a comma decimal are all refused with the same message.
  for (const char* bad : {"abc", "", "nan", "-4,5", "inf"}) {
    SCOPED_TRACE(bad);
    dialogs.messages.clear();
    type_weight(1, bad);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Weight value is not correct"});
    EXPECT_EQ(AMCURR[0].WEIGHT, -4.5f);
    EXPECT_EQ(cell(1, WEIGHT_COL), "-4.50"); // the cell shows what the record holds
  }
  dialogs.messages.clear();
  press("SendAmixBtn1");
  // -4.5 dB is (-4.5 + 12) / 24 = 0.3125; the refused texts left nothing else to send.
  EXPECT_EQ(written(), plus(switches_off(), {"/ch/01/automix/weight ,f 0.3125"}));
}

TEST_F(AutomixTest, SendAllOnEitherTabSendsEveryChannel) {
  for (const char* box : {"SendAllAMCheckbox", "SendAllAMCheckbox2"}) {
    SCOPED_TRACE(box);
    connect_console();
    console_holds();
    read_console();
    child<QCheckBox>(box)->click();
    // Both boxes show it.
    EXPECT_TRUE(child<QCheckBox>("SendAllAMCheckbox")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("SendAllAMCheckbox2")->isChecked());
    press("SendAmixBtn2");
    const std::vector<std::string> sent = written();
    // Send-all sends all 36 values even though none changed.
    ASSERT_EQ(sent.size(), 36u);
    // Channel by channel, the group before the weight.
    EXPECT_EQ(sent[4], "/ch/01/automix/group ,i 0");
    // 0 dB at AMMIN -12 is position 0.5.
    EXPECT_EQ(sent[5], "/ch/01/automix/weight ,f 0.5");
    EXPECT_EQ(sent[34], "/ch/16/automix/group ,i 0");
    EXPECT_EQ(sent[35], "/ch/16/automix/weight ,f 0.5");
    child<QCheckBox>(box)->click();
    EXPECT_FALSE(child<QCheckBox>("SendAllAMCheckbox")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("SendAllAMCheckbox2")->isChecked());
    // Disconnecting lets the next round connect through the button again.
    child<QPushButton>("ConnectBtn")->click(); // disconnect for the next round
  }
}

TEST_F(AutomixTest, ResetThenSendClearsEveryChannelThatWasReadOtherwise) {
  connect_console();
  // Channel 2 X at 0 dB, channel 7 Y at +6 dB, channel 9 OFF at -6 dB, every switch on.
  console_holds({{2, {1, 0.5f}}, {7, {2, 0.75f}}, {9, {0, 0.25f}}}, {1, 1, 1, 1});
  read_console();
  // Reset clears the current values on both tabs but not the baseline.
  press("ResetBtn2");
  for (const char* group : {"Enable1CheckGroup", "Lock1CheckGroup", "Enable2CheckGroup", "Lock2CheckGroup"}) {
    SCOPED_TRACE(group);
    EXPECT_FALSE(child<CheckGroup>(group)->checked(0));
    EXPECT_FALSE(child<CheckGroup>(group)->checked(1));
  }
  EXPECT_EQ(cell(7, ASSIGN_COL), "OFF");
  EXPECT_EQ(cell(7, WEIGHT_COL), "0.00");
  EXPECT_EQ(child<RadioGroup>("ChRG7")->item_index(), 0);
  EXPECT_EQ(slider(7).position(), 0.0f);
  press("SendAmixBtn1");
  // Against the read: channel 2 only changes group; channel 7 changes group and weight (+6 to 0
  // dB, 0.5); channel 9 only changes weight.
  EXPECT_EQ(written(), plus(switches_off(), {"/ch/02/automix/group ,i 0", "/ch/07/automix/group ,i 0",
                                             "/ch/07/automix/weight ,f 0.5", "/ch/09/automix/weight ,f 0.5"}));
  // The baseline is still the read: the same differences go again.
  console.clear();
  press("ResetBtn1");
  press("SendAmixBtn1");
  // Four switches plus the same four channel lines.
  EXPECT_EQ(written().size(), 8u);
}

TEST_F(AutomixTest, InHexTheLogShowsTheBytesAndTheLinesStillGoOut) {
  connect_console();
  console_holds();
  // Item 2 of the record format is the hex form.
  child<RadioGroup>("RecFmtRadioGroup")->set_item_index(2);
  child<QPlainTextEdit>("TestMemo")->clear();
  press("SendAmixBtn1");
  const auto lines = log_lines();
  const std::string line = "/config/amixenable/X ,i 0";
  EXPECT_TRUE(has_line(lines, "Sent: " + STRTOHEX(line, "", " ")));
  EXPECT_TRUE(has_line(lines, "Sent: 2F 63 6F 6E 66 69 67 2F 61 6D 69 78 65 6E 61 62 6C 65 2F 58 20 2C 69 20 30"));
  EXPECT_FALSE(has_line(lines, "Sent: " + line));
  // The console still receives the ordinary packets.
  EXPECT_EQ(written(), switches_off());

  // Item 0 goes back to logging the text.
  child<RadioGroup>("RecFmtRadioGroup")->set_item_index(0);
  child<QPlainTextEdit>("TestMemo")->clear();
  press("SendAmixBtn1");
  EXPECT_TRUE(has_line(log_lines(), "Sent: " + line));
}

TEST_F(AutomixTest, TheEnableAndLockCopiesOfTheAutoMixTabAreSent) {
  connect_console();
  console_holds();
  read_console();
  tick("Enable2CheckGroup", 1);
  tick("Lock2CheckGroup", 0);
  EXPECT_TRUE(child<CheckGroup>("Enable1CheckGroup")->checked(1));
  // Ticks on the AutoMix tab reach the summary's groups at once.
  EXPECT_TRUE(child<CheckGroup>("Lock1CheckGroup")->checked(0));
  press("SendAmixBtn2");
  // Enable Y and lock X are now 1, the others 0.
  EXPECT_EQ(written(), (std::vector<std::string>{"/config/amixenable/X ,i 0", "/config/amixenable/Y ,i 1",
                                                 "/config/amixlock/X ,i 1", "/config/amixlock/Y ,i 0"}));
  // Ticks on the summary reach the AutoMix tab when it comes to the front.
  tick("Enable1CheckGroup", 0);
  tabs().setCurrentIndex(1);
  tabs().setCurrentIndex(0);
  // A summary tick reaches the AutoMix tab only when that tab is shown again.
  EXPECT_TRUE(child<CheckGroup>("Enable2CheckGroup")->checked(0));
}

TEST_F(AutomixTest, TheLogShowsWhatWasSentAndTheReplies) {
  connect_console();
  console_holds();
  child<QPlainTextEdit>("TestMemo")->clear();
  press("GetAmixBtn2");
  const auto lines = log_lines();
  EXPECT_TRUE(has_line(lines, "Sent: /config/amixenable/X"));
  EXPECT_TRUE(has_line(lines, "Sent: /ch/16/automix/weight"));
  // Replies are logged with four decimals.
  EXPECT_TRUE(has_line(lines, "Recd: /ch/16/automix/weight ,f 0.5000"));
}

// A query without a reply must not read as 0: the values read before stay.
TEST_F(AutomixTest, AReadThatGetsNoReplyKeepsTheValuesAndSaysSo) {
  connect_console();
  console_holds({{3, {1, 0.25f}}}, {1, 1, 0, 0});
  read_console();
  // Nothing answers, so a short time-out only saves waiting.
  const int link_timeout = LUDP->timeout();
  console.set_silent(true);
  // A silent console makes every query wait the full time-out, 36 times.
  LUDP->set_timeout(20);
  press("GetAmixBtn2");
  // DTIME is put back even when nothing answered.
  EXPECT_EQ(DTIME, 0);
  EXPECT_EQ(cell(3, ASSIGN_COL), "X");
  EXPECT_EQ(cell(3, WEIGHT_COL), "-6.00");
  EXPECT_EQ(AMBASE[2].GROUP, 1);
  EXPECT_TRUE(child<CheckGroup>("Enable1CheckGroup")->checked(0));
  EXPECT_TRUE(child<CheckGroup>("Enable1CheckGroup")->checked(1));
  EXPECT_EQ(child<RadioGroup>("ChRG3")->item_index(), 1);
  // Every one of the 36 queries went unanswered.
  const std::string text = "The console gave no value for 36 of 36 automix queries: those values were kept";
  EXPECT_EQ(log_lines().back(), "Error: " + text);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{text});

  // One channel unanswered: only its value stays. The others are answered, so the
  // time-out a loaded machine meets again.
  LUDP->set_timeout(link_timeout);
  console.set_silent(false);
  console_holds({{4, {2, 0.75f}}});
  // A string reply carries no float, so channel 3's weight counts as unanswered.
  console.set_value(automix_address(3, "weight"), {arg_s("odd")}); // no float in the reply
  dialogs.messages.clear();
  press("GetAmixBtn1");
  // Channel 3's group is answered as OFF while its weight keeps the -6 dB read before.
  EXPECT_EQ(cell(3, ASSIGN_COL), "OFF");
  EXPECT_EQ(cell(3, WEIGHT_COL), "-6.00");
  EXPECT_EQ(cell(4, ASSIGN_COL), "Y");
  // Position 0.75 is -12 + 0.75 × 24 = +6 dB.
  EXPECT_EQ(cell(4, WEIGHT_COL), "6.00");
  EXPECT_EQ(dialogs.messages,
            std::vector<std::string>{"The console gave no value for 1 of 36 automix queries: those values were kept"});
}

TEST_F(AutomixTest, WithSendingOffNothingIsReadOrSentAndTheBoxesSaySo) {
  connect_console();
  console_holds({{3, {1, 0.25f}}});
  read_console();
  child<QCheckBox>("SendToOscCheckBox")->setChecked(false); // offline: the buttons proceed
  console.clear();
  press("GetAmixBtn1");
  EXPECT_EQ(cell(3, ASSIGN_COL), "X");
  // The summary still shows the values read before.
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Nothing was read: sending to the console is off"});
  EXPECT_EQ(log_lines().back(), "Error: Nothing was read: sending to the console is off");
  dialogs.messages.clear();
  press("SendAmixBtn2");
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Nothing was sent: sending to the console is off"});
  // Nothing reached the console after the clear, neither query nor write.
  EXPECT_TRUE(console.packets().empty());
}

TEST_F(AutomixTest, WithoutALinkEveryButtonSaysCouldNotConnectAndDoesNothingMore) {
  form();
  ASSERT_FALSE(UDPCONNECTED);
  // The file sources are refused without a link just like X-Air.
  for (int source : {SOURCE_XAIR, SOURCE_SCENE, SOURCE_TIDBIT}) {
    choose_source(source);
    for (const char* button : {"GetAmixBtn1", "SendAmixBtn1", "GetAmixBtn2", "SendAmixBtn2"}) {
      SCOPED_TRACE(button);
      dialogs.messages.clear();
      press(button);
      EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Could not connect"});
    }
  }
  // Even the import and export sources asked for no dialog.
  EXPECT_TRUE(dialogs.requests.empty()); // no file dialog was asked for
  EXPECT_TRUE(console.packets().empty());
}

// A weight below AMMIN goes as AMMIN, never mirrored above it on the way to the console.
TEST_F(AutomixTest, AWeightOutsideTheRangeGoesAsTheNearestEnd) {
  connect_console();
  console_holds();
  read_console();
  struct Case {
    float weight;
    const char* sent;
  };
  // Position is (weight + 12) / 24 kept within 0 to 1: -30 and -12 give 0, 12 and 40 give 1, -6
  // gives 0.25.
  const Case cases[] = {{-30.0f, "/ch/01/automix/weight ,f 0"},
                        {-12.0f, "/ch/01/automix/weight ,f 0"},
                        {12.0f, "/ch/01/automix/weight ,f 1"},
                        {40.0f, "/ch/01/automix/weight ,f 1"},
                        {-6.0f, "/ch/01/automix/weight ,f 0.25"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    AMCURR[0].WEIGHT = c.weight;
    console.clear();
    press("SendAmixBtn1");
    EXPECT_EQ(written(), plus(switches_off(), {c.sent}));
  }
  // Drawn at its end; the weight itself stays until the slider is moved.
  AMCURR[0].WEIGHT = -30.0f;
  tabs().setCurrentIndex(1);
  tabs().setCurrentIndex(0);
  // The slider shows -30 below its minimum, with the same caption.
  EXPECT_EQ(slider(1).position(), -30.0f);
  EXPECT_EQ(slider(1).caption(), "-30.00");
}

TEST_F(AutomixTest, AGroupOutsideTheThreeSetsNoItemAndLeavesTheCell) {
  connect_console();
  console_holds({{5, {2, 0.5f}}});
  read_console();
  // Group 7 is none of OFF, X and Y.
  set_channel(5, {7, 0.5f});
  press("GetAmixBtn2");
  EXPECT_EQ(AMCURR[4].GROUP, 7);
  // No radio item is chosen, and the grid keeps the "Y" it showed.
  EXPECT_EQ(child<RadioGroup>("ChRG5")->item_index(), -1);
  EXPECT_EQ(cell(5, ASSIGN_COL), "Y");
  // Nothing changed it: a send leaves it alone.
  console.clear();
  press("SendAmixBtn2");
  // Baseline and current both hold 7, so there is no difference to send.
  EXPECT_EQ(written(), switches_off());
}

TEST_F(AutomixTest, TheConnectButtonAndTheSettingSetTheSliderMinimum) {
  // AmMin sets the slider minimum before any console is connected; connecting to firmware 1.17
  // then sets it to -12.
  settings.set("Details", "AmMin", "-18");
  form();
  for (int k = 1; k <= AMIX_BANK; ++k) EXPECT_EQ(slider(k).minimum(), -18.0f) << k;
  connect_console();
  for (int k = 1; k <= AMIX_BANK; ++k) EXPECT_EQ(slider(k).minimum(), -12.0f) << k;
}

TEST_F(AutomixTest, TheSourceChoosesTheButtonsAndTheTitle) {
  form();
  tabs().setCurrentIndex(1);
  struct Case {
    int source;
    const char* get;
    const char* get_hint;
    const char* send;
    const char* send_hint;
    bool title;
  };
  const Case cases[] = {
      {SOURCE_SCENE, "Import", "Import values from a file", "Export", "Export values to a file", true},
      {SOURCE_TIDBIT, "Import", "Import values from a file", "Export", "Export values to a file", true},
      {SOURCE_XAIR, "Get", "Get values from X-Air", "Send", "Send values to X-Air", false}};
  // With the default X-Air source the title field is hidden.
  EXPECT_FALSE(child<QLineEdit>("AmixTitleEdit")->isVisibleTo(&form()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    choose_source(c.source);
    EXPECT_EQ(child<QPushButton>("GetAmixBtn1")->text(), c.get);
    EXPECT_EQ(child<QPushButton>("GetAmixBtn1")->toolTip(), c.get_hint);
    EXPECT_EQ(child<QPushButton>("SendAmixBtn1")->text(), c.send);
    EXPECT_EQ(child<QPushButton>("SendAmixBtn1")->toolTip(), c.send_hint);
    EXPECT_EQ(child<QLineEdit>("AmixTitleEdit")->isVisibleTo(&form()), c.title);
  }
  // The title field starts as "Automix 1".
  EXPECT_EQ(child<QLineEdit>("AmixTitleEdit")->text(), "Automix 1");
  EXPECT_EQ(child<QComboBox>("SourceComboBox")->itemText(0), "X-Air");
}

TEST_F(AutomixTest, TheWindowStartsWithZeroedChannelsOnBothTabs) {
  form();
  for (int r = 1; r <= AMIX_CHANNELS; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(cell(r, ASSIGN_COL), "OFF");
    EXPECT_EQ(cell(r, WEIGHT_COL), "0.00");
    // Row headers count channels from 1.
    EXPECT_EQ(grid().model()->headerData(r - 1, Qt::Vertical).toString(), QString::number(r));
  }
  EXPECT_EQ(grid().horizontalHeaderItem(0)->text(), "Assign");
  EXPECT_EQ(grid().horizontalHeaderItem(1)->text(), "Weight");
  for (int k = 1; k <= AMIX_BANK; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(child<RadioGroup>(("ChRG" + std::to_string(k)).c_str())->item_index(), 0);
    EXPECT_EQ(slider(k).caption(), "0.00");
  }
  EXPECT_EQ(child<RadioGroup>("ChRG8")->title(), "Ch 08");
  // Both arrays start value-initialised, equal to an empty TaInputs.
  EXPECT_EQ(AMBASE, TaInputs{});
  EXPECT_EQ(AMCURR, TaInputs{});
}

} // namespace
} // namespace cuebench::test
