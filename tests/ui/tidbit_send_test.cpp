// The tidbit send: the lines only the window resolves (template stores, numbered
// launches, moves in the list), the write of the resolved tidbit, the run and its
// messages in the log; and the pop-up with its keys, captions and layout.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"
#include "support/fake_console.h"
#include "ui/message_log.h"
#include "ui/pages/testing_page.h"
#include "ui/popup_form.h"
#include "tidbits_fixture.h"

namespace cuebench::test {
namespace {

// Each test builds a list with fill and tidbit, selects a row and sends, then reads the result
// from the editor, the tidbit files, the log and the recorded dialog messages.
class TidbitSend : public TidbitsTest {
protected:
  // Offline: the window runs every tidbit, nothing leaves the program.
  void SetUp() override {
    // The base setup runs first, and then SendToOsc is set to 0, so every TidbitSend test and
    // every Popup test runs offline.
    TidbitsTest::SetUp();
    settings.set("Details", "SendToOsc", "0");
  }
  // Presses "->X-Air" the way a user does, so the whole send path runs, pop-up included when
  // PushBtnCheckBox is checked.
  void send() { child<QToolButton>("ToXairToolButton")->click(); }
  // Matches whole log lines only, so a line that merely contains the text does not count.
  bool logged(const std::string& line) {
    const auto lines = log_lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  std::vector<std::string> editor_lines() { return text_lines(editor_text()); }
};

// Only "launch tid N" with N naming a filled row is rewritten to that row's file. "tidbit", row 0,
// a non-number and a missing "tid" each leave their line as written, and row 2 has no file.
TEST_F(TidbitSend, ANumberedLaunchBecomesTheRowsFile) {
  const std::string three = tidbit("three.tid", "#1.10# \"Three\"\n/ch/03/mix/on ,i 1\n");
  const std::string one = tidbit(
      "one.tid", "#1.10# \"One\"\nlaunch tid 3\nlaunch tidbit 99\nlaunch tid 0\nlaunch tid x\nlaunch 3\n");
  fill(1, "One", one);
  fill(2, "Two", "");
  fill(3, "Three", three);
  page().select_row(1);
  send();
  const std::vector<std::string> expected{"#1.10# \"One\"", "launch tid " + three, "launch tidbit 99", "launch tid 0",
                                          "launch tid x", "launch 3"};
  EXPECT_EQ(editor_lines(), expected);
  // The resolved text is written back into one.tid, not only shown in the editor.
  EXPECT_EQ(text_lines(read(one)), expected);
  // The only OSC line is in three.tid, so this log line shows that the launch ran row 3's tidbit.
  EXPECT_TRUE(logged("Sent: /ch/03/mix/on ,i 1"));
  EXPECT_TRUE(MESSAGESSL.empty()); // moved into the log
  // A successful send with the default settings shows exactly one message.
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Tidbit was sent"});
}

// The first line of plain.tid is the same launch as its second line. Only the second becomes row
// 2's file, so the first line is taken as the header and left alone.
TEST_F(TidbitSend, LineOneIsNeverResolved) {
  const std::string two = tidbit("two.tid", "/ch/02/mix/on ,i 1\n");
  const std::string plain = tidbit("plain.tid", "launch tid 2\nlaunch tid 2\n");
  fill(1, "", plain);
  fill(2, "", two);
  page().select_row(1);
  send();
  EXPECT_EQ(editor_lines(), (std::vector<std::string>{"launch tid 2", "launch tid " + two}));
}

// A bare name after "template" becomes APPPATH plus the name plus ".tem". A store that already
// names an existing file keeps it, and a store of another kind is untouched.
TEST_F(TidbitSend, ATemplateStoreNamesAFileInTheTemplateDirectory) {
  const std::string existing = tidbit("mine.tem", "");
  const std::string t = tidbit("t.tid", "#1.10# \"T\"\nstore 3 template mix1\nstore 4 temp " + existing + "\nstore 5 ch 1\n");
  fill(1, "", t);
  page().select_row(1);
  send();
  EXPECT_EQ(editor_lines(), (std::vector<std::string>{"#1.10# \"T\"", "store 3 template " + APPPATH + "mix1.tem",
                                                      "store 4 temp " + existing, "store 5 ch 1"}));
}

// The go line moves the selection before anything is sent. The run then takes row 2's tidbit, and
// row 1's own OSC line never goes out.
TEST_F(TidbitSend, GoTidMovesTheListAndSendsTheRowItReaches) {
  const std::string one = tidbit("one.tid", "#1.10# \"One\"\ngo tid next\n/ch/01/mix/on ,i 1\n");
  const std::string two = tidbit("two.tid", "#1.10# \"Two\"\n/ch/02/mix/on ,i 1\n");
  fill(1, "", one);
  fill(2, "", two);
  page().select_row(1);
  send();
  EXPECT_EQ(page().selected_row(), 2);
  EXPECT_EQ(editor_text(), "#1.10# \"Two\"\n/ch/02/mix/on ,i 1");
  EXPECT_TRUE(logged("Sent: /ch/02/mix/on ,i 1"));
  EXPECT_FALSE(logged("Sent: /ch/01/mix/on ,i 1"));
  EXPECT_EQ(read(one), "#1.10# \"One\"\ngo tid next\n/ch/01/mix/on ,i 1\n"); // the go line stays
}

TEST_F(TidbitSend, GoTidNextOnTheLastRowKeepsTheRow) {
  // With MinTb at 2, row 2 is the last row, so "next" has nowhere to go.
  settings.set("Details", "MinTb", "2");
  const std::string last = tidbit("last.tid", "#1.10# \"Last\"\ngo tid next\n/ch/02/mix/on ,i 1\n");
  fill(2, "", last);
  page().select_row(2);
  send();
  EXPECT_EQ(page().selected_row(), 2);
  EXPECT_TRUE(logged("Sent: /ch/02/mix/on ,i 1"));
  // First and previous go up; anything else keeps the row.
  const std::string first = tidbit("first.tid", "#1.10# \"First\"\n/ch/01/mix/on ,i 0\n");
  fill(1, "", first);
  // Rewrites the file on disk, which the editor only shows after a new selection.
  write("last.tid", "#1.10# \"Last\"\ngo tid prev\n");
  // Selecting row 1 and then row 2 makes row 2 a fresh selection, so the editor loads the
  // rewritten "go tid prev" tidbit.
  page().select_row(1);
  page().select_row(2);
  send();
  EXPECT_EQ(page().selected_row(), 1);
  EXPECT_TRUE(logged("Sent: /ch/01/mix/on ,i 0"));
}

// The typed line reaches the file with a trailing newline and is also what runs, so the save
// happens before the run.
TEST_F(TidbitSend, AnEditedTidbitIsWrittenBeforeItIsSent) {
  const std::string one = tidbit("one.tid", "#1.10# \"One\"\n/ch/01/mix/on ,i 1\n");
  fill(1, "", one);
  page().select_row(1);
  type("\n/ch/09/mix/on ,i 0");
  send();
  EXPECT_EQ(read(one), "#1.10# \"One\"\n/ch/01/mix/on ,i 1\n/ch/09/mix/on ,i 0\n");
  EXPECT_TRUE(logged("Sent: /ch/09/mix/on ,i 0"));
}

// path() only names gone.tid without writing it, so row 2 points at a missing file.
TEST_F(TidbitSend, TheSendNeverWritesIntoAFileTheTextDidNotComeFrom) {
  const std::string one = tidbit("one.tid", "#1.10# \"One\"\ngo tid next\n");
  const std::string gone = path("gone.tid");
  fill(1, "", one);
  fill(2, "Gone", gone);
  page().select_row(1);
  type("\n/ch/01/mix/on ,i 1");
  send();
  // The go line still moves the list to row 2. The missing file is reported in the log and is not
  // created from row 1's text.
  EXPECT_EQ(page().selected_row(), 2);
  EXPECT_FALSE(file_exists(gone));
  EXPECT_TRUE(logged("Error: Tidbit file " + gone + " does not exist"));
  EXPECT_EQ(read(one), "#1.10# \"One\"\ngo tid next\n/ch/01/mix/on ,i 1\n"); // saved as the selection left it
}

// Row 2's ",i x" gives a type error, and no "Tidbit was sent" appears. Row 1 later succeeds with
// DispPopupCheckBox off and still shows nothing. The message therefore needs both a good send and
// the box checked.
TEST_F(TidbitSend, TidbitWasSentOnlyWhenAskedForAndTrue) {
  const std::string good = tidbit("good.tid", "#1.10# \"G\"\n/ch/01/mix/on ,i 1\n");
  const std::string bad = tidbit("bad.tid", "#1.10# \"B\"\n/ch/01/mix/on ,i x\n");
  fill(1, "", good);
  fill(2, "", bad);
  page().select_row(2);
  send();
  EXPECT_TRUE(logged("Error: Value does not match the type"));
  EXPECT_TRUE(dialogs.messages.empty());
  child<QCheckBox>("DispPopupCheckBox")->setChecked(false);
  page().select_row(1);
  send();
  EXPECT_TRUE(logged("Sent: /ch/01/mix/on ,i 1"));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TidbitSend, AdvanceSelectsTheNextRowAfterTheSend) {
  const std::string one = tidbit("one.tid", "#1.10# \"One\"\n");
  const std::string two = tidbit("two.tid", "#1.10# \"Two\"\n");
  fill(1, "", one);
  fill(2, "", two);
  page().select_row(1);
  // Checking the box sets ADVTIDBIT, which the send reads to pick the next row afterwards.
  child<QCheckBox>("AdvTbCheckBox")->setChecked(true);
  send();
  EXPECT_TRUE(ADVTIDBIT);
  EXPECT_EQ(page().selected_row(), 2);
  EXPECT_EQ(editor_text(), "#1.10# \"Two\"");
}

using TidbitSendConnected = TidbitsTest;

// This fixture keeps the default SendToOsc, so sending is on with no connection. The click shows
// one message, leaves the typed line only in the editor, and logs nothing.
TEST_F(TidbitSendConnected, NotConnectedSendsNothing) {
  const std::string one = tidbit("one.tid", "#1.10# \"One\"\n/ch/01/mix/on ,i 1\n");
  fill(1, "", one);
  page().select_row(1);
  type("\nlaunch tid 1");
  child<QToolButton>("ToXairToolButton")->click();
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Could not connect"});
  EXPECT_EQ(read(one), "#1.10# \"One\"\n/ch/01/mix/on ,i 1\n");
  EXPECT_EQ(editor_text(), "#1.10# \"One\"\n/ch/01/mix/on ,i 1\nlaunch tid 1");
  EXPECT_TRUE(log_lines().empty());
}

TEST_F(TidbitSendConnected, TheTidbitReachesTheConsole) {
  FakeConsole console(FakeConsole::Family::XAir);
  // The window is built before the connection is made.
  form();
  DTIME = 0;
  LUDP->Connect("127.0.0.1", console.port());
  // Set alongside the connection, since the unset flag is what produces "Could not connect" above.
  UDPCONNECTED = true;
  // "mute ch 2" is expected to arrive as /ch/02/mix/on, ahead of the raw fader line, in tidbit
  // order.
  const std::string one = tidbit("one.tid", "#1.10# \"One\"\nmute ch 2\n/ch/01/mix/fader ,f 0.5\n");
  fill(1, "", one);
  page().select_row(1);
  child<QToolButton>("ToXairToolButton")->click();
  // An ASSERT here stops the test before writes() is read if two packets never arrive.
  ASSERT_TRUE(console.wait_for(2));
  std::vector<std::string> addresses;
  for (const OscPacket& p : console.writes()) addresses.push_back(p.address);
  EXPECT_EQ(addresses, (std::vector<std::string>{"/ch/02/mix/on", "/ch/01/mix/fader"}));
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Tidbit was sent"});
}

// A go line in the tidbit of a lower row: the list moves up, and what reaches the
// console is the tidbit of the row it moved to, not the one the send began on.
TEST_F(TidbitSendConnected, GoTidUpSendsTheRowItReaches) {
  // start is the row the send begins on, go is the line put in that row's tidbit, and reached is
  // the row expected afterwards.
  struct Case {
    int start;
    const char* go;
    int reached;
  } const cases[] = {
      {3, "go tid first", 1},
      {2, "go tid first", 1},
      {3, "go tid previous", 2},
  };
  FakeConsole console(FakeConsole::Family::XAir);
  form();
  DTIME = 0;
  LUDP->Connect("127.0.0.1", console.port());
  UDPCONNECTED = true;
  // Every case rewrites all three files, so only the start row carries a go line and earlier cases
  // leave nothing behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.go << " from row " << c.start);
    for (int r = 1; r <= 3; ++r) {
      const std::string n = std::to_string(r);
      // The go line sits right after the header, ahead of the row's own OSC line.
      const std::string go = r == c.start ? std::string(c.go) + "\n" : "";
      fill(r, "T" + n, tidbit("t" + n + ".tid", "#1.10# \"T" + n + "\"\n" + go + "/ch/0" + n + "/mix/on ,i 1\n"));
    }
    page().select_row(c.start);
    // Clears the packets of the previous case, so exactly one address must come from this send.
    console.clear();
    child<QToolButton>("ToXairToolButton")->click();
    EXPECT_EQ(page().selected_row(), c.reached);
    ASSERT_TRUE(console.wait_for(1)); // the console's own thread records what arrives
    std::vector<std::string> addresses;
    for (const OscPacket& p : console.writes()) addresses.push_back(p.address);
    EXPECT_EQ(addresses, std::vector<std::string>{"/ch/0" + std::to_string(c.reached) + "/mix/on"});
  }
}

TEST(MessageLog, TheLogKeepsItsNewestLines) {
  QPlainTextEdit log;
  keep_newest_lines(log);
  log.appendPlainText("before");
  for (int k = 0; k < LOG_LINES + 50; ++k) MESSAGESSL.push_back("line " + std::to_string(k));
  move_messages_into(log);
  EXPECT_TRUE(MESSAGESSL.empty());
  EXPECT_EQ(log.document()->blockCount(), LOG_LINES);
  const std::vector<std::string> lines = text_lines(ustr(log.toPlainText()));
  EXPECT_EQ(lines.front(), "line 50");
  EXPECT_EQ(lines.back(), "line " + std::to_string(LOG_LINES + 49));
  move_messages_into(log); // nothing to move adds nothing
  EXPECT_EQ(log.document()->blockCount(), LOG_LINES);
}

// The pop-up, worked from inside its modal run.
class Popup : public TidbitSend {
protected:
  // Every Popup test starts with T1 to T3 in rows 1 to 3, each setting its own channel, and with
  // row 1 selected.
  void SetUp() override {
    TidbitSend::SetUp();
    settings.set("Details", "MinTb", "4"); // rows 1 to 3 hold tidbits, row 4 is the last
    form();
    for (int r = 1; r <= 3; ++r) {
      const std::string n = std::to_string(r);
      fill(r, "T" + n, tidbit("t" + n + ".tid", "#1.10# \"T" + n + "\"\n/ch/0" + n + "/mix/on ,i 1\n"));
    }
    page().select_row(1);
    // With this box checked, the send opens the pop-up instead of sending at once.
    child<QCheckBox>("PushBtnCheckBox")->setChecked(true);
  }
  // Opens the pop-up with "->X-Air"; work runs while it is open.
  void open(const std::function<void(PUFORM&)>& work) {
    // Runs inside the dialog's modal run. A failed ASSERT here returns only from this lambda, so
    // work is skipped while open goes on.
    dialogs.on_modal = [&](QDialog& d) {
      auto* popup = qobject_cast<PUFORM*>(&d);
      ASSERT_NE(popup, nullptr);
      work(*popup);
    };
    send();
    // Each open must cause exactly one modal run, so a second open in one test first resets
    // modal_runs.
    EXPECT_EQ(dialogs.modal_runs, 1);
  }
  // Returns the previous label, the button and the next label, in screen order.
  static std::vector<std::string> captions(PUFORM& p) {
    return {ustr(p.findChild<QLabel*>("PUPREVLABEL")->text()), ustr(p.findChild<QPushButton*>("PUBUTTON")->text()),
            ustr(p.findChild<QLabel*>("PUNEXTLABEL")->text())};
  }
  static QPushButton* button(PUFORM& p) { return p.findChild<QPushButton*>("PUBUTTON"); }
};

// Row 1 has no row above it, so the upper label is empty. The font size from the spin box reaches
// both the button and the labels.
TEST_F(Popup, OpensWithTheSelectedTidbitBetweenItsNeighbours) {
  child<QSpinBox>("PopupFontSizeSpinEdit")->setValue(12);
  open([&](PUFORM& p) {
    EXPECT_EQ(p.windowTitle(), "Tidbit Execute");
    EXPECT_EQ(p.minimumSize(), QSize(220, 140));
    EXPECT_EQ(p.geometry().size(), QSize(220, 140));
    EXPECT_EQ(captions(p), (std::vector<std::string>{"", "T1", "T2"}));
    EXPECT_EQ(button(p)->font().pointSize(), 12);
    EXPECT_EQ(p.findChild<QLabel*>("PUPREVLABEL")->font().pointSize(), 12);
  });
  EXPECT_TRUE(log_lines().empty()); // opening sends nothing
}

// With 200-wide controls in a 300-wide window, left is (300-200)/2 = 50. For a font height f of
// 16, t = round(204/2)+15 = 117, giving label tops 56 and 175 and a button top of 102.
TEST_F(Popup, TheOpeningLayout) {
  PUWIDTH = 300;
  PUHEIGHT = 260;
  open([&](PUFORM& p) {
    const int f = QFontMetrics(p.findChild<QLabel*>("PUPREVLABEL")->font()).height();
    // 10 pt: the controls are 200 wide.
    const int t = static_cast<int>(std::nearbyint((260 - (f + 40)) / 2.0)) + 15;
    EXPECT_EQ(p.findChild<QLabel*>("PUPREVLABEL")->geometry(), QRect(50, t - f - 45, 200, f + 25));
    EXPECT_EQ(button(p)->geometry(), QRect(50, t - 15, 200, f + 40));
    EXPECT_EQ(p.findChild<QLabel*>("PUNEXTLABEL")->geometry(),
              QRect(50, t + static_cast<int>(std::nearbyint((f + 40) / 2.0)) + 30, 200, f + 25));
  });
}

// At 220 by 140 with f = 16, left is 10 and t = round(84/2)+15 = 57. The upper label would start
// at -4 and the lower one would end at 156.
TEST_F(Popup, AtItsMinimumSizeTheOpeningLayoutKeepsTheLabelsInside) {
  open([&](PUFORM& p) {
    const int f = QFontMetrics(p.findChild<QLabel*>("PUPREVLABEL")->font()).height();
    // 10 pt: the controls would be 200 wide, which a 220 wide window just holds.
    const int t = static_cast<int>(std::nearbyint((140 - (f + 40)) / 2.0)) + 15;
    // The layout rule would put the upper label above the top edge and the lower one
    // below the bottom edge: they move in to the edges; the button keeps its place.
    ASSERT_LT(t - f - 45, 0);
    ASSERT_GT(t + static_cast<int>(std::nearbyint((f + 40) / 2.0)) + 30 + f + 25, 140);
    EXPECT_EQ(p.findChild<QLabel*>("PUPREVLABEL")->geometry(), QRect(10, 0, 200, f + 25));
    EXPECT_EQ(button(p)->geometry(), QRect(10, t - 15, 200, f + 40));
    EXPECT_EQ(p.findChild<QLabel*>("PUNEXTLABEL")->geometry(), QRect(10, 140 - (f + 25), 200, f + 25));
  });
}

// The left edges follow rounding half to even: 21/2 = 10.5 gives 10 and 23/2 = 11.5 gives 12. The
// button sits 28 below the upper label, and the lower label sits 100 below it unless that passes
// the bottom.
TEST_F(Popup, ResizingMovesTheControlsHalvesToEven) {
  struct Case {
    int w, h, left, top;
    bool next_at_bottom; // top + 100 would run the lower label past the bottom edge
  };
  open([&](PUFORM& p) {
    const int label_height = p.findChild<QLabel*>("PUNEXTLABEL")->height();
    for (const Case& c : {Case{221, 141, 10, 12, true}, Case{223, 143, 12, 14, true}, Case{400, 300, 100, 92, false}}) {
      SCOPED_TRACE(c.w);
      p.resize(c.w, c.h);
      // Lets the resize event reach the dialog before positions are read.
      QCoreApplication::processEvents();
      EXPECT_EQ(p.findChild<QLabel*>("PUPREVLABEL")->pos(), QPoint(c.left, c.top));
      EXPECT_EQ(button(p)->pos(), QPoint(c.left, c.top + 28));
      // Checks that each case's flag agrees with the label height actually measured.
      EXPECT_EQ(c.next_at_bottom, c.top + 100 + label_height > c.h);
      EXPECT_EQ(p.findChild<QLabel*>("PUNEXTLABEL")->pos(),
                QPoint(c.left, c.next_at_bottom ? c.h - label_height : c.top + 100));
    }
  });
}

// U and D on the dialog, and Up and Down on the focused button, each move the selection. Row 1 and
// the last row, 4, are the ends.
TEST_F(Popup, KeysMoveThroughTheListWithinItsEnds) {
  open([&](PUFORM& p) {
    QTest::keyClick(&p, Qt::Key_U);
    EXPECT_EQ(page().selected_row(), 1); // U on row 1 keeps the row
    QTest::keyClick(&p, Qt::Key_D);
    EXPECT_EQ(captions(p), (std::vector<std::string>{"T1", "T2", "T3"}));
    EXPECT_EQ(editor_text(), "#1.10# \"T2\"\n/ch/02/mix/on ,i 1"); // the editor follows
    QTest::keyClick(button(p), Qt::Key_Down); // through the focused button: one step
    EXPECT_EQ(page().selected_row(), 3);
    QTest::keyClick(&p, Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(page().selected_row(), 4);
    // Row 4 has no title and nothing after it, so the button caption and the next caption are
    // empty.
    EXPECT_EQ(captions(p), (std::vector<std::string>{"T3", "", ""}));
    QTest::keyClick(&p, Qt::Key_D);
    EXPECT_EQ(page().selected_row(), 4); // D on the last row keeps the row
    QTest::keyClick(button(p), Qt::Key_Up);
    QTest::keyClick(button(p), Qt::Key_U);
    EXPECT_EQ(page().selected_row(), 2);
    EXPECT_EQ(captions(p), (std::vector<std::string>{"T1", "T2", "T3"}));
  });
}

// A toggles advance on, and Shift+A turns it off again. While it is on, each send moves one row
// down: Return sends row 1, and the click sends row 2 and reaches row 3.
TEST_F(Popup, AToggleAdvanceAndTheButtonSends) {
  open([&](PUFORM& p) {
    QTest::keyClick(&p, Qt::Key_A);
    EXPECT_TRUE(child<QCheckBox>("AdvTbCheckBox")->isChecked());
    EXPECT_TRUE(ADVTIDBIT);
    QTest::keyClick(button(p), Qt::Key_Return); // sends row 1 and advances
    EXPECT_TRUE(logged("Sent: /ch/01/mix/on ,i 1"));
    EXPECT_EQ(captions(p), (std::vector<std::string>{"T1", "T2", "T3"}));
    button(p)->click();
    EXPECT_TRUE(logged("Sent: /ch/02/mix/on ,i 1"));
    EXPECT_EQ(page().selected_row(), 3);
    QTest::keyClick(button(p), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_FALSE(child<QCheckBox>("AdvTbCheckBox")->isChecked());
    EXPECT_FALSE(ADVTIDBIT);
    QTest::keyClick(button(p), Qt::Key_Space); // sends row 3, stays
    EXPECT_TRUE(logged("Sent: /ch/03/mix/on ,i 1"));
    EXPECT_EQ(page().selected_row(), 3);
  });
  // Three sends made from the pop-up give three separate messages.
  EXPECT_EQ(dialogs.messages, std::vector<std::string>(3, "Tidbit was sent"));
}

TEST_F(Popup, NotConnectedEachPressSaysSo) {
  // The checked box makes each press try to send, and with no connection each press fails.
  child<QCheckBox>("SendToOscCheckBox")->setChecked(true); // sending on, not connected
  open([&](PUFORM& p) {
    button(p)->click();
    button(p)->click();
  });
  EXPECT_EQ(dialogs.messages, std::vector<std::string>(2, "Could not connect"));
}

// S copies the pop-up's position and size into PULEFT, PUTOP, PUWIDTH and PUHEIGHT, and Esc hides
// it.
TEST_F(Popup, SKeepsTheGeometryAndEscCloses) {
  open([&](PUFORM& p) {
    p.move(150, 160);
    p.resize(300, 200);
    QCoreApplication::processEvents();
    QTest::keyClick(&p, Qt::Key_S);
    EXPECT_EQ(PULEFT, p.x());
    EXPECT_EQ(PUTOP, p.y());
    EXPECT_EQ(PUWIDTH, 300);
    EXPECT_EQ(PUHEIGHT, 200);
    QTest::keyClick(&p, Qt::Key_Escape);
    EXPECT_FALSE(p.isVisible());
  });
  // The next pop-up opens where the last one was kept.
  dialogs.modal_runs = 0;
  open([&](PUFORM& p) { EXPECT_EQ(p.size(), QSize(300, 200)); });
}

// The comment, the Details section, the blank line and Odd stay as written. FormTop is replaced in
// place, and the three missing keys are added after the last Popup line as FormLeft, FormHeight,
// FormWidth.
TEST_F(Popup, SWritesTheFourPopupKeysAndLeavesEveryOtherLine) {
  const std::string before = "; mine\n[Details]\nIP=10.0.0.7\nShowHint=0\n\n[Popup]\nFormTop=1\nOdd=x\n";
  // The config folder must exist before write_whole_file can create the file.
  std::filesystem::create_directories(path("config"));
  ASSERT_TRUE(write_whole_file(place.path, before));
  open([&](PUFORM& p) {
    p.move(150, 160);
    p.resize(300, 200);
    QCoreApplication::processEvents();
    QTest::keyClick(&p, Qt::Key_S);
    const std::string left = std::to_string(p.x()), top = std::to_string(p.y());
    EXPECT_EQ(read(place.path), "; mine\n[Details]\nIP=10.0.0.7\nShowHint=0\n\n[Popup]\nFormTop=" + top +
                                    "\nOdd=x\nFormLeft=" + left + "\nFormHeight=200\nFormWidth=300\n");
  });
  // Saving also reports the file it wrote to.
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Defaults have been saved in " + place.path});
}

// The window is shown first so that minimizing has a visible state to check. It is minimized
// during the modal run and restored after it.
TEST_F(Popup, MinimizesTheMainWindowWhileOpen) {
  child<QCheckBox>("PuMinCheckBox")->setChecked(true);
  form().show();
  open([&](PUFORM&) { EXPECT_TRUE(form().isMinimized()); });
  EXPECT_FALSE(form().isMinimized());
}

// Without PushBtnCheckBox no dialog runs, and row 1 is sent by the click itself.
TEST_F(Popup, WithoutPushButtonTheSendIsDirect) {
  child<QCheckBox>("PushBtnCheckBox")->setChecked(false);
  send();
  EXPECT_EQ(dialogs.modal_runs, 0);
  EXPECT_TRUE(logged("Sent: /ch/01/mix/on ,i 1"));
}

} // namespace
} // namespace cuebench::test
