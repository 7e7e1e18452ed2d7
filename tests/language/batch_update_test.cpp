// The batch update against the fake console: the order of its messages and waits per
// entry, its line rewrites, and the checks it makes before anything is sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "language/batch_update.h"
#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

using test::arg_i;
using test::arg_s;
using test::ConsoleFixture;
using test::FakeConsole;
using Wire = std::vector<std::string>;

// Gives each test its own directory, named from the process id and the test name, so concurrent
// runs and reruns never share tidbit files. It also gives each test a sleeper that records the
// update's waits among the packets.
class UpdateTest : public testing::Test {
protected:
  explicit UpdateTest(FakeConsole::Family family = FakeConsole::Family::X32) : f(family) {
    dir = std::filesystem::temp_directory_path() /
          ("cuebench-update-" + std::to_string(::getpid()) + "-" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    // The update's own waits go into the record between the packets; the receive
    // handler's short waits are skipped.
    set_sleeper([this](int64_t ms) {
      // Only waits of 1000 ms and more are marked, which still takes in the 1000 ms snapshot wait
      // of the X-Air test; shorter marks would break the exact Wire comparisons.
      if (ms >= 1000) f.console.mark("wait " + std::to_string(ms));
    });
  }
  ~UpdateTest() override {
    // The sleeper lambda captures this, so it is cleared before the fixture goes away; otherwise a
    // later sleep would call into a destroyed object.
    set_sleeper({});
    std::filesystem::remove_all(dir);
  }

  // Writes the text to a file in the test's directory and returns its full path, ready to go on an
  // update line.
  std::string tidbit(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  // Clears both the console record and MESSAGESSL first, so the returned wire, which holds packets
  // and marked waits together, belongs to this line alone.
  Wire run(const std::string& line) {
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
    return f.all();
  }
  void set(const std::string& address, std::vector<test::OscArg> args) { f.console.set_value(address, std::move(args)); }
  // The scene entry is numbered to three digits, so scene 3 gives /-show/showfile/scene/003.
  void scene(int n, int32_t safes, const std::string& name, const std::string& notes) {
    const std::string entry = "/-show/showfile/scene/" + ADDZEROPREFIX(n, 3);
    set(entry + "/safes", {arg_i(safes)});
    set(entry + "/name", {arg_s(name)});
    set(entry + "/notes", {arg_s(notes)});
  }
  // The scene numbers loaded, in order.
  std::vector<std::string> loads() const {
    std::vector<std::string> out;
    // substr(16) cuts the 16-character prefix "/load ,si scene ", so "/load ,si scene 12" gives
    // "12".
    for (const std::string& w : f.written())
      if (w.starts_with("/load ,si scene ")) out.push_back(w.substr(16));
    return out;
  }

  ConsoleFixture f;
  std::filesystem::path dir;
};

class XAirUpdateTest : public UpdateTest {
protected:
  XAirUpdateTest() : UpdateTest(FakeConsole::Family::XAir) {}
};

// update_line drops filler words such as scene, with, using and Snapshots, and moves the preset
// kind and its argument ahead of the numbers; the first word keeps its case. The last case keeps
// its numbers first, and the refusals test below rejects such a line.
TEST(UpdateLine, Rewrites) {
  struct Case {
    const char* line;
    const char* becomes;
  };
  const Case cases[] = {
      {"update scene 5 with snippet 2", "update snippet 2 5"},
      {"update 5 snippet 5 x", "update snippet x 5"},
      {"update tidbit fix.tid 3-4", "update tidbit fix.tid 3-4"},
      {"Update Snapshots 2 using tidbit a.tid", "Update tidbit a.tid 2"},
      {"update scenes 1-10 with tidbit fix.tid", "update 1-10 tidbit fix.tid"},
  };
  for (const Case& c : cases) EXPECT_EQ(update_line(c.line), c.becomes) << c.line;
}

// The expected wire for each scene runs in this order: query safes, set them to 0, load, wait
// 7000, send the tidbit's packet, wait 3000, restore safes, query name and notes, then save. Scene
// 4's empty notes give a three-argument ",sis" save in place of ",siss".
TEST_F(UpdateTest, EachSceneInOrder) {
  const std::string fix = tidbit("fix.tid", "/ch/01/mix/on ,i 0\n");
  scene(3, 5, "Act One", "Quiet start");
  scene(4, 9, "Act \"Two\"", "");
  const std::string s3 = "/-show/showfile/scene/003", s4 = "/-show/showfile/scene/004";
  EXPECT_EQ(run("update tidbit " + fix + " 3-4"),
            (Wire{s3 + "/safes ,", s3 + "/safes ,i 0", "/load ,si scene 3", "wait 7000", "/ch/01/mix/on ,i 0",
                  "wait 3000", s3 + "/safes ,i 5", s3 + "/name ,", s3 + "/notes ,",
                  "/save ,siss scene 3 Act One Quiet start",
                  s4 + "/safes ,", s4 + "/safes ,i 0", "/load ,si scene 4", "wait 7000", "/ch/01/mix/on ,i 0",
                  "wait 3000", s4 + "/safes ,i 9", s4 + "/name ,", s4 + "/notes ,", "/save ,sis scene 4 Act \"Two\""}));
  // Only the tidbit's own packet is reported as Sent, once per scene; the update's loads, safes
  // and saves are not.
  EXPECT_EQ(MESSAGESSL, (StringList{"Sent: /ch/01/mix/on ,i 0", "Sent: /ch/01/mix/on ,i 0"}));
  // Names and notes travel as one string each, exactly as read.
  const auto writes = f.console.writes();
  // Scene 4 adds five writes after scene 3's save (safes to 0, load, tidbit packet, safes back,
  // save), so that save is six from the end.
  const auto& save3 = writes[writes.size() - 6];
  ASSERT_EQ(save3.args.size(), 4u);
  EXPECT_EQ(save3.args[2].s, "Act One");
  EXPECT_EQ(save3.args[3].s, "Quiet start");
  ASSERT_EQ(writes.back().args.size(), 3u);
  EXPECT_EQ(writes.back().args[2].s, "Act \"Two\"");
}

// Each line should load its preset once for every scene it loads. Library presets go out with
// their own argument lists, so "rout 3" is sent as librout 2, and "fx" and "effects" send the same
// load. A fourth number on a chan line turns the last argument 1 into 3.
TEST_F(UpdateTest, PresetsAndRanges) {
  for (int n : {1, 2, 3, 5, 7}) scene(n, 0, "S" + std::to_string(n), "");
  struct Case {
    const char* line;
    std::vector<std::string> loads;
    const char* preset; // the load that applies it
  };
  const Case cases[] = {
      {"update scene 5 with snippet 2", {"5"}, "/load ,si snippet 2"},
      {"update snippet 2 1-3,7", {"1", "2", "3", "7"}, "/load ,si snippet 2"},
      {"update rout 3 5", {"5"}, "/load ,si librout 2"},
      {"update fx 3 5 2", {"5"}, "/load ,sii libfx 1 2"},
      {"update effects 3 5 2", {"5"}, "/load ,sii libfx 1 2"},
      {"update chan 2 5 7", {"5"}, "/load ,siii libchan 6 1 1"},
      {"update chan 2 5 7 3", {"5"}, "/load ,siii libchan 6 1 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    run(c.line);
    EXPECT_EQ(loads(), c.loads);
    const Wire w = f.written();
    // Counts exact matches of the preset's load line and expects one per scene loaded.
    EXPECT_EQ(std::count(w.begin(), w.end(), c.preset), static_cast<long>(c.loads.size()));
    // Preset updates report nothing to MESSAGESSL, unlike a tidbit, whose packets come back as
    // Sent lines.
    EXPECT_TRUE(MESSAGESSL.empty());
  }
}

// Each bad line gives one message and an empty wire, not even the first safes query. A range
// counts all its numbers together: 1-1001 is 1001 entries, and so is 1-600,601-1000,2 (600+400+1).
// A single oversized part is named alone, while a list that only adds up past the limit is quoted
// whole.
TEST_F(UpdateTest, BadLinesAreRefusedBeforeAnythingIsSent) {
  const std::string fix = tidbit("fix.tid", "/ch/01/mix/on ,i 0\n");
  const std::string no_preset = "Error: Update needs a tidbit file, a snippet or a library preset to apply";
  struct Case {
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {"update scenes 1-10 with tidbit " + fix, no_preset},
      {"update widget 3 4", no_preset},
      {"update snippet", no_preset},
      {"update fx 3 4", no_preset},
      {"update tidbit " + fix, "Error: Update needs the numbers of the scenes or snapshots"},
      {"update snippet 1-3", "Error: Update needs the numbers of the scenes or snapshots"},
      {"update tidbit " + fix + " 1-x", "Error: Range 1-x is not a list of numbers or two numbers joined by -"},
      {"update tidbit " + fix + " 3,,4", "Error: Range 3,,4 is not a list of numbers or two numbers joined by -"},
      {"update tidbit " + fix + " 3-", "Error: Range 3- is not a list of numbers or two numbers joined by -"},
      {"update tidbit " + fix + " -5", "Error: Range -5 is not a list of numbers or two numbers joined by -"},
      {"update tidbit " + fix + " 2,1-1001", "Error: Index range 1-1001 is too large"},
      {"update tidbit " + fix + " 1-600,601-1000,2", "Error: Index range 1-600,601-1000,2 is too large"},
  };
  // Scene 2 lies inside several of the ranges, so a line that slipped past the checks would find a
  // scene to act on; the empty wire shows the check came first.
  scene(2, 0, "Two", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_TRUE(run(c.line).empty());
    EXPECT_EQ(MESSAGESSL, StringList{c.message});
  }
}

// Scene 3 is never seeded, so its safes query goes unanswered: it is skipped with an error, and
// scene 4 is still loaded.
TEST_F(UpdateTest, AnEntryWhoseValuesDoNotComeBackIsNotSaved) {
  const std::string fix = tidbit("fix.tid", "/ch/01/mix/on ,i 0\n");
  // Scene 3 has no safes to read: it is left alone, and scene 4 goes on.
  scene(4, 1, "Four", "");
  run("update tidbit " + fix + " 3-4");
  EXPECT_EQ(loads(), (std::vector<std::string>{"4"}));
  EXPECT_EQ(MESSAGESSL.front(), "Error: No reply from the console to /-show/showfile/scene/003/safes");

  // Scene 5 has safes but no name: its safes come back, but it is not saved.
  set("/-show/showfile/scene/005/safes", {arg_i(6)});
  // The name query fails after the tidbit has run, so the last write is the safes restored to 6
  // and no save follows.
  run("update tidbit " + fix + " 5");
  const Wire w = f.written();
  ASSERT_FALSE(w.empty());
  EXPECT_EQ(w.back(), "/-show/showfile/scene/005/safes ,i 6");
  EXPECT_EQ(MESSAGESSL.back(), "Error: No reply from the console to /-show/showfile/scene/005/name");
}

// The tidbit's "pause x" throws once scene 3 is loaded. The safes are still put back to 5 before
// the exception leaves, and scene 4 is never touched.
TEST_F(UpdateTest, TheSafesComeBackWhenTheTidbitFails) {
  const std::string bad = tidbit("bad.tid", "pause x\n");
  scene(3, 5, "Three", "");
  f.console.clear();
  // RUNTIDBITCMD is called directly because the exception escapes it, so run() would never reach
  // f.all(); the console was cleared above by hand for the same reason.
  EXPECT_THROW(RUNTIDBITCMD("update tidbit " + bad + " 3-4"), EConvertError);
  EXPECT_EQ(f.written(), (Wire{"/-show/showfile/scene/003/safes ,i 0", "/load ,si scene 3",
                               "/-show/showfile/scene/003/safes ,i 5"}));
}

TEST_F(UpdateTest, NotOnWing) {
  // Only FAMSTR changes while the fake console stays X32, and the refusal comes before any packet.
  FAMSTR = "Wing";
  EXPECT_TRUE(run("update snippet 2 1").empty());
  EXPECT_EQ(MESSAGESSL, StringList{"Error: Update works on X32 scenes and X-Air snapshots only"});
}

// The tidbit updates scene 1 by running itself. Nesting stops at 8 deep with one error. The outer
// update and the eight nested ones give nine loads of scene 1.
TEST_F(UpdateTest, ATidbitThatUpdatesWithItselfComesToAnEnd) {
  const std::string self = (dir / "self.tid").string();
  tidbit("self.tid", "update tidbit " + self + " 1\n");
  scene(1, 2, "One", "");
  run("update tidbit " + self + " 1");
  EXPECT_EQ(std::count(MESSAGESSL.begin(), MESSAGESSL.end(),
                       "Error: Tidbit file " + self + " not run: tidbits run inside each other more than 8 deep"),
            1);
  // The line's own update and one in each of the eight nested runs.
  EXPECT_EQ(loads().size(), 9u);
  EXPECT_EQ(f.written().back(), "/save ,sis scene 1 One");
  // Each level restores the safes it read before saving, so after all nine the value is back at 2,
  // not 0.
  EXPECT_EQ(f.console.value("/-show/showfile/scene/001/safes"), (std::vector<test::OscArg>{arg_i(2)}));
}

// On X-Air the snapshot's scope is read and set to 57 for the load. It is put back right after the
// 1000 ms wait, before the tidbit's packets. Then come 3000 ms and a save by snapshot number.
TEST_F(XAirUpdateTest, ScopeAroundEachSnapshotLoad) {
  const std::string fix = tidbit("x.tid", "/ch/01/mix/on ,i 0\n");
  set("/-snap/001/scope", {arg_i(3)});
  set("/-snap/002/scope", {arg_i(0)});
  EXPECT_EQ(run("update tidbit " + fix + " 1-2"),
            (Wire{"/-snap/001/scope ,", "/-snap/001/scope ,i 57", "/-snap/load ,i 1", "wait 1000",
                  "/-snap/001/scope ,i 3", "/ch/01/mix/on ,i 0", "wait 3000", "/-snap/save ,i 1",
                  "/-snap/002/scope ,", "/-snap/002/scope ,i 57", "/-snap/load ,i 2", "wait 1000",
                  "/-snap/002/scope ,i 0", "/ch/01/mix/on ,i 0", "wait 3000", "/-snap/save ,i 2"}));
}

} // namespace
} // namespace cuebench
