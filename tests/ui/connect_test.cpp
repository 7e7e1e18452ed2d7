// The connect button, the send switch and the idle hook against the fake console.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

#include "link/appvars.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"
#include "support/fake_console.h"
#include "ui/led.h"
#include "ui/radio_group.h"
#include "window_fixture.h"

namespace cuebench::test {
namespace {

// The two LED colours expect_state compares both LEDs against; each check expects red or green,
// nothing between.
const QColor RED(255, 0, 0);
const QColor GREEN(0, 255, 0);

// Every test here builds the window through this fixture and reads the link through the shared
// globals (UDPCONNECTED, SENDOSC, LUDP) as well as through the widgets.
class Connect : public WindowTest {
protected:
  // Points the window at the fake console before anything can be sent.
  TForm1& window_for(const FakeConsole& console, bool search = false) {
    // form() builds the window first, so the edits below exist when child looks them up.
    TForm1& f = form();
    child<QLineEdit>("IPEdit")->setText("127.0.0.1");
    // The port comes from the fake console, so the connect query reaches it on the loopback
    // address.
    child<QLineEdit>("PortEdit")->setText(qstr(console.port_text()));
    child<QCheckBox>("SearchCheckBox")->setChecked(search);
    return f;
  }
  QPushButton* connect_button() { return child<QPushButton>("ConnectBtn"); }
  // Both connect buttons and both LEDs are checked together, so a state change that updates only
  // one pair fails here.
  void expect_state(bool connected, bool send, const char* button, const QColor& led) {
    // Called for its side effect of building the window, for tests that check state before
    // touching any widget.
    form();
    EXPECT_EQ(UDPCONNECTED, connected);
    EXPECT_EQ(SENDOSC, send);
    EXPECT_EQ(child<QPushButton>("ConnectBtn")->text(), button);
    EXPECT_EQ(child<QPushButton>("Connect2Btn")->text(), button);
    EXPECT_EQ(child<Led>("ConnectLED")->color(), led);
    EXPECT_EQ(child<Led>("Connect2LED")->color(), led);
  }
  // Matches a whole log line only; a line that merely starts with the text does not count.
  bool logged(const std::string& line) {
    const auto lines = log_lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static void click(QPushButton* b) { b->click(); }
};

TEST_F(Connect, ConnectingLogsTheQueryThenConnectedAndTurnsTheLedGreen) {
  FakeConsole console(FakeConsole::Family::XAir, "XR18", "1.17");
  window_for(console);
  click(connect_button());
  const auto lines = log_lines();
  const auto sent = std::find(lines.begin(), lines.end(), "Sent: /info");
  const auto connected = std::find(lines.begin(), lines.end(), "Connected");
  ASSERT_NE(sent, lines.end());
  ASSERT_NE(connected, lines.end());
  // Comparing the two iterators checks order: the query must be logged before the connection is
  // reported.
  EXPECT_LT(sent, connected);
  expect_state(true, true, "Disconnect", GREEN);
  EXPECT_EQ(MIXERSTR, "XR18");
  // Firmware 1.17 gives -12 here, while the 1.09 test below expects -24.
  EXPECT_EQ(AMMIN, -12);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_FALSE(console.packets().empty());
  EXPECT_EQ(console.packets().front().address, "/info");

  // A second click on the same button takes the disconnect path.
  click(connect_button());
  expect_state(false, true, "Connect", RED);
  EXPECT_EQ(log_lines().back(), "Disonnected");
}

TEST_F(Connect, FirmwareOneNineGivesTheLowerAutomixMinimum) {
  FakeConsole console(FakeConsole::Family::XAir, "XR18", "1.09");
  window_for(console);
  click(connect_button());
  EXPECT_EQ(VERSTR, "1.09");
  EXPECT_EQ(AMMIN, -24);
}

TEST_F(Connect, SearchPutsTheAnsweringConsolesAddressIntoTheEdit) {
  FakeConsole console(FakeConsole::Family::XAir, "XR18", "1.17");
  window_for(console, /*search=*/true);
  click(connect_button());
  expect_state(true, true, "Disconnect", GREEN);
  EXPECT_EQ(child<QLineEdit>("IPEdit")->text(), "127.0.0.1");
  EXPECT_TRUE(logged("Connected"));
}

TEST_F(Connect, ASilentConsoleGivesCouldNotConnectInTheLogAndABox) {
  FakeConsole console(FakeConsole::Family::XAir, "XR18", "1.17");
  console.set_silent(true);
  window_for(console);
  click(connect_button());
  // With no reply the connect attempt ends in failure, reported both as the last log line and as
  // exactly one message box.
  EXPECT_EQ(log_lines().back(), "Could not connect");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "Could not connect");
  expect_state(false, true, "Connect", RED);
}

TEST_F(Connect, APortThatIsNoNumberIsReportedAndNothingEscapes) {
  form();
  child<QLineEdit>("IPEdit")->setText("127.0.0.1");
  child<QLineEdit>("PortEdit")->setText("abc");
  child<QCheckBox>("SearchCheckBox")->setChecked(false);
  click(connect_button());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // A port that does not parse reaches the user as one conversion message box, and the link stays
  // down.
  EXPECT_EQ(dialogs.messages[0], "\"abc\" is an invalid integer");
  expect_state(false, true, "Connect", RED);
}

TEST_F(Connect, TheSendSwitchMovesThroughTheFourLinkStates) {
  FakeConsole console(FakeConsole::Family::X32, "X32", "4.06");
  window_for(console);
  auto* send = child<QCheckBox>("SendToOscCheckBox");
  expect_state(false, true, "Connect", RED); // Disconnected

  send->setChecked(false);
  // In the Offline state UDPCONNECTED is true while SENDOSC is false, yet the button still reads
  // Connect and the LED stays red.
  expect_state(true, false, "Connect", RED); // Offline

  click(connect_button()); // the disconnect path
  expect_state(false, false, "Connect", RED); // Off and disconnected
  EXPECT_EQ(log_lines().back(), "Disonnected");

  // With sending off, a connect attempt logs failure without putting any packet on the wire.
  click(connect_button()); // nothing is sent
  expect_state(false, false, "Connect", RED);
  EXPECT_EQ(log_lines().back(), "Could not connect");
  EXPECT_TRUE(console.packets().empty());

  send->setChecked(true);
  expect_state(false, true, "Connect", RED); // Disconnected

  click(connect_button());
  expect_state(true, true, "Disconnect", GREEN); // Connected

  send->setChecked(false);
  expect_state(true, false, "Connect", RED); // Offline
  EXPECT_EQ(log_lines().back(), "Disonnected");
  // Turning sending off while connected closes the socket even though UDPCONNECTED stays true.
  EXPECT_FALSE(LUDP->connected());

  send->setChecked(true);
  expect_state(false, true, "Connect", RED);
}

TEST_F(Connect, StoredSendingOffStartsOffline) {
  // The stored setting is read when the window is built, so it has to be written before form().
  settings.set("Details", "SendToOsc", "0");
  form();
  expect_state(true, false, "Connect", RED);
  EXPECT_FALSE(child<QCheckBox>("SendToOscCheckBox")->isChecked());
}

TEST_F(Connect, TheIdleHookShowsADatagramThatArrivesUnasked) {
  FakeConsole console(FakeConsole::Family::XAir, "XR18", "1.17");
  window_for(console);
  click(connect_button());
  ASSERT_TRUE(UDPCONNECTED);
  console.send_to_client(osc_bytes("/ch/01/mix/fader", {arg_f(0.75f)}));
  // The datagram answers no query, so only the idle hook can log it; run_loop_until pumps the
  // event loop until the line, with its trailing space, shows up.
  EXPECT_TRUE(run_loop_until([&] { return logged("Recd: /ch/01/mix/fader ,f "); }));
  EXPECT_EQ(child<QLabel>("RetCmdText")->text(), "/ch/01/mix/fader");
  EXPECT_EQ(child<QLabel>("RetTypeText")->text(), ",f");
}

TEST_F(Connect, TheReceiveFormatAndTheChatEchoComeFromTheWindow) {
  FakeConsole console(FakeConsole::Family::XAir, "XR18", "1.17");
  window_for(console);
  // Index 2 of the receive-format group selects hex, so the logged reply starts with the query's
  // bytes in hex.
  child<RadioGroup>("RecFmtRadioGroup")->set_item_index(2); // Hex
  tabs().setCurrentIndex(4);                                 // Chat
  // Index 4 is the Chat tab; the connect reply is expected to clear CHATMODE and fill InMemo.
  ASSERT_TRUE(CHATMODE);
  click(connect_button());
  ASSERT_TRUE(UDPCONNECTED);
  const auto lines = log_lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Recd: 2F 69 6E 66 6F", 0) == 0; }));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Value: ", 0) == 0; }));
  EXPECT_EQ(child<QPlainTextEdit>("InMemo")->toPlainText().left(19), "Value returned is: ");
  EXPECT_FALSE(CHATMODE);
}

// A socket error the link cannot recover from (the system refuses a new socket) must
// show: the LEDs turn red and the log says the link was lost.
TEST_F(Connect, ALostLinkTurnsTheLedsRedAndSaysSo) {
  FakeConsole console(FakeConsole::Family::XAir, "XR18", "1.17");
  window_for(console);
  click(connect_button());
  expect_state(true, true, "Disconnect", GREEN);
  // may_bind returning false makes the link unable to get a new socket once the oversized send
  // fails.
  LUDP->may_bind = [] { return false; };
  EXPECT_FALSE(LUDP->SendMessage(std::string(65508, 'x'))); // more than one datagram holds
  expect_state(false, true, "Connect", RED);
  EXPECT_EQ(log_lines().back(), "Error: The link to the console was lost");
  // The hook is cleared before the reconnect, which the test expects to succeed.
  LUDP->may_bind = nullptr;
  click(connect_button()); // connects again
  expect_state(true, true, "Disconnect", GREEN);
}

TEST_F(Connect, ClosingWhileConnectedDisconnects) {
  FakeConsole console(FakeConsole::Family::XAir, "XR18", "1.17");
  TForm1& f = window_for(console);
  click(connect_button());
  ASSERT_TRUE(UDPCONNECTED);
  // Closing the window is expected to drop both the flag and the socket.
  f.close();
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_FALSE(LUDP->connected());
}

} // namespace
} // namespace cuebench::test
