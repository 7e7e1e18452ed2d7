// The chat console, typed into headless: Enter runs the caret line; the chat's own
// words, the echo, the engine's messages and the reply land in InMemo. Lines for the
// interpreter go to a recorder or, where the console must see them, to the fake console.
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <optional>
#include <string>
#include <vector>

#include "language/triggers.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/osctxrx.h"
#include "support/console_fixture.h"
#include "support/console_ports.h"
#include "recording_interpreter.h"
#include "tidbits_fixture.h"
#include "window_fixture.h"

namespace cuebench::test {
namespace {

int& quits() {
  static int n = 0;
  return n;
}
void record_quit() { ++quits(); }

class ChatTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    interpreter_lines().clear();
    quits() = 0;
    window_state.quit_program = &record_quit;
  }
  // The window with the Chat tab shown, its lines going to the recorder.
  void show_chat(bool record = true) {
    form();
    if (record) window_state.tidbit_runner = &record_line;
    tabs().setCurrentWidget(child<QWidget>("ChatTabSheet"));
  }
  // A console of the family, connected as far as the link is concerned.
  ConsoleFixture& console(FakeConsole::Family family = FakeConsole::Family::X32, bool connected = true) {
    form();
    fixture_.emplace(family);
    UDPCONNECTED = connected;
    return *fixture_;
  }
  QPlainTextEdit& out() { return *child<QPlainTextEdit>("OutMemo"); }
  QPlainTextEdit& in() { return *child<QPlainTextEdit>("InMemo"); }
  std::vector<std::string> chat() { return text_lines(ustr(in().toPlainText())); }
  // Types the line at the end of OutMemo and presses Enter, as the user does.
  void enter(const std::string& line) {
    QTextCursor c = out().textCursor();
    c.movePosition(QTextCursor::End);
    out().setTextCursor(c);
    QTest::keyClicks(&out(), qstr(line));
    QTest::keyClick(&out(), Qt::Key_Return);
  }

  std::optional<ConsoleFixture> fixture_;
};

using Lines = std::vector<std::string>;

TEST_F(ChatTest, AGetShowsTheEchoAndTheConsolesReply) {
  show_chat(/*record=*/false);
  ConsoleFixture& c = console();
  c.console.set_value("/ch/01/mix/fader", {arg_f(0.75f)});
  ASSERT_TRUE(CHATMODE);
  enter("get ch 1 fader");
  const Lines lines = chat();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Sent  get ch 1 fader");
  EXPECT_EQ(lines[1], "Value returned is: 0.7500");
  EXPECT_TRUE(MESSAGESSL.empty());
  EXPECT_TRUE(CHATMODE); // re-armed for the next line's reply
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ChatTest, EnterRunsTheCaretLineAndTheMemoStartsTheNext) {
  show_chat();
  console();
  enter("mute ch 1");
  // The caret goes back to the first line, which runs again.
  QTextCursor c = out().textCursor();
  c.movePosition(QTextCursor::Start);
  out().setTextCursor(c);
  QTest::keyClick(&out(), Qt::Key_Return);
  EXPECT_EQ(interpreter_lines(), (Lines{"mute ch 1", "mute ch 1"}));
  EXPECT_EQ(chat(), (Lines{"Sent  mute ch 1", "ran mute ch 1", "Sent  mute ch 1", "ran mute ch 1"}));
  // Other keys run nothing.
  QTest::keyClick(&out(), Qt::Key_Tab);
  EXPECT_EQ(interpreter_lines().size(), 2u);
}

TEST_F(ChatTest, TheVersionWordsOnlyAnswerAGet) {
  show_chat();
  console();
  APPVER = program_version();
  enter("get version");
  enter("Get ver");
  enter("set version 2");
  EXPECT_EQ(chat(), (Lines{"App version is " + program_version(), "App version is " + program_version()}));
  EXPECT_TRUE(interpreter_lines().empty());
  // "version" alone is no chat word: it runs as a command, which does nothing.
  enter("version");
  EXPECT_EQ(interpreter_lines(), (Lines{"version"}));
  EXPECT_EQ(chat().back(), "ran version");
}

TEST_F(ChatTest, TheWordVersionAloneReachesTheConsoleAsNothing) {
  show_chat(/*record=*/false);
  ConsoleFixture& c = console();
  enter("version");
  EXPECT_EQ(chat(), (Lines{"Sent  version"}));
  EXPECT_TRUE(c.console.packets().empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ChatTest, TheModelAndFamilyWordsChangeAndReport) {
  show_chat();
  FAMSTR = "X-Air";
  MIXERSTR = "XR18";
  const struct {
    const char* line;
    Lines said;
    const char* mixer;
    const char* family;
  } cases[] = {
      {"set mixer xr16", {"Mixer has been set to XR16", "Family has been set to X-Air"}, "XR16", "X-Air"},
      {"set mixer mr18", {"Mixer has been set to XR16", "Family has been set to X-Air"}, "XR16", "X-Air"},
      {"set mixer XR16", {"Mixer is already set to XR16"}, "XR16", "X-Air"},
      {"get mixer", {"Mixer is set as XR16"}, "XR16", "X-Air"},
      {"toggle mixer", {}, "XR16", "X-Air"},
      {"set mixer m32", {"Mixer has been set to M32", "Family has been set to X32"}, "M32", "X32"},
      {"set mixer wing", {"Mixer has been set to Wing", "Family has been set to Wing"}, "Wing", "Wing"},
      {"set family m-air", {"Family is set to X-Air"}, "XR18", "X-Air"},
      {"set platform xair", {"Family is already set to X-Air"}, "XR18", "X-Air"},
      {"set family M32", {"Family is set to X32"}, "X32", "X32"},
      {"set family wing", {"Family is set to Wing"}, "X32", "Wing"},
      {"get platform", {"Family is set to Wing"}, "X32", "Wing"},
      // A name that is no family leaves the family as it is.
      {"set family xr18", {"Family can only be X-Air, XAir, X32 or Wing", "Family is set to Wing"}, "X32", "Wing"},
      {"set family", {"Family can only be X-Air, XAir, X32 or Wing", "Family is set to Wing"}, "X32", "Wing"},
      {"toggle family", {}, "XR18", "X-Air"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    in().clear();
    enter(c.line);
    EXPECT_EQ(chat(), c.said);
    EXPECT_EQ(MIXERSTR, c.mixer);
    EXPECT_EQ(FAMSTR, c.family);
  }
  EXPECT_TRUE(interpreter_lines().empty());
}

TEST_F(ChatTest, ToggleFamilyThreeTimesComesBackToTheStart) {
  show_chat();
  FAMSTR = "X32";
  MIXERSTR = "M32";
  const char* families[] = {"Wing", "X-Air", "X32"};
  const char* models[] = {"Wing", "XR18", "X32"};
  for (int k = 0; k < 3; ++k) {
    enter("toggle family");
    EXPECT_EQ(FAMSTR, families[k]);
    EXPECT_EQ(MIXERSTR, models[k]);
  }
  EXPECT_TRUE(chat().empty());
}

TEST_F(ChatTest, DisconnectedALineIsReportedWithTheWaitingMessagesAndNotSent) {
  show_chat(/*record=*/false);
  ConsoleFixture& c = console(FakeConsole::Family::X32, /*connected=*/false);
  add_message("Error: from a button");
  enter("/ch/##/mix/on ,i 0 1-4");
  EXPECT_EQ(chat(), (Lines{"Sent  /ch/##/mix/on ,i 0 1-4", "Could not connect", "Error: from a button"}));
  EXPECT_TRUE(MESSAGESSL.empty());
  EXPECT_FALSE(c.console.wait_for(1, 200));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ChatTest, ConnectedARawLineSendsOneMessagePerIndex) {
  show_chat(/*record=*/false);
  ConsoleFixture& c = console();
  c.console.set_echo(true);
  enter("/ch/##/mix/on ,i 0 1-3");
  EXPECT_EQ(c.written(), (Lines{"/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 0", "/ch/03/mix/on ,i 0"}));
  EXPECT_EQ(chat().front(), "Sent  /ch/##/mix/on ,i 0 1-3");
}

// The family's port is fixed, so a plain loopback socket bound to it stands in for the
// console: it answers nothing and only shows that the query arrived.
TEST_F(ChatTest, ConnectWithoutAnAddressAndSearchLookOnTheFamilysPort) {
  show_chat(/*record=*/false);
  const struct {
    const char* line;
    const char* family;
    quint16 port;
    Lines said;
  } cases[] = {
      {"connect", "X-Air", 10024, {"Sent  connect"}},
      {"connect", "X32", 10023, {"Sent  connect"}},
      {"search", "X-Air", 10024, {"Sent  search", "Could not connect"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line + std::string(" ") + c.family);
    ConsolePortListener listener(c.port);
    if (!listener.bound()) {
      ADD_FAILURE() << listener.error(); // and on with the other cases
      continue;
    }
    FAMSTR = c.family;
    in().clear();
    enter(c.line);
    EXPECT_EQ(chat(), c.said);
    EXPECT_FALSE(UDPCONNECTED);
    const std::optional<OscPacket> packet = listener.next();
    EXPECT_TRUE(packet) << "no OSC packet arrived";
    if (packet) {
      EXPECT_EQ(packet->address, "/info");
    }
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ChatTest, ConnectWithAnAddressReachesThatConsole) {
  show_chat(/*record=*/false);
  FakeConsole console(FakeConsole::Family::XAir, "XR18", "1.17");
  enter("connect 127.0.0.1 " + console.port_text());
  EXPECT_TRUE(UDPCONNECTED);
  EXPECT_EQ(CURRIP, "127.0.0.1");
  ASSERT_FALSE(console.packets().empty());
  EXPECT_EQ(console.packets().front().address, "/info");
  EXPECT_EQ(chat().front(), "Sent  connect 127.0.0.1 " + console.port_text());
}

TEST_F(ChatTest, LaunchByNameHandsTheTidbitsPathToTheInterpreter) {
  show_chat();
  console();
  TIDBITDIR = with_trailing_slash(ustr(dir.path()));
  const struct {
    const char* line;
    std::string handed;
  } cases[] = {
      {"launch tid Intro", "Launch tidbit \"" + path("Intro.tid") + "\""},
      {"Launch tidbit \"Big Intro\"", "Launch tidbit \"" + path("Big Intro.tid") + "\""},
      {"launch tid Outro.TID", "Launch tidbit \"" + path("Outro.TID") + "\""},
      {"launch tid /show/act1", "Launch tidbit \"/show/act1.tid\""},
      {"launch scene 3", "launch scene 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    interpreter_lines().clear();
    in().clear();
    enter(c.line);
    EXPECT_EQ(interpreter_lines(), Lines{c.handed});
    EXPECT_EQ(chat(), (Lines{std::string("Sent  ") + c.line, "ran " + c.handed}));
  }
  // Without a tidbit folder the program's folder holds the tidbits.
  TIDBITDIR.clear();
  interpreter_lines().clear();
  enter("launch tid Intro");
  EXPECT_EQ(interpreter_lines(), Lines{"Launch tidbit \"" + APPPATH + "Intro.tid\""});
}

TEST_F(ChatTest, LaunchByNameRunsTheTidbitFile) {
  settings.set("Details", "SendToOsc", "0"); // offline: the file runs, nothing leaves
  show_chat(/*record=*/false);
  write("Intro.tid", "#1.10# \"Intro\"\n/ch/01/mix/on ,i 1\n");
  enter("launch tid Intro");
  EXPECT_EQ(chat(), (Lines{"Sent  launch tid Intro", "Sent: /ch/01/mix/on ,i 1"}));
}

TEST_F(ChatTest, ClearEmptiesAMemoAndRunsNothing) {
  show_chat();
  console();
  enter("get version");
  ASSERT_FALSE(chat().empty());
  enter("clear bottom");
  EXPECT_TRUE(in().toPlainText().isEmpty());
  // The echo comes before the words are looked at, so only "clear bottom" loses it.
  enter("clear top");
  EXPECT_TRUE(out().toPlainText().trimmed().isEmpty());
  EXPECT_EQ(chat(), Lines{"Sent  clear top"});
  EXPECT_TRUE(interpreter_lines().empty());
  // Any other word is a command of the language.
  enter("clear solo");
  EXPECT_EQ(interpreter_lines(), Lines{"clear solo"});
}

TEST_F(ChatTest, QuitEndsTheProgramThroughItsSeam) {
  show_chat();
  for (const char* line : {"quit", "Exit now", "close"}) enter(line);
  EXPECT_EQ(quits(), 3);
  EXPECT_TRUE(chat().empty());
  EXPECT_TRUE(interpreter_lines().empty());
}

// Text typed into a tidbit without file would end with the program: quit asks first,
// and only a kept text keeps the program running.
TEST_F(ChatTest, QuitAsksAboutTypedTextWithoutAFile) {
  for (const char* word : {"quit", "exit", "close"}) {
    for (const TypedTextAnswer& a : TYPED_TEXT_ANSWERS) {
      SCOPED_TRACE(std::string(word) + " / " + a.name);
      const std::string f = path(std::string(word) + "-" + a.name + ".tid");
      TForm1 w(settings);
      auto* grid = w.findChild<StringGrid*>("TidbitsStringGrid");
      auto* memo = w.findChild<QPlainTextEdit*>("TidbitMemo");
      auto* out = w.findChild<QPlainTextEdit*>("OutMemo");
      grid->set_cell(1, TIDBIT_COL, "Intro");
      type_into(*memo, a.typed);
      w.findChild<QTabWidget*>("MainPageControl")->setCurrentWidget(w.findChild<QWidget*>("ChatTabSheet"));
      answer_typed_text(dialogs, a, f);
      quits() = 0;
      QTest::keyClicks(out, word);
      QTest::keyClick(out, Qt::Key_Return);

      expect_typed_text_answered(dialogs, a, f);
      EXPECT_EQ(quits(), a.goes_on ? 1 : 0);
      if (!a.goes_on) { // the program runs on with the row and the text as they were
        EXPECT_EQ(ustr(memo->toPlainText()), a.kept_text);
        EXPECT_EQ(grid->current_row(), 1);
        EXPECT_EQ(ustr(grid->cell(1, FILENAME_COL)), "");
      }
      EXPECT_TRUE(interpreter_lines().empty());
    }
  }
}

TEST_F(ChatTest, AnExportIsFramedByItsPatienceLines) {
  show_chat();
  console();
  enter("export scene 1 show.scn");
  // The export's own messages follow the frame.
  EXPECT_EQ(chat(), (Lines{"Sent  export scene 1 show.scn", "Patience, exporting will take a few minutes.",
                           "Export completed.", "ran export scene 1 show.scn"}));
}

TEST_F(ChatTest, OnlyALineThatRunsArmsTheEchoOfTheNextReply) {
  show_chat();
  console();
  const struct {
    const char* line;
    bool armed;
  } cases[] = {
      {"get version", false}, {"set mixer XR16", false}, {"clear bottom", false}, {"mute ch 1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    CHATMODE = false;
    enter(c.line);
    EXPECT_EQ(CHATMODE, c.armed);
  }
  UDPCONNECTED = false;
  CHATMODE = false;
  enter("mute ch 2"); // reported as not connected, not run
  EXPECT_FALSE(CHATMODE);
}

TEST_F(ChatTest, DueTriggersRunFirstOnlyWhileConnected) {
  show_chat(/*record=*/false);
  ConsoleFixture& c = console(FakeConsole::Family::X32, /*connected=*/false);
  TTriggerRec& slot = TRIGGERARRAY[0];
  slot.TIDBIT = "mute ch 5";
  slot.NEXTTIME = Now() - 1.0 / 86400.0;
  enter("get version");
  EXPECT_FALSE(c.console.wait_for(1, 200));
  EXPECT_EQ(slot.TIDBIT, "mute ch 5");

  UDPCONNECTED = true;
  enter("get version");
  EXPECT_EQ(c.written(), Lines{"/ch/05/mix/on ,i 0"});
  EXPECT_TRUE(slot.TIDBIT.empty()); // a trigger of "once" is spent
}

TEST_F(ChatTest, AConversionErrorIsReportedAndTheChatGoesOn) {
  show_chat(/*record=*/false);
  console();
  enter("pause x");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "\"x\" is an invalid integer");
  enter("get version");
  EXPECT_EQ(chat().back(), "App version is " + APPVER);
}

} // namespace
} // namespace cuebench::test
