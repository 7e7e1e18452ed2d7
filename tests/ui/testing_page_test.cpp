// The Testing tab, driven headless: the value types, Send against the fake console or
// a recording interpreter, Purge, To Tidbits, and the address box that the command
// list fills, kept right through every change of the list.
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "language/triggers.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/osctxrx.h"
#include "support/console_fixture.h"
#include "ui/pages/testing_page.h"
#include "ui/pages/tidbits_page.h"
#include "ui/radio_group.h"
#include "command_list_fixture.h"
#include "recording_interpreter.h"

namespace cuebench::test {
namespace {

using Lines = std::vector<std::string>;

// Item indexes in TypeRadioGroup: 0 is None, 1 to 3 are Integer, Float and String, and 9 is
// Multiple, matching the button order checked below.
constexpr int NONE = 0, INTEGER = 1, FLOAT = 2, STRING = 3, MULTIPLE = 9;

class TestingTest : public CommandListTest {
protected:
  void SetUp() override {
    CommandListTest::SetUp();
    // Cleared so each test sees only the interpreter lines it sends itself.
    interpreter_lines().clear();
  }
  TestingPage& page() { return *child<TestingPage>("TestingTabSheet"); }
  RadioGroup& types() { return *child<RadioGroup>("TypeRadioGroup"); }
  QLineEdit& type_edit() { return *child<QLineEdit>("TypeEdit"); }
  QLineEdit& value_edit() { return *child<QLineEdit>("ValueEdit"); }
  QLabel& value_label() { return *child<QLabel>("ValueLabel"); }
  QPushButton& button(const char* name) { return *child<QPushButton>(name); }
  // A console of the family that the link talks to, connected as far as the window knows.
  ConsoleFixture& console(FakeConsole::Family family = FakeConsole::Family::X32, bool connected = true) {
    // Builds the window first, then a fresh console of the chosen family. The link state is set
    // directly, so no Connect click is needed, and passing false tests the disconnected path.
    form();
    fixture_.emplace(family);
    UDPCONNECTED = connected;
    return *fixture_;
  }
  // The address, the value type and the values, as the user sets them.
  void compose(const std::string& address, int type = NONE, const std::string& values = "") {
    // setEditText puts the address in the combo box even when the list does not hold it.
    command_box().setEditText(qstr(address));
    types().set_item_index(type);
    value_edit().setText(qstr(values));
  }
  void send() { button("TestSendBtn").click(); }
  // Picks an address from the drop-down.
  void pick(const std::string& address) {
    // findText gives -1 for an address not in the list; the assert fails the test before that
    // index is used.
    const int k = command_box().findText(qstr(address));
    ASSERT_GE(k, 0) << address;
    command_box().setCurrentIndex(k);
  }
  // Visibility is checked relative to the page, so it works without showing the window.
  bool edits_shown() { return type_edit().isVisibleTo(&page()) && value_edit().isVisibleTo(&page()); }
  std::string editor_text() { return ustr(child<QPlainTextEdit>("TidbitMemo")->toPlainText()); }

  // Empty until console() is called, so tests that need no console start none.
  std::optional<ConsoleFixture> fixture_;
};

TEST_F(TestingTest, EachValueTypePutsItsTypeTextAndLabel) {
  form();
  const QList<QRadioButton*> buttons = types().findChildren<QRadioButton*>();
  // Ten items with one radio button each, so buttons[k] is item k.
  ASSERT_EQ(types().count(), 10);
  ASSERT_EQ(buttons.size(), 10);
  EXPECT_EQ(types().item_index(), NONE);
  EXPECT_FALSE(edits_shown());
  const struct {
    const char* item;
    const char* type_text;
    const char* label;
  } cases[] = {
      {"Integer", ",i", "Value"}, {"Float", ",f", "Value"},    {"String", ",s", "Value"},
      {"Toggle", ",t", "Value"},  {"Percent", ",p", "Value"},  {"Db", ",d", "Value"},
      {"Linear", ",l", "Values"}, {"Bitmap", ",%", "Values"}, {"Multiple", ",si", "Values"},
  };
  for (int k = 1; k <= 9; ++k) {
    const auto& c = cases[k - 1];
    SCOPED_TRACE(c.item);
    EXPECT_EQ(buttons[k]->text(), c.item);
    buttons[k]->click();
    EXPECT_EQ(type_edit().text(), c.type_text);
    EXPECT_EQ(value_label().text(), c.label);
    EXPECT_TRUE(edits_shown());
  }
  // Fills the value and TYPESTR first, so picking None shows that it clears both and resets the
  // label.
  value_edit().setText("3");
  TYPESTR = "i";
  EXPECT_EQ(buttons[0]->text(), "None");
  buttons[0]->click();
  EXPECT_FALSE(edits_shown());
  EXPECT_TRUE(type_edit().text().isEmpty());
  EXPECT_TRUE(value_edit().text().isEmpty());
  EXPECT_TRUE(TYPESTR.empty());
  EXPECT_EQ(value_label().text(), "Value");
}

TEST_F(TestingTest, NoneSendsTheBareAddressAsAQuery) {
  ConsoleFixture& c = console(FakeConsole::Family::XAir);
  compose("/info");
  send();
  EXPECT_EQ(log_lines().front(), "Sent: /info");
  ASSERT_FALSE(c.console.packets().empty());
  const OscPacket p = c.console.packets().front();
  EXPECT_EQ(p.address, "/info");
  // None sends just the address, with no type tag and no arguments.
  EXPECT_TRUE(p.types.empty());
  EXPECT_TRUE(p.args.empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TestingTest, MultipleValuesFollowTheirTypeLetters) {
  ConsoleFixture& c = console();
  compose("/ch/01/config/name", MULTIPLE, "1 abc");
  send();
  EXPECT_EQ(log_lines().front(), "Sent: /ch/01/config/name ,si 1 abc");
  // Clears the first packet, so written() holds only the trimmed second send.
  c.console.clear();
  compose("/ch/01/config/name", MULTIPLE, "Vox 3  "); // the line is trimmed
  send();
  EXPECT_EQ(log_lines().back(), "Sent: /ch/01/config/name ,si Vox 3");
  EXPECT_EQ(c.written(), Lines{"/ch/01/config/name ,si Vox 3"});
}

TEST_F(TestingTest, AValueThatDoesNotMatchItsTypeIsNotSent) {
  ConsoleFixture& c = console();
  compose("/ch/01/mix/on", INTEGER, "x");
  send();
  EXPECT_EQ(dialogs.messages, Lines{"Value does not match the type"});
  // The line is still logged before the check fails, but no packet reaches the console within the
  // wait.
  EXPECT_EQ(log_lines(), Lines{"Sent: /ch/01/mix/on ,i x"});
  EXPECT_FALSE(c.console.wait_for(1, 200));
}

TEST_F(TestingTest, SendWhileDisconnectedSaysSoAndDoesNothing) {
  // With the link marked disconnected, Send only shows the message: nothing is logged or sent.
  ConsoleFixture& c = console(FakeConsole::Family::X32, /*connected=*/false);
  compose("/ch/01/mix/on", INTEGER, "1");
  send();
  EXPECT_EQ(dialogs.messages, Lines{"Could not connect"});
  EXPECT_TRUE(log_lines().empty());
  EXPECT_FALSE(c.console.wait_for(1, 200));
}

TEST_F(TestingTest, ACommandGoesToTheInterpreterAndItsMessagesWait) {
  console();
  // The recording interpreter runs command lines, so the test sees the line and the message it
  // leaves in MESSAGESSL.
  window_state.tidbit_runner = &record_line;
  compose("mute ch 3");
  send();
  EXPECT_EQ(interpreter_lines(), Lines{"mute ch 3"});
  EXPECT_EQ(log_lines(), Lines{"Sent: mute ch 3"});
  EXPECT_EQ(MESSAGESSL, Lines{"ran mute ch 3"}); // until a tidbit send or a chat line moves them
  // An empty address sends nothing.
  compose("");
  send();
  // The recorded count stays at one, so the empty address sent nothing.
  EXPECT_EQ(interpreter_lines().size(), 1u);
}

TEST_F(TestingTest, EnterInTheAddressOrValueBoxSends) {
  ConsoleFixture& c = console();
  // With echo on, written() lists each message the console receives.
  c.console.set_echo(true);
  compose("/ch/02/mix/on", INTEGER, "1");
  // The box has the focus and hands its keys to its line edit.
  QTest::keyClick(&command_box(), Qt::Key_Return);
  EXPECT_EQ(c.written().size(), 1u);
  QTest::keyClick(&value_edit(), Qt::Key_Enter);
  EXPECT_EQ(c.written(), (Lines{"/ch/02/mix/on ,i 1", "/ch/02/mix/on ,i 1"}));
  // Two sends, one from Return in the box and one from keypad Enter in the value edit.
  EXPECT_EQ(command_box().count(), 0); // Enter adds nothing to the list
}

TEST_F(TestingTest, DueTriggersRunBeforeTheLine) {
  ConsoleFixture& c = console();
  c.console.set_echo(true);
  TRIGGERARRAY[0].TIDBIT = "mute ch 5";
  // The trigger is due slightly in the past, so Send runs its tidbit first; "mute ch 5" is written
  // before the composed line.
  TRIGGERARRAY[0].NEXTTIME = Now() - 1.0 / 86400.0;
  compose("/ch/01/mix/on", INTEGER, "1");
  send();
  EXPECT_EQ(c.written(), (Lines{"/ch/05/mix/on ,i 0", "/ch/01/mix/on ,i 1"}));
}

TEST_F(TestingTest, AConversionErrorIsReported) {
  console();
  compose("pause x");
  send();
  // Text that cannot be read as an integer is reported through a dialog message.
  EXPECT_EQ(dialogs.messages, Lines{"\"x\" is an invalid integer"});
}

TEST_F(TestingTest, PurgeShowsWhatHasArrived) {
  ConsoleFixture& c = console(FakeConsole::Family::XAir);
  compose("/info");
  // Sending first gives the console a client address to answer to.
  send(); // the console now knows where to answer
  c.console.send_to_client(osc_bytes("/ch/01/mix/fader", {arg_f(0.5f)}));
  // Purge moves what has arrived into the log and shows its address in RetCmdText.
  button("PurgeBtn").click();
  EXPECT_EQ(log_lines().back(), "Recd: /ch/01/mix/fader ,f ");
  EXPECT_EQ(child<QLabel>("RetCmdText")->text(), "/ch/01/mix/fader");
}

TEST_F(TestingTest, ClearMemoEmptiesTheLog) {
  form();
  page().add_log_line("one");
  button("ClearEditBtn").click();
  EXPECT_TRUE(log_lines().empty());
}

TEST_F(TestingTest, ToTidbitsAddsALastLineToTheTidbitEditor) {
  form();
  auto& memo = *child<QPlainTextEdit>("TidbitMemo");
  compose("/ch/01/mix/on", INTEGER, "1");
  button("ToTidbitsBtn").click();
  EXPECT_EQ(editor_text(), "/ch/01/mix/on ,i 1");
  // Existing text ends in a newline, so the line is appended without a blank line between.
  memo.setPlainText("#1.10# \"T\"\nmute ch 1\n");
  button("ToTidbitsBtn").click();
  EXPECT_EQ(editor_text(), "#1.10# \"T\"\nmute ch 1\n/ch/01/mix/on ,i 1");
  compose("/info"); // not trimmed
  button("ToTidbitsBtn").click();
  // With type None the line is still the address plus two separators, untrimmed, and the editor is
  // marked modified.
  EXPECT_EQ(text_lines(editor_text()).back(), "/info  ");
  EXPECT_TRUE(child<TidbitsPage>("TidbitsTabSheet")->editor_modified());
  compose("");
  button("ToTidbitsBtn").click();
  // An empty composition adds nothing, so the editor keeps its 4 lines.
  EXPECT_EQ(text_lines(editor_text()).size(), 4u);
}

TEST_F(TestingTest, TheReceiveFormatEnablesToTidbits) {
  form();
  auto& formats = *child<RadioGroup>("RecFmtRadioGroup");
  QPushButton& to_tidbits = button("ToTidbitsBtn");
  EXPECT_TRUE(to_tidbits.isEnabled());
  const struct {
    int format;
    bool enabled;
  } steps[] = {{1, false}, {2, false}, {0, true}, {2, true}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.format);
    formats.set_item_index(s.format);
    EXPECT_EQ(to_tidbits.isEnabled(), s.enabled);
  }
}

TEST_F(TestingTest, AStoredTildeFormatStartsWithToTidbitsDisabled) {
  // A stored RecFormat of 1 disables the button from the start.
  settings.set("Details", "RecFormat", "1");
  form();
  EXPECT_FALSE(button("ToTidbitsBtn").isEnabled());
}

// The list has a header row, an address with no type or value, and a row of several type letters
// whose quoted value holds spaces.
const char* const LIST =
    "Command,Type,Value,Range,Description\n"
    "/ch/01/mix/fader,f,0.75,0..1,Fader\n"
    "/ch/01/mix/on,i,1,0..1,On\n"
    "/ch/01/config/name,s,Vox,,Name\n"
    "/info,,,,Identity\n"
    "/ch/01/eq/1,sfff,\"x 1 2 3\",,Band\n";

TEST_F(TestingTest, APickedAddressTakesItsRowsTypeAndValue) {
  form();
  load_list(LIST);
  EXPECT_EQ(items(), (Lines{"/ch/01/mix/fader", "/ch/01/mix/on", "/ch/01/config/name", "/info", "/ch/01/eq/1"}));
  const struct {
    const char* address;
    const char* type_text;
    const char* value;
    int item;
  } cases[] = {
      {"/ch/01/mix/fader", ",f", "0.75", FLOAT},
      {"/ch/01/mix/on", ",i", "1", INTEGER},
      {"/ch/01/config/name", ",s", "Vox", STRING},
      {"/ch/01/eq/1", ",sfff", "x 1 2 3", MULTIPLE}, // several letters stay as the row has them
      {"/info", "", "", NONE},
  };
  // A picked address puts ',' plus its row's type letters and its value into the edits. One letter
  // selects its radio item, several select Multiple, and none selects None and hides the edits.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    pick(c.address);
    EXPECT_EQ(type_edit().text(), c.type_text);
    EXPECT_EQ(value_edit().text(), c.value);
    EXPECT_EQ(types().item_index(), c.item);
    EXPECT_EQ(edits_shown(), c.item != NONE);
  }
}

TEST_F(TestingTest, StartUpShowsTheFirstEntry) {
  form();
  load_list(LIST);
  // Selects the first command and fills its type and value, as the start-up path does.
  page().select_first_command();
  EXPECT_EQ(command_box().currentText(), "/ch/01/mix/fader");
  EXPECT_EQ(type_edit().text(), ",f");
  EXPECT_EQ(value_edit().text(), "0.75");
}

TEST_F(TestingTest, TypingCompletesFromTheList) {
  // Shown and switched to the Testing tab so key clicks reach a visible, focused line edit.
  // Completing to "/ch/01/mix/on" also fills that row's type.
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  tabs().setCurrentWidget(&page());
  load_list(LIST);
  command_box().lineEdit()->clear();
  command_box().lineEdit()->setFocus();
  QTest::keyClicks(command_box().lineEdit(), "/ch/01/mix/o");
  EXPECT_EQ(command_box().currentText(), "/ch/01/mix/on");
  EXPECT_EQ(type_edit().text(), ",i");
}

// The box's items follow the table through every change, and a picked address is
// looked up in the row that holds it now, never by its old position.
TEST_F(TestingTest, TheAddressBoxFollowsEveryChangeOfTheTable) {
  form();
  // A list with only three columns still loads, in file order.
  load_list("Command,Type,Value\n/z,f,0.5\n/a,i,3\n");
  EXPECT_EQ(items(), (Lines{"/z", "/a"}));

  child<QPushButton>("SortBtn")->click();
  EXPECT_EQ(items(), (Lines{"/a", "/z"}));
  pick("/z");
  EXPECT_EQ(type_edit().text(), ",f");
  EXPECT_EQ(value_edit().text(), "0.5");

  // Inserts an empty row at 1, which pushes "/a" to row 2 and "/z" to row 3. The empty row adds no
  // box item.
  table().set_current_row(1);
  child<QPushButton>("InsCmdBtn")->click(); // an empty row first: no item for it
  EXPECT_EQ(items(), (Lines{"/a", "/z"}));
  pick("/a");
  EXPECT_EQ(type_edit().text(), ",i");
  EXPECT_EQ(value_edit().text(), "3");

  table().set_current_row(2); // "/a"
  // Deleting "/a" leaves the empty row 1 and "/z" at row 2.
  child<QPushButton>("DelCmdBtn")->click();
  EXPECT_EQ(items(), (Lines{"/z"}));

  // A typed row and an edited cell arrive once the event loop comes round.
  table().append_row();
  // Row 3 gets a command, type and value in columns 1 to 3. Column 3 of row 2 is the value of
  // "/z".
  table().set_cell(3, 1, "/new");
  table().set_cell(3, 2, "s");
  table().set_cell(3, 3, "hi");
  table().set_cell(2, 3, "0.25");
  // These edits reach the box only once pending events run.
  QCoreApplication::processEvents();
  EXPECT_EQ(items(), (Lines{"/z", "/new"}));
  pick("/new");
  EXPECT_EQ(type_edit().text(), ",s");
  EXPECT_EQ(value_edit().text(), "hi");
  pick("/z");
  EXPECT_EQ(value_edit().text(), "0.25");

  // Moves "/new" above the empty row, so the box order becomes "/new", "/z".
  table().move_row(3, 1); // as a drag does
  QCoreApplication::processEvents();
  EXPECT_EQ(items(), (Lines{"/new", "/z"}));
  pick("/z");
  EXPECT_EQ(type_edit().text(), ",f");
  // What the box shows stays while its list changes.
  command_box().setEditText("/typed");
  // Renaming row 1 rebuilds the items, but the typed text in the box is kept.
  table().set_cell(1, 1, "/newer");
  QCoreApplication::processEvents();
  EXPECT_EQ(command_box().currentText(), "/typed");
}

} // namespace
} // namespace cuebench::test
