// Memory slots against the fake console: what a store asks and keeps, what a recall
// sends or writes, and what clear empties.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

#include "language/config_groups.h"
#include "language/interpreter.h"
#include "language/memory_slots.h"
#include "language/snippet_lines.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_text_line.h"
#include "link/text_files.h"
#include "support/console_fixture.h"
#include "support/fake_clock.h"

namespace cuebench {
namespace {

using test::arg_f;
using test::arg_i;
using test::arg_s;
using test::ConsoleFixture;
using test::FakeConsole;
using Lines = std::vector<std::string>;

// Marks a file as one that nobody, root included, may replace; false where the file
// system cannot.
bool set_immutable(const std::string& path, bool on) {
  // Read-only access is enough for the flag ioctls. If the open fails, the caller treats it as a
  // file system that cannot protect files.
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  // The current flags are read first so only the immutable bit changes. Setting it needs the right
  // privilege, and without it the call fails and false is returned.
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

// Runs in a folder of its own, so files written by their bare names land there.
class SlotTest : public testing::Test {
protected:
  // X32 by default; XAirSlotTest passes XAir through this constructor.
  explicit SlotTest(FakeConsole::Family family = FakeConsole::Family::X32) : f(family) {
    f.console.set_echo(true); // sets come back at once: no wait for the link's time-out
    dir = std::filesystem::temp_directory_path() /
          ("cuebench-slots-" + std::to_string(::getpid()) + "-" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    old_dir = std::filesystem::current_path();
    // Bare names in commands and in file() resolve against the current directory, so it is
    // switched to the test folder here.
    std::filesystem::current_path(dir);
  }
  ~SlotTest() override {
    // The old directory is restored before the folder is removed, so the process is never left in
    // a deleted directory.
    std::filesystem::current_path(old_dir);
    std::filesystem::remove_all(dir);
  }
  // Clearing the packet log and messages first makes queries(), written() and MESSAGESSL reflect
  // only this line.
  void run(const std::string& line) {
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
  }
  // Addresses of the queries the console got, in order.
  Lines queries() const {
    // A packet with no arguments is a query; sets carry values and are left out.
    Lines out;
    for (const test::OscPacket& p : f.console.packets())
      if (p.args.empty()) out.push_back(p.address);
    return out;
  }
  Lines file(const std::string& name) const {
    StringList lines;
    // On a read failure the test fails with the file name attached and returns whatever lines were
    // read.
    EXPECT_TRUE(read_lines(name, lines)) << name;
    return lines;
  }
  // Preloads the value the fake console answers with when this address is queried.
  void set(const std::string& address, std::vector<test::OscArg> args) { f.console.set_value(address, std::move(args)); }

  // Declared before f, so the fake clock is in place before the console fixture is built.
  test::FakeClock clock; // waits move a fake clock instead of the test's time
  ConsoleFixture f;
  std::filesystem::path dir, old_dir;
};

class XAirSlotTest : public SlotTest {
protected:
  XAirSlotTest() : SlotTest(FakeConsole::Family::XAir) {}
};

// Each index of 1-3 fills "##" with two digits and is queried in turn. Every reply is kept as
// "address ,f value" with four decimals.
TEST_F(SlotTest, StoreRangeKeepsTheRepliesInOrder) {
  set("/ch/01/mix/fader", {arg_f(0.75f)});
  set("/ch/02/mix/fader", {arg_f(0.5f)});
  set("/ch/03/mix/fader", {arg_f(0.25f)});
  run("store 1 /ch/##/mix/fader 1-3");
  EXPECT_EQ(queries(), (Lines{"/ch/01/mix/fader", "/ch/02/mix/fader", "/ch/03/mix/fader"}));
  EXPECT_EQ(STORE1, (StringList{"/ch/01/mix/fader ,f 0.7500", "/ch/02/mix/fader ,f 0.5000", "/ch/03/mix/fader ,f 0.2500"}));
  EXPECT_TRUE(MESSAGESSL.empty());

  // A store adds to the slot rather than replacing it: three lines plus one gives four.
  run("store 1 /ch/01/mix/fader"); // storing again appends
  EXPECT_EQ(STORE1.size(), 4u);
  EXPECT_EQ(STORE1.back(), "/ch/01/mix/fader ,f 0.7500");
}

// The number of "#" marks sets the zero-padded width, and a longer index just grows ("#" with 10
// gives "10"). X32 headamps are numbered from zero (1-2 gives 000, 001), while X-Air headamps
// start at 01. Every mark gets the same index, and a pattern without marks is queried once per
// index. A descending range queries nothing, and an oversized range is reported while the rest of
// the list ("2") still runs.
TEST_F(SlotTest, IndexMarksAndRanges) {
  struct Case {
    const char* family;
    const char* line;
    Lines queried;
    StringList messages;
  };
  const Case cases[] = {
      {"X32", "store 1 /headamp/###/gain 1-2", {"/headamp/000/gain", "/headamp/001/gain"}, {}},
      {"X-Air", "store 1 /headamp/##/gain 1-2", {"/headamp/01/gain", "/headamp/02/gain"}, {}},
      {"X32", "store 1 /bus/#/mix/fader 9-10,2", {"/bus/9/mix/fader", "/bus/10/mix/fader", "/bus/2/mix/fader"}, {}},
      {"X32", "store 1 /ch/##/mix/##/level 4", {"/ch/04/mix/04/level"}, {}},
      {"X32", "store 1 /ch/01/mix/fader 1-2", {"/ch/01/mix/fader", "/ch/01/mix/fader"}, {}},
      {"X32", "store 1 /ch/##/mix/fader 3-1", {}, {}},
      {"X32", "store 1 /ch/##/mix/fader 1-5000,2", {"/ch/02/mix/fader"}, {"Error: Index range 1-5000 is too large"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // FAMSTR is switched directly so one fixture can act as both families.
    FAMSTR = c.family;
    for (const std::string& a : c.queried) set(a, {arg_f(0.5f)});
    STORE1.clear();
    run(c.line);
    EXPECT_EQ(queries(), c.queried);
    EXPECT_EQ(STORE1.size(), c.queried.size());
    EXPECT_EQ(MESSAGESSL, c.messages);
  }
}

// Slot words other than a single digit 0-9 ("12", "-1", "01") are ignored for store, recall and
// reset: nothing is sent, reported or stored.
TEST_F(SlotTest, SlotWords) {
  set("/ch/01/mix/fader", {arg_f(0.75f)});
  STORE2 = {"/ch/05/mix/fader ,f 0.5000"};
  for (const char* line : {"store 12 /ch/01/mix/fader", "store -1 /ch/01/mix/fader", "store 01 /ch/01/mix/fader",
                           "recall 12", "recall 12 /ch/## 1-2", "reset 12 fade"}) {
    SCOPED_TRACE(line);
    run(line);
    EXPECT_TRUE(f.console.packets().empty());
    EXPECT_TRUE(MESSAGESSL.empty());
    // Slot 2 is skipped because it was preloaded before the loop.
    for (int n = 0; n <= 9; ++n) {
      if (n != 2) {
        EXPECT_TRUE(store_list(n)->empty()) << n;
      }
    }
  }
  // A store with no address empties the slot.
  run("store 2");
  EXPECT_TRUE(STORE2.empty());
}

// The line is kept with an empty type, "address , ", and recall sends it back as a query.
TEST_F(SlotTest, ANoReplyLineKeepsTheAddressAndResendsAsAQuery) {
  run("store 1 /ch/09/mix/fader"); // the console knows no value there
  EXPECT_EQ(STORE1, (StringList{"/ch/09/mix/fader , "}));
  run("recall 1");
  EXPECT_EQ(queries(), (Lines{"/ch/09/mix/fader"}));
}

TEST_F(SlotTest, ResendSendsEveryLineAsStored) {
  STORE3 = {"/ch/01/mix/fader ,f 0.7500", "/ch/01/config/name ,s Lead Vox", "/ch/01/mix/fader ,f 0.2500",
            "not an OSC line", "/ch/01/mix/on ,i"};
  run("recall 3");
  EXPECT_EQ(f.written(),
            (Lines{"/ch/01/mix/fader ,f 0.75", "/ch/01/config/name ,s Lead Vox", "/ch/01/mix/fader ,f 0.25"}));
}

// Group words are matched without regard to case. X32 allconfig stores 4+13+58+2+13 = 90 lines,
// and X-Air allconfig stores 33+11 = 44. "remote" and the X-Air glob and conf groups store
// nothing.
TEST_F(SlotTest, ConfigGroups) {
  struct Case {
    const char* family;
    const char* line;
    size_t stored;
    const char* first;
  };
  const Case cases[] = {
      {"X32", "store 1 allconfig", 90, "/-prefs/clockrate"},
      {"X-Air", "store 1 allconfig", 44, "/-prefs/ap/channel"},
      {"X32", "store 1 misc", 58, "/-prefs/haflags"},
      {"X-Air", "store 1 misc", 11, "/-prefs/clockrate"},
      {"X32", "store 1 Misc", 58, "/-prefs/haflags"},
      {"X32", "store 1 remo", 4, "/-prefs/remote/enable"},
      {"X32", "store 1 NETW", 13, "/-prefs/ip/addr/0"},
      {"X32", "store 1 conf", 13, "/-prefs/confirm_general"},
      {"X32", "store 1 globals", 2, "/-prefs/clockrate"},
      {"X32", "store 1 remote", 0, ""},   // the group word is exactly "remo"
      {"X-Air", "store 1 global", 0, ""}, // the X-Air family has no global group
      {"X-Air", "store 1 conf", 0, ""},
  };
  // Gives every address of every group in both families the answer ,i 1, so each stored line ends
  // in " ,i 1".
  for (const bool x32 : {true, false})
    for (const char* group : {"remo", "netw", "misc", "glob", "conf"})
      for (std::string_view a : config_group(x32, group)) set(std::string(a), {arg_i(1)});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + ": " + c.line);
    FAMSTR = c.family;
    STORE1.clear();
    run(c.line);
    ASSERT_EQ(STORE1.size(), c.stored);
    if (c.stored) {
      EXPECT_EQ(STORE1.front(), std::string(c.first) + " ,i 1");
    }
  }
}

// config_group itself is case-sensitive ("Misc" gives nothing) and the X-Air glob group is empty.
// The counts add up to 4+13+58+2+13+33+11 = 134.
TEST(ConfigGroupData, CountsAndOrder) {
  struct Case {
    bool x32;
    const char* group;
    size_t count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {true, "remo", 4, "/-prefs/remote/enable", "/-prefs/remote/protocol"},
      {true, "netw", 13, "/-prefs/ip/addr/0", "/-prefs/ip/mask/3"},
      {true, "misc", 58, "/-prefs/haflags", "/-prefs/card/USBmode"},
      {true, "glob", 2, "/-prefs/clockrate", "/-prefs/clocksource"},
      {true, "conf", 13, "/-prefs/confirm_general", "/-prefs/show_control"},
      {false, "netw", 33, "/-prefs/ap/channel", "/-prefs/lan/mode"},
      {false, "misc", 11, "/-prefs/clockrate", "/-prefs/x/osc"},
      {false, "glob", 0, "", ""},
      {true, "Misc", 0, "", ""},
  };
  size_t total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    const auto g = config_group(c.x32, c.group);
    ASSERT_EQ(g.size(), c.count);
    total += g.size();
    if (c.count) {
      EXPECT_EQ(g.front(), c.first);
      EXPECT_EQ(g.back(), c.last);
    }
  }
  EXPECT_EQ(total, 134u);
  const auto misc = config_group(true, "misc");
  // Spot checks inside the misc list pin its order, not just its ends.
  EXPECT_EQ(misc[17], "/-prefs/iQ/01");
  EXPECT_EQ(misc[33], "/-prefs/iQ/01/iQmodel");
  EXPECT_EQ(misc[49], "/-prefs/card/ADATsync");
}

// Store keeps the raw position even while REALVALUES is on, and puts REALVALUES and SUSPENDMULTI
// back afterwards, also after a failed template read.
TEST_F(SlotTest, StoreKeepsRawValuesAndPutsTheSwitchesBack) {
  set("/ch/01/mix/fader", {arg_f(0.75f)});
  REALVALUES = true; // would have stored "0" (dB) instead of the position
  run("store 1 /ch/01/mix/fader");
  EXPECT_EQ(STORE1, (StringList{"/ch/01/mix/fader ,f 0.7500"}));
  EXPECT_TRUE(REALVALUES);
  EXPECT_FALSE(SUSPENDMULTI);

  run("store 1 template missing.tem");
  EXPECT_EQ(MESSAGESSL, (StringList{"Error: Could not read file missing.tem"}));
  EXPECT_TRUE(REALVALUES);
  EXPECT_FALSE(SUSPENDMULTI);

  // An error raised during the wait ends the command; the switches still come back.
  struct Stop {};
  // A nonzero DTIME makes the store wait on the clock, and the throwing hook shows the switches
  // are restored even when the command ends by exception.
  DTIME = 5;
  clock.on_wait = [](int64_t) { throw Stop{}; };
  EXPECT_THROW(RUNTIDBITCMD("store 1 /ch/01/mix/fader"), Stop);
  // Removes the hook so no later wait in this test throws.
  clock.on_wait = nullptr;
  EXPECT_TRUE(REALVALUES);
  EXPECT_FALSE(SUSPENDMULTI);
}

// A Wing reply carries three values; only the first, here a string, is stored.
TEST(WingSlots, StoreKeepsTheFirstValueOfAWingReply) {
  test::FakeClock clock;
  ConsoleFixture f(FakeConsole::Family::Wing);
  f.console.set_value("/ch/1/fdr", {arg_s("-10.0"), arg_f(0.5f), arg_f(-10.0f)});
  RUNTIDBITCMD("store 4 /ch/1/fdr");
  EXPECT_EQ(STORE4, (StringList{"/ch/1/fdr ,s -10.0"}));
  EXPECT_FALSE(SUSPENDMULTI);
}

// "fadedelay" and "delay" are taken as words, not addresses: neither queries nor stores.
TEST_F(SlotTest, FadeDelayAndDelayStoreNothing) {
  run("store 1 fadedelay");
  run("store 1 delay");
  EXPECT_TRUE(STORE1.empty());
  EXPECT_TRUE(f.console.packets().empty());
}

// Each template line is queried as an address, and CRLF ends are accepted. The blank line empties
// the slot, dropping both the preloaded line and the ch/01 reply. "not a line" is skipped without
// a query.
TEST_F(SlotTest, TemplateLinesGoToTheSlotAndABlankLineEmptiesIt) {
  set("/ch/01/mix/fader", {arg_f(0.75f)});
  set("/ch/02/mix/fader", {arg_f(0.5f)});
  set("/ch/03/mix/on", {arg_i(1)});
  ASSERT_TRUE(write_whole_file("my mix.tem", "/ch/01/mix/fader\r\n\r\n/ch/02/mix/fader\r\nnot a line\r\n/ch/03/mix/on\r\n"));
  STORE5 = {"/ch/09/mix/fader ,f 0.1000"};
  run("store 5 template \"my mix.tem\"");
  EXPECT_EQ(STORE5, (StringList{"/ch/02/mix/fader ,f 0.5000", "/ch/03/mix/on ,i 1"}));
  EXPECT_EQ(queries(), (Lines{"/ch/01/mix/fader", "/ch/02/mix/fader", "/ch/03/mix/on"}));

  // Without a file name the store is refused with a message and the slot keeps its two lines.
  run("store 5 template");
  EXPECT_EQ(MESSAGESSL, (StringList{"Error: A template store needs the name of the template file"}));
  EXPECT_EQ(STORE5.size(), 2u);
}

// The pattern overwrites the start of each stored address, with "#" filled by the index, and every
// index sends all stored lines. A pattern with no "#" sends once. Nothing is sent for a "*" past
// the line's end, a "#" with a bad or missing index, or a descending range.
TEST_F(SlotTest, RetargetMovesTheStoredLinesToOtherStrips) {
  struct Case {
    const char* line;
    Lines written;
  };
  const Case cases[] = {
      {"recall 1 /ch/## 5-6",
       {"/ch/05/mix/fader ,f 0.75", "/ch/05/mix/07/level ,f 0.5", "/ch/06/mix/fader ,f 0.75",
        "/ch/06/mix/07/level ,f 0.5"}},
      {"recall 1 /ch/*# 2-3", // "*" keeps the stored character
       {"/ch/02/mix/fader ,f 0.75", "/ch/02/mix/07/level ,f 0.5", "/ch/03/mix/fader ,f 0.75",
        "/ch/03/mix/07/level ,f 0.5"}},
      {"recall 1 /ch/02 1", {"/ch/02/mix/fader ,f 0.75", "/ch/02/mix/07/level ,f 0.5"}},
      {"recall 1 /ch/02", {"/ch/02/mix/fader ,f 0.75", "/ch/02/mix/07/level ,f 0.5"}},
      {"recall 1 /ch/01/mix/fader/and/some/more/* 1", {}}, // "*" past the end of the line
      {"recall 1 /ch/## x", {}},                 // "#" but no index
      {"recall 1 /ch/##", {}},
      {"recall 1 /ch/## 3-2", {}},
  };
  STORE1 = {"/ch/01/mix/fader ,f 0.7500", "/ch/01/mix/07/level ,f 0.5000"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    run(c.line);
    EXPECT_EQ(f.written(), c.written);
    EXPECT_TRUE(MESSAGESSL.empty());
  }
  // An oversized range is refused whole: unlike store, nothing is sent.
  run("recall 1 /ch/## 1-5000");
  EXPECT_TRUE(f.console.packets().empty());
  EXPECT_EQ(MESSAGESSL, (StringList{"Error: Index range 1-5000 is too large"}));
}

TEST_F(XAirSlotTest, RetargetOfBuses) {
  STORE1 = {"/bus/1/mix/fader ,f 0.7500"};
  // X-Air buses use one "#", so index 3 fills a single character.
  run("recall 1 /bus/# 3-4");
  EXPECT_EQ(f.written(), (Lines{"/bus/3/mix/fader ,f 0.75", "/bus/4/mix/fader ,f 0.75"}));
}

// Recall to a tidbit writes the family header and then the stored lines verbatim, no-reply line
// included; the default name is Config.tid.
TEST_F(SlotTest, TidbitRecallWritesTheLinesUnchanged) {
  STORE1 = {"/ch/01/mix/fader ,f 0.7500", "/ch/01/config/name ,s Vocal", "/ch/02/mix/fader , "};
  const std::string header = "#2.1# \"X32 Config\"";
  run("recall 1 tid");
  EXPECT_TRUE(f.console.packets().empty());
  Lines expected{header};
  expected.insert(expected.end(), STORE1.begin(), STORE1.end());
  EXPECT_EQ(file("Config.tid"), expected);

  run("recall 1 tidbit \"my show.tid\"");
  EXPECT_EQ(file("my show.tid"), expected);
  run("recall 1 t 2024-show.tid"); // reads as no pass: the lines still go in once
  EXPECT_EQ(file("2024-show.tid"), expected);
  // "2-3" is read as indices 2 and 3, so the lines go in twice under a file literally named "2-3".
  run("recall 1 t 2-3"); // a name that reads as a range repeats the lines
  Lines twice = expected;
  twice.insert(twice.end(), STORE1.begin(), STORE1.end());
  EXPECT_EQ(file("2-3"), twice);
  // An empty slot or a slot word out of range writes the header alone and reports nothing.
  run("recall 7 tid empty.tid");
  EXPECT_EQ(file("empty.tid"), (Lines{header}));
  run("recall 42 tid none.tid"); // no such slot: the header alone
  EXPECT_EQ(file("none.tid"), (Lines{header}));
  EXPECT_TRUE(MESSAGESSL.empty());
}

TEST_F(XAirSlotTest, RecallHeadersOfOtherFamilies) {
  STORE1 = {"/ch/01/mix/fader ,f 0.7500"};
  run("recall 1 tid");
  // The X-Air header differs from X32's; a snippet header adds " 0 0 0 0 1" and each line becomes
  // "address value".
  EXPECT_EQ(file("Config.tid"), (Lines{"#1.1# \"X-Air Config\"", "/ch/01/mix/fader ,f 0.7500"}));
  run("recall 1 snippet");
  EXPECT_EQ(file("Config.snp"), (Lines{"#1.1# \"X-Air Config\" 0 0 0 0 1", "/ch/01/mix/fader 0"}));
}

// A snippet line holds the value as the console shows it. In the expected file, the 0.75 fader
// position becomes "0", names are quoted, ,i 1 on "on" becomes "ON", and several values are joined
// by spaces. Where no display text applies, or it is a sentence, the stored value is used.
// No-reply and non-OSC lines are left out.
TEST_F(SlotTest, SnippetRecallWritesValuesTheConsoleReadsBack) {
  STORE1 = {
      "/ch/01/mix/fader ,f 0.7500",
      "/ch/01/config/name ,s Vocal",
      "/ch/02/config/name ,s Lead Vox",
      "/ch/01/config/icon ,i 5",   // no real-world text: the stored value
      "/-prefs/clockrate ,i 1",    // a sentence ("Sample rate is 44.1 kHz"): the stored value
      "/ch/01/mix/on ,i 1",
      "/ch/02/mix/fader , ",       // no answer when stored: no line
      "/ch/01/eq/1 ,ifff 2 0.5 0.25 0.75",
      "not an OSC line",
  };
  run("recall 1 snippet show.snp");
  EXPECT_TRUE(f.console.packets().empty());
  EXPECT_EQ(file("show.snp"), (Lines{
                                  "#2.1# \"X32 Config\" 0 0 0 0 1",
                                  "/ch/01/mix/fader 0",
                                  "/ch/01/config/name \"Vocal\"",
                                  "/ch/02/config/name \"Lead Vox\"",
                                  "/ch/01/config/icon 5",
                                  "/-prefs/clockrate 1",
                                  "/ch/01/mix/on ON",
                                  "/ch/01/eq/1 2 0.5 0.25 0.75",
                              }));
  EXPECT_TRUE(MESSAGESSL.empty());
}

TEST_F(SlotTest, RecallFileThatCannotBeWritten) {
  STORE1 = {"/ch/01/mix/fader ,f 0.7500"};
  // A folder in the file's place makes the write fail, and the error names the fourth word of the
  // line; the folder survives.
  std::filesystem::create_directories("taken.snp"); // a folder where the file should go
  for (const char* line : {"recall 1 snippet taken.snp", "recall 1 tid no-such-folder/x.tid"}) {
    SCOPED_TRACE(line);
    run(line);
    ASSERT_EQ(MESSAGESSL.size(), 1u);
    EXPECT_EQ(MESSAGESSL[0], "Error: Could not write file " + GETWORD(4, line));
  }
  EXPECT_TRUE(std::filesystem::is_directory("taken.snp"));

  ASSERT_TRUE(write_whole_file("kept.tid", "old\n"));
  // Needs the immutable flag, so the test is skipped where it cannot be set. The check shows a
  // failed write leaves the old contents in place.
  if (!set_immutable("kept.tid", true)) GTEST_SKIP() << "this file system cannot protect a file";
  run("recall 1 tid kept.tid");
  // Cleared before the checks so the destructor can delete the file.
  set_immutable("kept.tid", false);
  EXPECT_EQ(MESSAGESSL, (StringList{"Error: Could not write file kept.tid"}));
  EXPECT_EQ(file("kept.tid"), (Lines{"old"})); // the old file is left as it was
}

// "clear store" empties all ten slots and "clear stored 3" only slot 3; a bad slot word clears
// nothing. The solo, alerts, messages and errors words send their action, and anything else does
// nothing.
TEST_F(SlotTest, Clear) {
  struct Case {
    const char* line;
    Lines written;
    std::vector<int> emptied; // slots that end up empty
  };
  const Case cases[] = {
      {"clear store", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"clear stored 3", {}, {3}},
      {"clear store 12", {}, {}},
      {"clear store x", {}, {}},
      {"clear solo", {"/-action/clearsolo ,i 1"}, {}},
      {"clear alerts", {"/-action/clearalert ,i 1"}, {}},
      {"clear messages", {"/-action/clearalert ,i 1"}, {}},
      {"clear errors", {"/-action/clearalert ,i 1"}, {}},
      {"clear everything", {}, {}},
      {"clear", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // All ten slots are refilled before each case so "emptied" is measured from a full start.
    for (int n = 0; n <= 9; ++n) *store_list(n) = {"/ch/01/mix/fader ,f 0.7500"};
    run(c.line);
    EXPECT_EQ(f.written(), c.written);
    for (int n = 0; n <= 9; ++n) {
      const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), n) != c.emptied.end();
      EXPECT_EQ(store_list(n)->empty(), emptied) << n;
    }
  }
}

TEST(SnippetValues, BareValues) {
  // A bare value is non-empty and has no spaces, tabs or quotes, so "Play " fails on its trailing
  // space.
  for (const char* text : {"0", "-10", "ON", "Vocal", "12.5"}) EXPECT_TRUE(is_bare_snippet_value(text)) << text;
  for (const char* text : {"", "Sample rate is 48 kHz", "Play ", "\"x\"", "a\tb", "32in / 32out"})
    EXPECT_FALSE(is_bare_snippet_value(text)) << text;
}

TEST(SnippetValues, ValueOfALine) {
  struct Case {
    const char* family;
    const char* line;
    const char* value;
  };
  const Case cases[] = {
      {"X32", "/ch/01/mix/fader ,f 0.7500", "0"},
      {"X32", "/ch/01/config/icon ,i 5", "5"},
      {"X32", "/-prefs/clockrate ,i 1", "1"},
      {"X-Air", "/-prefs/clockrate ,i 0", "0"},
      {"X32", "/ch/01/mix/on ,i 0", "OFF"},
      {"X32", "/x ,sf \"a b\" 0.5", "a b 0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    FAMSTR = c.family;
    // STRTOOSC loads the line as the current message, and snippet_value_text renders that message
    // for the family in FAMSTR.
    ASSERT_TRUE(STRTOOSC(c.line));
    EXPECT_EQ(snippet_value_text(), c.value);
  }
}

} // namespace
} // namespace cuebench
