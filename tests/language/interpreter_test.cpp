/*
 * Checks the command interpreter from line text to effect. It covers how a line is rewritten
 * before its verb is matched, which operation letter lands in STYPE, which lines send nothing, and
 * how the timing verbs set DTIME, FADEDELAY and the pause wait. It also runs tidbit files through
 * SENDTIDBITFILE, covering folder fallback, error reporting, the nesting bound and the strip
 * command. The tests share process-wide globals such as MESSAGESSL, DTIME and STYPE, so each one
 * clears or presets what it then checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "language/interpreter.h"
#include "language/tidbit_files.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

// What a line becomes before its verb is matched.
std::string prepared(const std::string& line) { return STRIPCMDSTR(rewrite_informal_verbs(line)); }

// Each pair is a raw line and the text the dispatcher matches. "raise"/"lower" become
// increase/decrease, or set when "to" gives an absolute target. Unit words such as dB, Hz, % and
// seconds are dropped. A delay's "ms" is kept where the case table shows it: "set outp 1 delay 20
// ms" keeps it, while "set ch 1 delay 20 ms" and a routing tap lose it.
TEST(Interpreter, LinesAsTheDispatcherGetsThem) {
  struct Case {
    const char* line;
    const char* becomes;
  };
  // Only whole, known words are touched. "dbfs" and "msec" survive, a quoted name keeps its words,
  // and after an unclosed quote nothing further is rewritten.
  const Case cases[] = {
      {"Lower bus 2 fader 6 dB", "decrease bus 2 fader 6"},
      {"raise ch 1 fader to -5", "set ch 1 fader -5"},
      {"raise ch 1 fader 3", "increase ch 1 fader 3"},
      {"RAISE ch 1 fader 3", "increase ch 1 fader 3"},
      {"set ch 1 fader to -10 db", "set ch 1 fader -10"},
      {"set outp 1 delay 20 ms", "set outp 1 delay 20 ms"},
      // Every routing delay keeps its unit word, not only the main outputs'.
      {"get routing p16 9 delay ms", "get routing p16 9 delay ms"},
      {"set routing aux 2 delay 20 ms", "set routing aux 2 delay 20 ms"},
      {"set routing p16 9 tap 20 ms", "set routing p16 9 tap 20"},
      {"set ch 1 delay 20 ms", "set ch 1 delay 20"},
      {"set ch 1 eq 1 f 1000 Hz", "set ch 1 eq 1 f 1000"},
      {"set ch 1 pan by 10 %", "set ch 1 pan 10"},
      {"fade ch 1 -20 5 seconds", "fade ch 1 -20 5"},
      {"pause 2 sec", "pause 2"},
      {"set current scene of 3", "set scene 3"},
      // Nothing inside a word or inside quotes changes.
      {"set ch 1 name praise", "set ch 1 name praise"},
      {"set ch 1 name \"Kick dbl\"", "set ch 1 name \"Kick dbl\""},
      {"set ch 1 name Kick dbl", "set ch 1 name Kick dbl"},
      {"save scene 3 \"Song for you\"", "save scene 3 \"Song for you\""},
      {"save scene \"raise the roof\" 3", "save scene \"raise the roof\" 3"},
      {"pause 500 msec", "pause 500 msec"},
      {"set ch 1 fader -10 dbfs", "set ch 1 fader -10 dbfs"},
      {"set ch 1 name \"unclosed to db", "set ch 1 name \"unclosed to db"},
  };
  for (const Case& c : cases) {
    // Labels any failure with the input line, since one test body covers every case.
    SCOPED_TRACE(c.line);
    EXPECT_EQ(prepared(c.line), c.becomes);
  }
}

// With STRIPCMD false, STRIPCMDSTR returns the line untouched while STRIPWCMDSTR still drops "to"
// and the unit word, so only the first obeys the switch.
TEST(Interpreter, StrippingCanBeSwitchedOff) {
  STRIPCMD = false;
  EXPECT_EQ(STRIPCMDSTR("set ch 1 fader to -10 db"), "set ch 1 fader to -10 db");
  EXPECT_EQ(STRIPWCMDSTR("set ch 1 fader to -10 db"), "set ch 1 fader -10");
}

TEST(Interpreter, OperationLetters) {
  struct Case {
    const char* line;
    const char* stype;
  };
  const Case cases[] = {
      {"set ch 1 fader 0", "S"},   {"Show ch 1", "S"},        {"shows ch 1", ""},
      {"mute ch 3", "S"},          {"unmute ch 3", "S"},      {"delete scene 3", "S"},
      {"add scene 3", "S"},        {"toggle ch 1 mute", "T"}, {"store ch 1 fader", "O"},
      {"increase ch 1 gain 3", "I"}, {"get ch 1 fader", "G"}, {"decrease ch 1 pan 30", "D"},
      {"change ch 1 fader 3", "C"}, {"raise ch 1 fader 3", "I"}, {"lower ch 1 fader to -5", "S"},
      {"recall 2", ""},            {"#1.10# \"My tidbit\"", ""}, {" set ch 1", ""},
      {"", ""},                    {"nonsense words", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Preset to "X" so an expected "" proves the interpreter cleared STYPE rather than left it
    // alone.
    STYPE = "X";
    MESSAGESSL.clear();
    RUNTIDBITCMD(c.line);
    EXPECT_EQ(STYPE, c.stype);
  }
}

// With a console listening, so that a line which wrongly sends something is seen.
TEST(Interpreter, SilentLines) {
  test::ConsoleFixture f(test::FakeConsole::Family::X32);
  // Each case expects no writes and no queries, and Packets::all checks every packet the fake
  // console saw.
  std::vector<test::LineCase> cases;
  for (const char* line : {"#1.10# \"My tidbit\"", " set ch 1 fader 0", "", "hello there", "setx ch 1"})
    cases.push_back({line, {}, {}});
  test::run_line_cases(f, cases, test::Packets::all);
}

// "delay" sets DTIME directly with its unit word dropped, and "buffer 10" yields FADEDELAY 100, so
// buffer is scaled by ten. A negative delay is raised to 0, and the largest int is stored
// unchanged.
TEST(Interpreter, TimingVerbs) {
  RUNTIDBITCMD("delay 20 ms");
  EXPECT_EQ(DTIME, 20);
  RUNTIDBITCMD("buffer 10");
  EXPECT_EQ(FADEDELAY, 100);
  RUNTIDBITCMD("delay -5");
  EXPECT_EQ(DTIME, 0); // a delay is never negative
  RUNTIDBITCMD("buffer 2147483647");
  EXPECT_EQ(FADEDELAY, 2147483647);

  std::vector<int64_t> waits;
  // The sleeper hook records waits instead of blocking. 70000 ms is cut to 65535, and -1 leads to
  // no wait at all.
  set_sleeper([&](int64_t ms) { waits.push_back(ms); });
  RUNTIDBITCMD("pause 500");
  RUNTIDBITCMD("pause 70000");
  RUNTIDBITCMD("pause -1");
  EXPECT_EQ(waits, (std::vector<int64_t>{500, 65535}));

  // A bad or missing number throws EConvertError out of RUNTIDBITCMD instead of being reported in
  // MESSAGESSL; fractions and hex count as bad.
  for (const char* bad : {"pause x", "pause", "delay", "buffer 1.5", "delay 0x10"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(RUNTIDBITCMD(bad), EConvertError);
  }
  try {
    RUNTIDBITCMD("pause x");
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "\"x\" is an invalid integer");
  }
}

// Gives each test its own temp folder, named by process id and test name, so concurrent test runs
// do not share files.
class TidbitFileTest : public testing::Test {
protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("cuebench-tid-" + std::to_string(::getpid()) + "-" +
                                                    testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    SENDOSC = false; // the file's sends are built but go nowhere
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Binary mode keeps the \r\n line ends exactly as written, so the reader's handling of them is
  // what is tested.
  std::string write(const std::string& name, const std::string& text) {
    const auto p = dir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  std::filesystem::path dir;
};

// The header line is passed over, the command line runs, and the raw OSC line is both reported as
// "Sent: ..." and left encoded in OSCCOMMANDSTR.
TEST_F(TidbitFileTest, RunsCommandsAndRawLines) {
  const std::string path = write("t.tid", "#1.10# \"Test\"\r\ndelay 7\r\n/ch/01/mix/fader ,f 0.5\r\n");
  EXPECT_TRUE(SENDTIDBITFILE(path));
  EXPECT_EQ(DTIME, 7);
  ASSERT_FALSE(MESSAGESSL.empty());
  EXPECT_EQ(MESSAGESSL.back(), "Sent: /ch/01/mix/fader ,f 0.5");
  // The explicit length of 28 makes the comparison include the embedded null bytes, which a plain
  // C string would cut off.
  EXPECT_EQ(OSCCOMMANDSTR, std::string("/ch/01/mix/fader\0\0\0\0,f\0\0\x3F\0\0\0", 28));
}

// A raw line whose value does not fit its type is reported and the next lines still run. The
// second file shows that a later raw line that sends well makes the run return true.
TEST_F(TidbitFileTest, ABadRawLineIsReportedAndTheRunGoesOn) {
  const std::string path = write("bad.tid", "/ch/01/mix/on ,i x\ndelay 9\n");
  EXPECT_FALSE(SENDTIDBITFILE(path));
  EXPECT_EQ(MESSAGESSL, StringList{"Error: Value does not match the type"});
  EXPECT_EQ(DTIME, 9);
  const std::string good_last = write("good.tid", "/ch/01/mix/on ,i x\n/ch/01/mix/on ,i 1\n");
  EXPECT_TRUE(SENDTIDBITFILE(good_last));
}

// When the given path does not exist, the bare file name is looked up under TIDBITDIR, which is
// concatenated and so carries its trailing slash. If that fails too, the error names the path as
// given.
TEST_F(TidbitFileTest, LooksInTheTidbitFolder) {
  write("only-here.tid", "delay 11\n");
  TIDBITDIR = dir.string() + "/";
  EXPECT_TRUE(SENDTIDBITFILE("/no/such/folder/only-here.tid"));
  EXPECT_EQ(DTIME, 11);
  MESSAGESSL.clear();
  EXPECT_FALSE(SENDTIDBITFILE("/no/such/missing.tid"));
  EXPECT_EQ(MESSAGESSL, StringList{"Error: Tidbit file /no/such/missing.tid does not exist"});
}

// Unlike a bad raw line, a conversion error escapes SENDTIDBITFILE, so "delay 13" never runs.
TEST_F(TidbitFileTest, AConversionErrorEndsTheRun) {
  const std::string path = write("stop.tid", "pause x\ndelay 13\n");
  EXPECT_THROW(SENDTIDBITFILE(path), EConvertError);
  EXPECT_NE(DTIME, 13);
}

// a and b launch each other, so eight nested runs happen before the ninth is refused. Each a run
// then carries on past its launch line and sends its raw line once.
TEST_F(TidbitFileTest, TidbitsThatLaunchEachOtherComeToAnEnd) {
  const std::string a = (dir / "a.tid").string(), b = (dir / "b.tid").string();
  write("a.tid", "launch tid " + b + "\n/ch/01/mix/on ,i 1\n");
  write("b.tid", "launch tid " + a + "\n");
  EXPECT_TRUE(SENDTIDBITFILE(a));
  const std::string refused = "Error: Tidbit file " + a + " not run: tidbits run inside each other more than 8 deep";
  // Eight runs, a b a b ...; the ninth is refused and the four runs of a go on.
  EXPECT_EQ(MESSAGESSL, (StringList{refused, "Sent: /ch/01/mix/on ,i 1", "Sent: /ch/01/mix/on ,i 1",
                                    "Sent: /ch/01/mix/on ,i 1", "Sent: /ch/01/mix/on ,i 1"}));
  // The bound is on nesting, not on runs: the next run starts from the top.
  MESSAGESSL.clear();
  // Once the outermost run returns, the depth count is back at zero, so a fresh file runs with no
  // refusal message.
  write("c.tid", "delay 3\n");
  EXPECT_TRUE(SENDTIDBITFILE((dir / "c.tid").string()));
  EXPECT_TRUE(MESSAGESSL.empty());
}

// "strip file in out" copies the header and keeps only the address of each OSC line, replacing
// what the target held before.
TEST_F(TidbitFileTest, StripCommand) {
  const std::string in = write("a.txt", "#2.1# \"X32 Config\"\n/ch/01/mix/fader ,f 0.5\n/ch/01/mix/on ,i 1\n");
  const std::string out = (dir / "b.scn").string();
  write("b.scn", "old contents\n");
  RUNTIDBITCMD("strip file " + in + " " + out);
  EXPECT_EQ(MESSAGESSL, StringList{"File " + in + " has been stripped"});
  std::ifstream f(out);
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "#2.1# \"X32 Config\"\n/ch/01/mix/fader\n/ch/01/mix/on\n");

  MESSAGESSL.clear();
  // "strip" without the word "file" takes the same two paths, and a missing input file is reported
  // by name.
  RUNTIDBITCMD("strip " + (dir / "none.txt").string() + " " + out);
  EXPECT_EQ(MESSAGESSL, StringList{"Infile " + (dir / "none.txt").string() + " does not exist"});

  // An unwritable target leaves nothing half-written and says so.
  MESSAGESSL.clear();
  RUNTIDBITCMD("strip " + in + " " + (dir / "no-such-dir" / "x.scn").string());
  ASSERT_EQ(MESSAGESSL.size(), 1u);
  // rfind with position 0 is a prefix test: only the "Error: " start is fixed, not the system's
  // wording.
  EXPECT_EQ(MESSAGESSL[0].rfind("Error: ", 0), 0u);
}

} // namespace
} // namespace cuebench
