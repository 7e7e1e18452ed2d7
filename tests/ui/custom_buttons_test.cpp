// The Custom tab's buttons and the Setup page's Custom page, driven headless: keys and
// clicks go to the real grid, commands to a recording interpreter or the fake console.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "support/console_fixture.h"
#include "ui/button_grid.h"
#include "ui/pages/custom_page.h"
#include "ui/pages/custom_setup_page.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

namespace cuebench::test {
namespace {

// What the buttons handed to the interpreter.
std::vector<std::string>& interpreter_lines() {
  // A function-local static lets record_line be a plain function pointer with no captures; SetUp
  // empties it before every test.
  static std::vector<std::string> lines;
  return lines;
}
void record_line(const std::string& line) { interpreter_lines().push_back(line); }

class CustomButtonsTest : public WindowTest {
protected:
  // SetUp puts the recorder in place of the interpreter, so button commands land in
  // interpreter_lines; tests that need the real interpreter set RUNTIDBITCMD afterwards.
  void SetUp() override {
    WindowTest::SetUp();
    interpreter_lines().clear();
    window_state.tidbit_runner = &record_line;
  }

  ButtonGrid& grid() { return *child<ButtonGrid>("CustBtnsStringGrid"); }
  StringGrid& table() { return *child<StringGrid>("ConfigStringGrid"); }
  CustomPage& page() { return *child<CustomPage>("CustomTabSheet"); }
  QSpinBox& spin(const char* name) { return *child<QSpinBox>(name); }
  // k is the 1-based entry number; with C columns entry k sits at grid row (k-1)/C, column
  // (k-1)%C, both zero-based.
  void set_entry(int k, const QString& caption, const QString& command) {
    table().set_cell(k, ENTRY_CAPTION_COL, caption);
    table().set_cell(k, ENTRY_COMMAND_COL, command);
  }
  // Entry k's command is "entry k", so the interpreter shows which button ran.
  void number_the_commands() {
    // Re-run after every resize, because the table's row count follows rows times columns.
    for (int k = 1; k <= table().data_rows(); ++k) table().set_cell(k, ENTRY_COMMAND_COL, QString("entry %1").arg(k));
  }
  void press(const char* name) { child<QPushButton>(name)->click(); }
  // The window shown with the Custom tab active, so buttons have their places.
  void show_custom_tab() {
    // Clicks need laid-out cells, so the window gets a real size and is shown, and the test waits
    // until it is exposed.
    form().resize(1100, 600);
    form().show();
    tabs().setCurrentWidget(&page());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  }
  void click(int row, int col) {
    const QModelIndex index = grid().model()->index(row, col);
    // The cell is scrolled into view first, because visualRect gives viewport coordinates only for
    // a visible cell.
    grid().scrollTo(index);
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(index).center());
  }
  std::pair<int, int> selected() { return {grid().currentRow(), grid().currentColumn()}; }
  std::string saved_layout(const std::string& name) {
    // The save dialog's answer is queued before the press, so Save writes to the temporary folder
    // without blocking.
    dialogs.save_answers.push_back(qstr(path(name)));
    press("CustSaveBtn");
    return read(path(name));
  }
};

TEST_F(CustomButtonsTest, TheDefaultLayoutShapesTheGridAndTheTable) {
  form();
  struct Spin {
    const char* name;
    int low, high, step, value;
  };
  for (const Spin& s : {Spin{"CustWidthSpinEdit", 40, 200, 5, 80}, Spin{"CustHeightSpinEdit", 20, 100, 1, 30},
                       Spin{"CustRowsSpinEdit", 1, 100, 1, 10}, Spin{"CustColsSpinEdit", 1, 10, 1, 10}}) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(spin(s.name).minimum(), s.low);
    EXPECT_EQ(spin(s.name).maximum(), s.high);
    EXPECT_EQ(spin(s.name).singleStep(), s.step);
    EXPECT_EQ(spin(s.name).value(), s.value);
  }
  EXPECT_EQ(child<QLineEdit>("CustBtnTitleEdit")->text(), "Custom Buttons");
  EXPECT_FALSE(child<QCheckBox>("AdvBtnCheckBox")->isChecked());
  EXPECT_EQ(child<QLabel>("CustBtnTitleLabel")->text(), "Custom Buttons");
  EXPECT_EQ(grid().rowCount(), 10);
  EXPECT_EQ(grid().columnCount(), 10);
  EXPECT_EQ(grid().columnWidth(9), 80);
  EXPECT_EQ(grid().rowHeight(9), 30);
  ASSERT_EQ(table().data_rows(), 100);
  // Entry 23 of a 10-column grid is row (22/10)+1 = 3 and column (22%10)+1 = 3 in the table's
  // 1-based numbering.
  EXPECT_EQ(table().cell(23, ENTRY_ROW_COL), "3");
  EXPECT_EQ(table().cell(23, ENTRY_COL_COL), "3");
  // item takes zero-based indices, so item(22, ENTRY_ROW_COL - 1) is the same cell as cell(23,
  // ENTRY_ROW_COL); the position cells cannot be edited but stay enabled.
  EXPECT_FALSE(table().item(22, ENTRY_ROW_COL - 1)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(table().item(22, ENTRY_COL_COL - 1)->flags() & Qt::ItemIsEnabled);
}

TEST_F(CustomButtonsTest, SizeRowsAndColumnsTakeEffectAtOnce) {
  form();
  // The spin edits act on the grid at once; no Update press is needed, unlike for captions and the
  // title.
  spin("CustWidthSpinEdit").setValue(120);
  spin("CustHeightSpinEdit").setValue(45);
  EXPECT_EQ(grid().columnWidth(0), 120);
  EXPECT_EQ(grid().rowHeight(0), 45);
  spin("CustRowsSpinEdit").setValue(3);
  spin("CustColsSpinEdit").setValue(4);
  EXPECT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(grid().columnCount(), 4);
  // Three rows of four buttons give 3 * 4 = 12 table entries.
  EXPECT_EQ(table().data_rows(), 12);
  spin("CustRowsSpinEdit").setValue(5);
  EXPECT_EQ(grid().rowCount(), 5);
  EXPECT_EQ(grid().rowHeight(4), 45); // new rows take the button size
}

TEST_F(CustomButtonsTest, AChangeOfColumnsRenumbersTheTableAndMovesCaptions) {
  form();
  set_entry(4, "D", "mute ch 4");
  press("CustUpdateBtn");
  EXPECT_EQ(grid().caption(0, 3), "D");
  spin("CustColsSpinEdit").setValue(3);
  // With 3 columns, entry 4 is row (3/3)+1 = 2 and column (3%3)+1 = 1.
  EXPECT_EQ(table().cell(4, ENTRY_ROW_COL), "2"); // entry 4 is now row 2, column 1
  EXPECT_EQ(table().cell(4, ENTRY_COL_COL), "1");
  EXPECT_EQ(table().cell(4, ENTRY_CAPTION_COL), "D");
  press("CustUpdateBtn");
  // Captions reach the grid only on Update, and entry 4 now lands at zero-based grid row 1, column
  // 0.
  EXPECT_EQ(grid().caption(1, 0), "D");
  child<QLineEdit>("CustBtnTitleEdit")->setText("Act Two");
  EXPECT_EQ(child<QLabel>("CustBtnTitleLabel")->text(), "Custom Buttons"); // until Update
  press("CustUpdateBtn");
  EXPECT_EQ(child<QLabel>("CustBtnTitleLabel")->text(), "Act Two");
}

TEST_F(CustomButtonsTest, SaveWritesTheDefaultsAndAnEmptyTable) {
  form();
  // The header holds version, quoted title, width, height, rows, columns and the advance flag;
  // each of the 10 * 10 = 100 entries follows as a quoted caption and a quoted command.
  std::string expected = "#1.1# \"Custom Buttons\" 80 30 10 10 0\n";
  for (int k = 0; k < 100; ++k) expected += "\"\" \"\"\n";
  EXPECT_EQ(saved_layout("Default.cbl"), expected);
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].selected_filter, "Custom Button Layout (*.cbl)");
  EXPECT_EQ(dialogs.requests[0].default_suffix, "cbl");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CustomButtonsTest, ALoadedLayoutGivesTheSameControlsTableAndButtons) {
  std::string text = "#1.1# \"Show Night\" 95 40 2 3 1\n";
  const char* entries[] = {"\"Mute\" \"/ch/##/mix/on ,i 0 1-8\"", "\"\" \"\"", "\"Vox\" \"set ch 1 name 'Lead Vox' on\"",
                           "\"Go\" \"launch tid 3\"", "\"\" \"\"", "\"End\" \"mute bus 2\""};
  for (const char* e : entries) text += std::string(e) + "\n";
  write("Show.cbl", text);
  form();
  dialogs.open_answers.push_back({qstr(path("Show.cbl"))});
  press("CustLoadBtn");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(child<QLineEdit>("CustBtnTitleEdit")->text(), "Show Night");
  EXPECT_EQ(spin("CustWidthSpinEdit").value(), 95);
  EXPECT_EQ(spin("CustHeightSpinEdit").value(), 40);
  EXPECT_EQ(spin("CustRowsSpinEdit").value(), 2);
  EXPECT_EQ(spin("CustColsSpinEdit").value(), 3);
  EXPECT_TRUE(child<QCheckBox>("AdvBtnCheckBox")->isChecked());
  // The header's 2 rows times 3 columns give the six entry lines the file holds, blank entries
  // included.
  ASSERT_EQ(table().data_rows(), 6);
  EXPECT_EQ(table().cell(3, ENTRY_COMMAND_COL), "set ch 1 name 'Lead Vox' on");
  EXPECT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(grid().caption(1, 0), "Go"); // Load shows the captions
  EXPECT_EQ(grid().columnWidth(2), 95);
  EXPECT_EQ(child<QLabel>("CustBtnTitleLabel")->text(), "Show Night");
  // Saving straight after the load has to give back the loaded text exactly, so every field takes
  // the round trip.
  EXPECT_EQ(saved_layout("Again.cbl"), text);
}

TEST_F(CustomButtonsTest, TheSpinEditsClampWhatAFileGivesAndOlderFilesHaveFiveColumns) {
  struct Case {
    const char* header;
    int width, height, rows, cols;
    bool advance;
  };
  // Values beyond the spin ranges are clamped: 300 to 200, 5 to 20, 150 to 100, 12 to 10, and -4
  // and 0 to 1; a #1.0# header has one number fewer, and the test expects five columns from it.
  const Case cases[] = {
      {"#1.1# \"T\" 300 5 150 12 0", 200, 20, 100, 10, false},
      {"#1.1# \"T\" 80 30 -4 0 1", 80, 30, 1, 1, true},
      {"#1.0# \"T\" 80 30 4 1", 80, 30, 4, 5, true},
  };
  form();
  // All cases load into the same window in turn, so each load has to replace what the last one
  // set.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    write("Clamp.cbl", std::string(c.header) + "\n");
    ASSERT_TRUE(child<CustomSetupPage>("CustomSetupTabSheet")->LOADCUSTOMBUTTONSLIST(path("Clamp.cbl")));
    EXPECT_EQ(spin("CustWidthSpinEdit").value(), c.width);
    EXPECT_EQ(spin("CustHeightSpinEdit").value(), c.height);
    EXPECT_EQ(spin("CustRowsSpinEdit").value(), c.rows);
    EXPECT_EQ(spin("CustColsSpinEdit").value(), c.cols);
    EXPECT_EQ(child<QCheckBox>("AdvBtnCheckBox")->isChecked(), c.advance);
    EXPECT_EQ(grid().rowCount(), c.rows);
    EXPECT_EQ(grid().columnCount(), c.cols);
    EXPECT_EQ(table().data_rows(), c.rows * c.cols);
  }
}

TEST_F(CustomButtonsTest, ABadHeaderWordRefusesTheWholeFile) {
  form();
  set_entry(1, "Keep", "mute ch 1");
  // The rows word "x" is not an integer, so nothing of the file is taken: the title, spins and the
  // entry set before keep their values.
  write("Bad.cbl", "#1.1# \"Other\" 90 30 x 4 1\n\"New\" \"mute ch 9\"\n");
  dialogs.open_answers.push_back({qstr(path("Bad.cbl"))});
  press("CustLoadBtn");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0],
            "Custom button layout " + path("Bad.cbl") + " cannot be loaded: the rows \"x\" is not an integer");
  EXPECT_EQ(child<QLineEdit>("CustBtnTitleEdit")->text(), "Custom Buttons");
  EXPECT_EQ(spin("CustWidthSpinEdit").value(), 80);
  EXPECT_EQ(spin("CustColsSpinEdit").value(), 10);
  EXPECT_EQ(table().cell(1, ENTRY_CAPTION_COL), "Keep");
}

TEST_F(CustomButtonsTest, EntryLinesBeyondTheButtonsAreIgnoredWithOneMessage) {
  form();
  // One row of two buttons holds two entries, so three of the five entry lines are surplus; the
  // trailing blank lines are not counted among them.
  write("Long.cbl", "#1.1# \"T\" 80 30 1 2 0\n\"a\" \"1\"\n\"b\" \"2\"\n\"c\" \"3\"\n\"d\" \"4\"\n\"e\" \"5\"\n\n\n");
  ASSERT_TRUE(child<CustomSetupPage>("CustomSetupTabSheet")->LOADCUSTOMBUTTONSLIST(path("Long.cbl")));
  ASSERT_EQ(table().data_rows(), 2);
  EXPECT_EQ(table().cell(2, ENTRY_CAPTION_COL), "b");
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Custom button layout " + path("Long.cbl") +
                                                       ": 3 entry lines beyond its 2 buttons were ignored"});
}

TEST_F(CustomButtonsTest, SaveRefusesADoubleQuoteAndWritesNothing) {
  form();
  // Entry 12 of a 10-column grid is row 2, column 2, as the message states.
  set_entry(12, "Say \"hi\"", "mute ch 1");
  press("CustSaveBtn");
  // The quote check runs before the file dialog, so a refused save asks for no name at all.
  EXPECT_TRUE(dialogs.requests.empty()); // not even asked for a name
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"The caption of entry 12 (row 2, column 2) holds a double "
                                                       "quote, which a layout file cannot store; nothing was saved"});
}

TEST_F(CustomButtonsTest, FunctionKeysRunTheirEntries) {
  struct Case {
    int rows, cols;
    int key;
    Qt::KeyboardModifiers modifiers;
    int entry; // 0: nothing runs
  };
  // The expected entries fit this rule: F1 to F5 pick columns 0 to 4 of a modifier's first grid
  // row, F6 to F9 and F11 the same columns of its second row, with row pairs none 0-1, Shift 2-3,
  // Ctrl 4-5, Alt 6-7, Shift+Ctrl 8-9, Shift+Alt 10-11, Ctrl+Alt 12-13 and all three as none;
  // entry = row * columns + column + 1, so Ctrl+Alt F3 is 12 * 10 + 2 + 1 = 123.
  const Case cases[] = {
      {10, 10, Qt::Key_F1, Qt::NoModifier, 1},
      {10, 10, Qt::Key_F6, Qt::ShiftModifier, 31}, // grid row 3, column 0
      {10, 10, Qt::Key_F11, Qt::ControlModifier, 55},
      {10, 10, Qt::Key_F9, Qt::AltModifier, 74},
      {10, 10, Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier, 82},
      {10, 10, Qt::Key_F3, Qt::ControlModifier | Qt::AltModifier, 0}, // entry 123 is past the last button
      {10, 10, Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier, 0},   // entry 101 likewise
      {10, 10, Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 1}, // counts as none
      {10, 10, Qt::Key_F10, Qt::NoModifier, 0},
      {10, 10, Qt::Key_F12, Qt::NoModifier, 0},
      {10, 3, Qt::Key_F5, Qt::NoModifier, 5},    // grid row 1, column 1: into the next row
      {10, 3, Qt::Key_F11, Qt::NoModifier, 8},
      {100, 10, Qt::Key_F3, Qt::ControlModifier | Qt::AltModifier, 123},
  };
  form();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cols << " columns, key F" << (c.key - Qt::Key_F1 + 1) << " with "
                                    << c.modifiers.toInt());
    spin("CustRowsSpinEdit").setValue(c.rows);
    spin("CustColsSpinEdit").setValue(c.cols);
    // The commands are numbered after the resize, since the table was rebuilt to the new size.
    number_the_commands();
    // Cleared per case, so only this key's run is compared.
    interpreter_lines().clear();
    QTest::keyClick(&grid(), static_cast<Qt::Key>(c.key), c.modifiers);
    EXPECT_EQ(interpreter_lines(),
              c.entry ? std::vector<std::string>{"entry " + std::to_string(c.entry)} : std::vector<std::string>{});
  }
}

TEST_F(CustomButtonsTest, ClickEnterAndSpaceRunAButton) {
  show_custom_tab();
  number_the_commands();
  click(2, 4);
  // Grid row 2, column 4 of ten columns is entry 2 * 10 + 4 + 1 = 25, and the click also moves the
  // selection there.
  EXPECT_EQ(interpreter_lines(), std::vector<std::string>{"entry 25"});
  EXPECT_EQ(selected(), std::pair(2, 4));
  grid().setCurrentCell(0, 1);
  QTest::keyClick(&grid(), Qt::Key_Return);
  QTest::keyClick(&grid(), Qt::Key_Space);
  // Return and Space each run the current cell (0, 1), entry 2, once.
  EXPECT_EQ(interpreter_lines(), (std::vector<std::string>{"entry 25", "entry 2", "entry 2"}));
}

TEST_F(CustomButtonsTest, TheCustomTabGivesTheGridTheFocus) {
  show_custom_tab();
  // The window is made active so that QApplication::focusWidget reports the focus inside it.
  QApplication::setActiveWindow(&form());
  tabs().setCurrentIndex(3);
  child<QWidget>("IPEdit")->setFocus(); // outside the pages: switching tabs leaves it there
  ASSERT_NE(QApplication::focusWidget(), &grid());
  tabs().setCurrentWidget(&page());
  EXPECT_EQ(QApplication::focusWidget(), &grid());
}

TEST_F(CustomButtonsTest, SingleQuotesNextToSpacesBecomeDoubleQuotes) {
  form();
  set_entry(1, "Vox", "set ch 1 name 'Lead Vox' on");
  set_entry(2, "End", "set ch 1 name 'Lead Vox'");
  set_entry(3, "Word", "set ch 1 name don't stop");
  // RUNCUSTOMBUTTON takes the column first, so (c, 0) runs entries 1 to 3 of the top row.
  for (int c = 0; c < 3; ++c) page().RUNCUSTOMBUTTON(c, 0);
  // A single quote is swapped only where a space sits next to it: both quotes round 'Lead Vox'
  // followed by " on", only the opening one when the line ends after it, and none inside "don't".
  EXPECT_EQ(interpreter_lines(), (std::vector<std::string>{"set ch 1 name \"Lead Vox\" on",
                                                           "set ch 1 name \"Lead Vox'", // the end stays
                                                           "set ch 1 name don't stop"}));
}

TEST_F(CustomButtonsTest, ANumberedLaunchNamesTheTidbitListsFile) {
  form();
  child<StringGrid>("TidbitsStringGrid")->set_cell(3, 3, qstr(path("Intro.tid")));
  set_entry(1, "Go", "launch tid 3");
  set_entry(2, "Far", "launch tid 99");
  set_entry(3, "Zero", "Launch Tid 0 now");
  set_entry(4, "Name", "launch tid intro");
  for (int c = 0; c < 4; ++c) page().RUNCUSTOMBUTTON(c, 0);
  // Only a number naming a filled row of the tidbit lists grid becomes that row's quoted path; 99,
  // 0 and a word pass through as written.
  EXPECT_EQ(interpreter_lines(), (std::vector<std::string>{"launch tid \"" + path("Intro.tid") + "\"",
                                                           "launch tid 99", // no such row: as written
                                                           "Launch Tid 0 now", "launch tid intro"}));
}

TEST_F(CustomButtonsTest, AnOscButtonSendsItsRangeToTheConsole) {
  form();
  ConsoleFixture console(FakeConsole::Family::X32);
  console.console.set_echo(true);
  set_entry(1, "Mute", "/ch/##/mix/on ,i 0 1-3");
  page().RUNCUSTOMBUTTON(0, 0);
  // The ## is filled with each channel of the range 1-3 as two digits, and the message goes
  // straight to the console, never through the interpreter.
  EXPECT_EQ(console.written(), (std::vector<std::string>{"/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 0", "/ch/03/mix/on ,i 0"}));
  EXPECT_TRUE(interpreter_lines().empty());
}

TEST_F(CustomButtonsTest, AButtonCommandGoesThroughTheInterpreterToTheConsole) {
  form();
  // The real interpreter replaces the recorder here, so "mute ch 3" is turned into an OSC message.
  window_state.tidbit_runner = &RUNTIDBITCMD;
  ConsoleFixture console(FakeConsole::Family::X32);
  console.console.set_echo(true);
  set_entry(1, "Mute", "mute ch 3");
  page().RUNCUSTOMBUTTON(0, 0);
  EXPECT_EQ(console.written(), std::vector<std::string>{"/ch/03/mix/on ,i 0"});
}

TEST_F(CustomButtonsTest, AConversionErrorOfAButtonIsReported) {
  show_custom_tab();
  window_state.tidbit_runner = &RUNTIDBITCMD;
  set_entry(1, "Wait", "pause x");
  click(0, 0);
  grid().setCurrentCell(0, 0);
  QTest::keyClick(&grid(), Qt::Key_F1);
  // The click and F1 both run entry 1, and each run reports the conversion error once, hence two
  // identical messages.
  EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"\"x\" is an invalid integer", "\"x\" is an invalid integer"}));
}

TEST_F(CustomButtonsTest, AdvanceMovesToTheNextCaptionedButton) {
  form();
  spin("CustRowsSpinEdit").setValue(2);
  spin("CustColsSpinEdit").setValue(4);
  child<QCheckBox>("AdvBtnCheckBox")->setChecked(true);
  set_entry(1, "A", "a");
  set_entry(3, "C", "c"); // entry 2 has no caption and is skipped
  set_entry(8, "H", "h");
  // Update copies the captions into the grid before the advance steps are taken.
  press("CustUpdateBtn");
  struct Step {
    int row, col;
    std::pair<int, int> then;
  };
  // The steps fit this: the selection moves right to the next captioned button in its row, else to
  // the first cell of the next row, and stays put on the grid's last cell.
  for (const Step& s : {Step{0, 0, {0, 2}}, Step{0, 2, {1, 0}}, Step{1, 0, {1, 3}}, Step{1, 3, {1, 3}}}) {
    SCOPED_TRACE(testing::Message() << "button " << s.row << "," << s.col);
    grid().setCurrentCell(s.row, s.col);
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(selected(), s.then);
  }
  // A key runs a button away from the selection: the selection moves on from it.
  grid().setCurrentCell(1, 3);
  // F1 runs entry 1 at (0, 0), so the selection moves on from there to (0, 2), not from (1, 3).
  QTest::keyClick(&grid(), Qt::Key_F1);
  EXPECT_EQ(selected(), std::pair(0, 2));
}

} // namespace
} // namespace cuebench::test
