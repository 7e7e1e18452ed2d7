// The automix files of the summary tab: export and import in the scene and tidbit
// forms, through the dialog seam.
#include <QDir>

#include "automix_fixture.h"
#include "link/text_files.h"

namespace cuebench::test {
namespace {

class AutomixFiles : public AutomixTest {
protected:
  // Offline: the file buttons need a link or sending switched off.
  void go_offline() {
    form();
    child<QCheckBox>("SendToOscCheckBox")->setChecked(false);
    // Tab 1 is brought to the front, the page whose buttons the tests press.
    tabs().setCurrentIndex(1);
  }
  // Channel 2 to X at -3.5 dB, as a user sets it.
  void edit_channel_two() {
    pick_radio("ChRG2", "X");
    // In the tidbit file the weight stays -3.5 dB; sent to a console at AMMIN -12 it would be the
    // position (-3.5 + 12) / 24.
    type_weight(2, "-3.5");
  }
  // The save answer is queued before the press so the dialog seam returns it at once; the file's
  // whole text is returned for exact comparison.
  std::string exported(int dest, const std::string& name) {
    choose_source(dest);
    dialogs.save_answers.push_back(qstr(path(name)));
    press("SendAmixBtn1");
    return read(path(name));
  }
  void import(int source, const std::string& name, const std::string& text) {
    write(name, text);
    choose_source(source);
    dialogs.open_answers.push_back({qstr(path(name))});
    press("GetAmixBtn1");
  }
  AmixSummaryPage& page() { return *child<AmixSummaryPage>("AutoMix1TabSheet"); }
};

// Without send-all only the changed channel follows the four switches; its group is the integer 1
// here and the word "X" in the scene form below.
const char* const TIDBIT_FILE =
    "#1.10# \"Automix 1\"\n"
    "/config/amixenable/X ,i 0\n"
    "/config/amixenable/Y ,i 0\n"
    "/config/amixlock/X ,i 0\n"
    "/config/amixlock/Y ,i 0\n"
    "/ch/02/automix/group ,i 1\n"
    "/ch/02/automix/weight ,f -3.5\n"
    "\n";

const char* const SCENE_FILE =
    "#1.10# \"Automix 1\"\n"
    "/config/amixenable/X OFF\n"
    "/config/amixenable/Y OFF\n"
    "/config/amixlock/X OFF\n"
    "/config/amixlock/Y OFF\n"
    "/ch/02/automix/group X\n"
    "/ch/02/automix/weight -3.5\n"
    "\n";

TEST_F(AutomixFiles, ExportWritesTheSwitchesAndTheChangedChannelInEitherForm) {
  go_offline();
  edit_channel_two();
  child<QLineEdit>("SceneDirectoryEdit")->setText(qstr(path("scenes")));
  // Channel 2 is the only one that differs from the zeroed start, so only its two lines are
  // written.
  EXPECT_EQ(exported(SOURCE_TIDBIT, "am.tid"), TIDBIT_FILE);
  EXPECT_EQ(exported(SOURCE_SCENE, "am.scn"), SCENE_FILE);
  EXPECT_TRUE(dialogs.messages.empty());

  // One dialog request per export: the tidbit one opens in TIDBITDIR, the scene one in the scene
  // folder typed above.
  ASSERT_EQ(dialogs.requests.size(), 2u);
  const FileDialogRequest& tid = dialogs.requests[0];
  EXPECT_EQ(tid.default_suffix, "tid");
  EXPECT_EQ(tid.selected_filter, "Tidbits (*.tid)");
  EXPECT_EQ(ustr(tid.directory), TIDBITDIR);
  EXPECT_TRUE(tid.filters.contains(tid.selected_filter));
  const FileDialogRequest& scn = dialogs.requests[1];
  EXPECT_EQ(scn.default_suffix, "scn");
  EXPECT_EQ(ustr(scn.directory), path("scenes"));
  EXPECT_TRUE(scn.filters.contains(scn.selected_filter));
}

TEST_F(AutomixFiles, ExportWithSendAllWritesEveryChannelGroupsFirstInOneDecimal) {
  go_offline();
  child<QCheckBox>("SendAllAMCheckbox")->click();
  child<QLineEdit>("AmixTitleEdit")->setText("Band");
  tick("Enable1CheckGroup", 1);
  tick("Lock1CheckGroup", 0);
  pick_radio("ChRG8", "Y");
  type_weight(16, "12");
  const std::vector<std::string> lines = text_lines(exported(SOURCE_SCENE, "all.scn"));
  // 1 header + 4 switches + 16 group lines + 16 weight lines + the empty line after the final
  // newline.
  ASSERT_EQ(lines.size(), 1u + 4u + 32u + 1u);
  EXPECT_EQ(lines[0], "#1.10# \"Band\"");
  EXPECT_EQ(lines[1], "/config/amixenable/X OFF");
  EXPECT_EQ(lines[2], "/config/amixenable/Y ON");
  EXPECT_EQ(lines[3], "/config/amixlock/X ON");
  // Index 0 is the header and 1 to 4 the switches, so channel 1's group is at 5, channel 8's at
  // 12, channel 16's at 20, and the weights run from 21 to 36.
  EXPECT_EQ(lines[5], "/ch/01/automix/group OFF");
  EXPECT_EQ(lines[12], "/ch/08/automix/group Y");
  EXPECT_EQ(lines[20], "/ch/16/automix/group OFF");
  EXPECT_EQ(lines[21], "/ch/01/automix/weight 0.0");
  // Weights are written with one decimal: 0 as "0.0", 12 as "12.0".
  EXPECT_EQ(lines[36], "/ch/16/automix/weight 12.0");
  EXPECT_EQ(lines[37], "");

  const std::vector<std::string> tid = text_lines(exported(SOURCE_TIDBIT, "all.tid"));
  EXPECT_EQ(tid[2], "/config/amixenable/Y ,i 1");
  // In the tidbit form Y is the integer 2.
  EXPECT_EQ(tid[12], "/ch/08/automix/group ,i 2");
  EXPECT_EQ(tid[36], "/ch/16/automix/weight ,f 12.0");
}

TEST_F(AutomixFiles, ImportRestoresBothArraysSoOnlySendAllSendsThem) {
  struct Case {
    int source;
    const char* name;
    const char* text;
  };
  for (const Case& c : {Case{SOURCE_TIDBIT, "in.tid", TIDBIT_FILE}, Case{SOURCE_SCENE, "in.scn", SCENE_FILE}}) {
    SCOPED_TRACE(c.name);
    connect_console();
    // The console holds everything off, and the local tick on Enable X must be undone by the
    // file's OFF.
    console_holds();
    tick("Enable1CheckGroup", 0);
    import(c.source, c.name, c.text);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(child<CheckGroup>("Enable1CheckGroup")->checked(0));
    EXPECT_EQ(cell(2, ASSIGN_COL), "X");
    EXPECT_EQ(cell(2, WEIGHT_COL), "-3.50");
    // Both AMBASE and AMCURR take the imported values, so the import becomes the new baseline.
    EXPECT_EQ(AMBASE[1], (TaInput{1, -3.5f}));
    EXPECT_EQ(AMCURR[1], (TaInput{1, -3.5f}));
    tabs().setCurrentIndex(0);
    EXPECT_EQ(child<RadioGroup>("ChRG2")->item_index(), 1);
    EXPECT_EQ(slider(2).position(), -3.5f);
    EXPECT_EQ(dialogs.requests.back().default_suffix, c.source == SOURCE_SCENE ? "scn" : "tid");

    choose_source(SOURCE_XAIR);
    console.clear();
    press("SendAmixBtn1");
    // With baseline equal to current nothing differs, so a plain send carries only the switches.
    EXPECT_EQ(written(), switches_off());
    console.clear();
    child<QCheckBox>("SendAllAMCheckbox")->click();
    press("SendAmixBtn1");
    const std::vector<std::string> all = written();
    ASSERT_EQ(all.size(), 36u);
    EXPECT_EQ(all[6], "/ch/02/automix/group ,i 1");
    // -3.5 dB as a position at AMMIN -12: (-3.5 + 12) / 24 = 8.5 / 24 = 0.35416666.
    EXPECT_EQ(all[7], "/ch/02/automix/weight ,f 0.35416666");
    child<QCheckBox>("SendAllAMCheckbox")->click();
    // Disconnecting lets the next round's connect_console start again from the connect button.
    child<QPushButton>("ConnectBtn")->click(); // disconnect for the next round
  }
}

TEST_F(AutomixFiles, AnExportReadsBackAsItWasWritten) {
  go_offline();
  edit_channel_two();
  tick("Lock1CheckGroup", 1);
  exported(SOURCE_TIDBIT, "round.tid");
  press("ResetBtn1");
  // Reset clears AMCURR, so the values checked below can only come from the file.
  ASSERT_EQ(AMCURR[1], TaInput{});
  dialogs.open_answers.push_back({qstr(path("round.tid"))});
  press("GetAmixBtn1");
  EXPECT_EQ(AMCURR[1], (TaInput{1, -3.5f}));
  // The lock tick survives the round trip through the file as well.
  EXPECT_TRUE(child<CheckGroup>("Lock1CheckGroup")->checked(1));
}

TEST_F(AutomixFiles, ImportComparesWordsExactly) {
  go_offline();
  tick("Enable1CheckGroup", 0);
  tick("Lock1CheckGroup", 1);
  pick_radio("ChRG1", "Y");
  import(SOURCE_SCENE, "case.scn",
         "#1.10# \"t\"\n/config/amixenable/X on\n/config/amixlock/Y 1\n/ch/01/automix/group x\n"
         "/ch/02/automix/group 2\n/ch/03/automix/weight loud\n/ch/04/automix/weight 2.25\n");
  EXPECT_FALSE(child<CheckGroup>("Enable1CheckGroup")->checked(0)); // "on" is not "ON"
  // "1" is not "ON", so the earlier tick on lock Y stays.
  EXPECT_TRUE(child<CheckGroup>("Lock1CheckGroup")->checked(1));
  EXPECT_EQ(AMCURR[0].GROUP, 2); // "x" is not "X": the group stays
  // A bare number is taken as the group: "2" gives channel 2 group 2.
  EXPECT_EQ(AMCURR[1].GROUP, 2);
  // "loud" is not a number, and channel 3's weight reads 0 afterwards.
  EXPECT_EQ(AMCURR[2].WEIGHT, 0.0f);
  EXPECT_EQ(AMCURR[3].WEIGHT, 2.25f);
  // The grid shows weights with two decimals.
  EXPECT_EQ(cell(4, WEIGHT_COL), "2.25");
}

TEST_F(AutomixFiles, AFileOfOnlyItsHeaderChangesNothingAndTheLastLineIsRead) {
  go_offline();
  tick("Enable1CheckGroup", 1);
  pick_radio("ChRG1", "X");
  type_weight(1, "-2");
  const TaInputs before = AMCURR;
  import(SOURCE_TIDBIT, "header.tid", "#1.10# \"Nothing\"\n");
  // A file of only its header changes neither the record nor the ticks and grid below.
  EXPECT_EQ(AMCURR, before);
  EXPECT_TRUE(child<CheckGroup>("Enable1CheckGroup")->checked(1));
  EXPECT_EQ(cell(1, ASSIGN_COL), "X");

  import(SOURCE_TIDBIT, "last.tid", "#1.10# \"Last\"\r\n/ch/16/automix/weight ,f 4.5");
  // With a CRLF header and no newline after the last line, that last line is still read.
  EXPECT_EQ(AMCURR[15].WEIGHT, 4.5f);
  EXPECT_EQ(AMBASE[15].WEIGHT, 4.5f);
  EXPECT_EQ(cell(16, WEIGHT_COL), "4.50");
}

// A file written while AMMIN was -24 and read at -12: its low weight goes as the bottom.
TEST_F(AutomixFiles, AWeightBelowTheRangeFromAFileGoesAsTheBottom) {
  connect_console();
  console_holds();
  import(SOURCE_SCENE, "low.scn", "#1.10# \"Low\"\n/ch/01/automix/weight -20.0\n");
  // The record keeps -20 as read, below the slider's -12.
  EXPECT_EQ(AMCURR[0].WEIGHT, -20.0f);
  choose_source(SOURCE_XAIR);
  child<QCheckBox>("SendAllAMCheckbox")->click();
  press("SendAmixBtn1");
  const std::vector<std::string> all = written();
  ASSERT_EQ(all.size(), 36u);
  // all[5] is channel 1's weight, after the switches and its group; -20 dB goes as position 0, the
  // bottom.
  EXPECT_EQ(all[5], "/ch/01/automix/weight ,f 0");
}

TEST_F(AutomixFiles, CancelledDialogsAndUnreadableFilesChangeNothing) {
  go_offline();
  pick_radio("ChRG1", "X");
  choose_source(SOURCE_TIDBIT);
  press("SendAmixBtn1"); // cancelled save
  press("GetAmixBtn1");  // cancelled open
  // Cancelled dialogs leave channel 1 at group 1 (X).
  EXPECT_EQ(AMCURR[0].GROUP, 1);
  EXPECT_TRUE(dialogs.messages.empty());
  // No file was created in dir by the cancelled save.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

  dialogs.open_answers.push_back({qstr(path("missing.tid"))});
  press("GetAmixBtn1");
  // A missing file gives one message and no change.
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Could not read " + path("missing.tid")});
  EXPECT_EQ(AMCURR[0].GROUP, 1);

  dialogs.messages.clear();
  const std::string nowhere = path("no/such/folder/am.tid");
  dialogs.save_answers.push_back(qstr(nowhere));
  press("SendAmixBtn1");
  // A save into a folder that does not exist reports the path and nothing else.
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Could not save " + nowhere});
}

TEST_F(AutomixFiles, FindCmdLineMatchesTheStartOfALineExactly) {
  form();
  // TMPSL holds the lines FINDCMDLINE searches.
  TMPSL = {"#1.10# \"x\"", "/ch/01/automix/group X", "/ch/01/automix/weight -3", "/ch/01/automix/group Y"};
  struct Case {
    const char* prefix;
    int32_t index;
  };
  // The first line starting with the prefix wins (the group at 1, not 3); case counts, a prefix
  // longer than its line fails, and the header can match at 0.
  for (const Case& c : {Case{"/ch/01/automix/group", 1}, Case{"/ch/01/automix/weight", 2}, Case{"/CH/01", -1},
                        Case{"/ch/01/automix/weight -3 and more", -1}, Case{"/ch/02", -1}, Case{"#1.10#", 0}}) {
    SCOPED_TRACE(c.prefix);
    EXPECT_EQ(page().FINDCMDLINE(c.prefix), c.index);
  }
  TMPSL.clear();
  // An empty list finds nothing.
  EXPECT_EQ(page().FINDCMDLINE("/ch/01"), -1);
}

} // namespace
} // namespace cuebench::test
