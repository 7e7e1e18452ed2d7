// Show commands against the fake console: the messages they put on the wire, the
// queries they make and what they do when the console does not answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "language/interpreter.h"
#include "language/show_commands.h"
#include "link/appvars.h"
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

// Fixture on a fake X32 by default; set gives the console its answers, and f.written() holds only
// the writes of the last run.
class ShowTest : public testing::Test {
protected:
  explicit ShowTest(FakeConsole::Family family = FakeConsole::Family::X32) : f(family) {}
  // Runs a line and returns every packet the console got, queries included.
  Wire run(const std::string& line) {
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
    return f.all();
  }
  void set(const std::string& address, std::vector<test::OscArg> args) { f.console.set_value(address, std::move(args)); }
  // Returns a default packet when nothing was written.
  test::OscPacket last_write() const {
    const auto w = f.console.writes();
    return w.empty() ? test::OscPacket{} : w.back();
  }
  ConsoleFixture f;
};

// X-Air family, for the snapshot commands.
class XAirShowTest : public ShowTest {
protected:
  XAirShowTest() : ShowTest(FakeConsole::Family::XAir) {}
};

TEST_F(ShowTest, LinesAndTheirMessages) {
  struct Case {
    const char* line;
    Wire wire;
    StringList messages;
  };
  // The general message for a command with too few words after it.
  const StringList missing{"Error: Something is missing. Try again"};
  // Library numbers go out less one and in reversed order: load fx 3 5 sends libfx 4 2, and load
  // chan 2 7 1 sends libchan 6 1 1. Scene and snippet numbers go unchanged to load but less one to
  // delete. Kind words a command does not know send nothing and raise no message.
  const Case cases[] = {
      {"load fx 3 5", {"/load ,sii libfx 4 2"}, {}},
      {"load effects 3 5", {"/load ,sii libfx 4 2"}, {}},
      {"load chan 2 7 1", {"/load ,siii libchan 6 1 1"}, {}},
      {"load fx 3", {}, {"Error: Missing 3rd value. Try again"}},
      {"load chan 2 7", {}, {"Error: Missing one of the values. Try again"}},
      {"load scene 5", {"/load ,si scene 5"}, {}},
      {"load scn 5", {"/load ,si scene 5"}, {}},
      {"load snippet 12", {"/load ,si snippet 12"}, {}},
      {"load snapshot 3", {"/-snap/load ,i 3"}, {}},
      {"load routing 2", {"/load ,si librout 1"}, {}},
      {"load", {}, missing},
      {"load scene", {}, missing},
      {"load cue 3", {}, {}},   // load knows no cues
      {"load f 3 5", {}, {}},   // "fx" matches only itself
      {"load scene x", {}, {"Error: One of the values do not match one of the types"}},
      {"delete scene 5", {"/delete ,si scene 4"}, {}},
      {"delete snippet 1", {"/delete ,si snippet 0"}, {}},
      {"delete session 2", {"/-action/delsession ,i 2"}, {}},
      {"delete marker 3", {"/-action/delmarker ,i 3"}, {}},
      {"delete routing 1", {"/delete ,si librout 0"}, {}},
      {"delete effects 3", {"/delete ,si libfx 2"}, {}},
      {"delete fx 3", {"/delete ,si libfx 2"}, {}},
      {"delete channel 4", {"/delete ,si libchan 3"}, {}},
      {"delete scene x", {}, {}},
      {"delete widget 3", {}, {}},
      {"launch scene 12", {"/-action/goscene ,i 12"}, {}},
      {"launch snippet 4", {"/-action/gosnippet ,i 4"}, {}},
      {"launch snp 4", {"/-action/gosnippet ,i 4"}, {}},
      {"launch cue 7", {"/-action/gocue ,i 7"}, {}},
      {"launch snapshot 2", {"/-snap/load ,i 2"}, {}},
      {"launch scene twelve", {}, {"Error: Launch command has a invalid value"}},
      {"launch scene 12 13", {}, {"Error: Launch command has a invalid value"}},
      {"launch routing 3", {}, {}},
      {"save rout 2", {}, missing},
      {"save rout 2 \"My routing\"", {"/save ,sis librout 1 My routing"}, {}},
      {"save fx 3 Verb 2", {"/save ,sisi libfx 1 Verb 2"}, {}},
      {"save chan 3 Kick 5", {"/save ,sisi libchan 4 Kick 2"}, {}},
      {"save chan 3 Kick", {}, missing},
      {"save", {}, missing},
      {"save cue 3", {}, {}},
      {"save scene 4 Finale", {"/save ,sis scene 4 Finale"}, {}},
      {"save scene 4 \"Grand Finale\" \"Lights up\"", {"/save ,siss scene 4 Grand Finale Lights up"}, {}},
      {"save snippet 5 Intro", {}, {"Error: No reply from the console to /-show/prepos/current"}},
      {"add marker", {"/-action/addmarker ,i 1"}, {}},
      {"add markers", {"/-action/addmarker ,i 1"}, {}},
      {"add scene 3", {}, {}},
  };
  // Only the writes are compared here; the save snippet 5 case still asks for the current index,
  // which goes unanswered.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Wire wire;
    for (const std::string& p : run(c.line))
      if (p.back() != ',') wire.push_back(p); // queries end in a bare comma
    EXPECT_EQ(wire, c.wire);
    EXPECT_EQ(MESSAGESSL, c.messages);
  }
}

TEST_F(ShowTest, SaveSceneKeepsTheNameItReadsAsOneString) {
  set("/-show/prepos/current", {arg_i(7)});
  set("/-show/showfile/scene/007/name", {arg_s("Act One")});
  set("/-show/showfile/scene/007/notes", {arg_s("He said \"go\"")});
  // With no number, the current index, 7, is read and that scene's name looked up; the name is
  // sent as one string argument although it holds a blank.
  EXPECT_EQ(run("save scene"), (Wire{"/-show/prepos/current ,", "/-show/showfile/scene/007/name ,",
                                     "/save ,sis scene 7 Act One"}));
  EXPECT_EQ(last_write().args.at(2).s, "Act One");

  // Each * stands for a value read from the console: number, name and notes. The notes keep their
  // inner quotes.
  EXPECT_EQ(run("save scene * * *"),
            (Wire{"/-show/prepos/current ,", "/-show/showfile/scene/007/name ,", "/-show/showfile/scene/007/notes ,",
                  "/save ,siss scene 7 Act One He said \"go\""}));
  ASSERT_EQ(last_write().args.size(), 4u);
  EXPECT_EQ(last_write().args[3].s, "He said \"go\"");
  EXPECT_TRUE(MESSAGESSL.empty());
}

TEST_F(ShowTest, SaveWithoutAnAnswerSavesNothing) {
  struct Case {
    const char* line;
    const char* unanswered;
  };
  // Each save stops at its first unanswered query: nothing is written, and the single message
  // names that address.
  const Case cases[] = {
      {"save scene", "/-show/prepos/current"},
      {"save scene 3", "/-show/showfile/scene/003/name"},
      {"save scene 3 Name *", "/-show/showfile/scene/003/notes"},
      {"save snippet", "/-show/prepos/current"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    run(c.line);
    EXPECT_TRUE(f.written().empty());
    EXPECT_EQ(MESSAGESSL, StringList{std::string("Error: No reply from the console to ") + c.unanswered});
  }
}

TEST_F(ShowTest, SaveSnippetCopiesTheCurrentScopeFirst) {
  set("/-show/prepos/current", {arg_i(3)});
  // The four scope values of current snippet 3 (0x00FF is 255, 0x0F is 15) are read and written
  // back as ints.
  const int32_t scope[] = {1, 0x00FF, 0x0F, 0x3};
  const char* words[] = {"/eventtyp", "/channels", "/auxbuses", "/maingrps"};
  for (int k = 0; k < 4; ++k) set(std::string("/-show/showfile/snippet/003") + words[k], {arg_i(scope[k])});
  set("/-show/showfile/snippet/012/name", {arg_s("Big Intro")});
  run("save snippet 12");
  // The scope is copied to snippet 12 before the save, and the name sent is snippet 12's own.
  EXPECT_EQ(f.written(), (Wire{"/-show/showfile/snippet/012/eventtyp ,i 1", "/-show/showfile/snippet/012/channels ,i 255",
                               "/-show/showfile/snippet/012/auxbuses ,i 15", "/-show/showfile/snippet/012/maingrps ,i 3",
                               "/save ,sis snippet 12 Big Intro"}));

  // The current snippet itself is saved without copying.
  set("/-show/showfile/snippet/003/name", {arg_s("Three")});
  run("save snippet * *");
  EXPECT_EQ(f.written(), (Wire{"/save ,sis snippet 3 Three"}));

  // A scope value that does not come back: nothing is copied or saved.
  set("/-show/prepos/current", {arg_i(4)});
  // Only three of the four scope values are given here.
  for (int k = 0; k < 3; ++k) set(std::string("/-show/showfile/snippet/004") + words[k], {arg_i(1)});
  run("save snippet 12 Name");
  // All four are read before any is written, so a missing last value leaves nothing half copied.
  EXPECT_TRUE(f.written().empty());
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /-show/showfile/snippet/004/maingrps"});
}

TEST_F(ShowTest, NonNumbersWhereSaveNeedsANumberRaiseTheConversionError) {
  // EConvertError passes out of RUNTIDBITCMD to the caller.
  for (const char* line : {"save scene x", "save snippet x", "save snapshot x"}) {
    SCOPED_TRACE(line);
    set("/-show/prepos/current", {arg_i(1)});
    EXPECT_THROW(run(line), EConvertError);
  }
}

TEST_F(XAirShowTest, SaveSnapshot) {
  set("/-snap/index", {arg_i(5)});
  set("/-snap/name", {arg_s("Verse~~")});
  // * * reads the index and saves there, then reads the name and writes it to that snapshot
  // without the trailing tildes; index 5 appears as 05 in the name address.
  EXPECT_EQ(run("save snapshot * *"), (Wire{"/-snap/index ,", "/-snap/save ,i 5", "/-snap/name ,", "/-snap/05/name ,s Verse"}));
  EXPECT_EQ(run("save snapshot 12 \"Big Chorus\""), (Wire{"/-snap/save ,i 12", "/-snap/12/name ,s Big Chorus"}));
  // Without a name, no name is written.
  EXPECT_EQ(run("save snapshot 12"), (Wire{"/-snap/save ,i 12"}));
}

TEST_F(ShowTest, LaunchRunsATidbitNamedByTheRestOfTheLine) {
  // The folder is named with the process id, and the file name has a blank.
  const auto dir = std::filesystem::temp_directory_path() / ("cuebench-launch-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "My Show.tid") << "/ch/01/mix/on ,i 0\n";
  const std::string path = (dir / "My Show.tid").string();
  // Unquoted, the whole rest of the line is the file name.
  run("launch tid " + path);
  EXPECT_EQ(f.written(), (Wire{"/ch/01/mix/on ,i 0"}));
  // Quoted, only the quoted path is taken, and the words after it are ignored.
  run("launch tidbit \"" + path + "\" and more");
  EXPECT_EQ(f.written(), (Wire{"/ch/01/mix/on ,i 0"}));
  run("launch tid " + path + " and more");
  // Unquoted, the extra words become part of the name, so no file is found.
  EXPECT_EQ(MESSAGESSL, StringList{"Error: Tidbit file " + path + " and more does not exist"});
  std::filesystem::remove_all(dir);
}

TEST_F(ShowTest, GoSearchesForTheNextNamedEntry) {
  set("/-show/prepos/current", {arg_i(98)});
  // Go first sets show_control to the kind's mode, 1 for scenes, then reads the current index. 99
  // is the last scene, so the search ends there and recalls it, although its name got no reply.
  EXPECT_EQ(run("go scene next"), (Wire{"/-prefs/show_control ,i 1", "/-show/prepos/current ,",
                                        "/-show/showfile/scene/099/name ,", "/-action/goscene ,i 99"}));

  set("/-show/prepos/current", {arg_i(10)});
  set("/-show/showfile/scene/013/name", {arg_s("Song 3")});
  // From 10, scenes 11 and 12 have no answered name and 13 is named, so 13 is recalled.
  run("go scene next");
  EXPECT_EQ(f.written().back(), "/-action/goscene ,i 13");

  // A name that reads empty counts as unnamed; with none ahead the search gives up
  // after 11 names and recalls the last one it asked for.
  set("/-show/prepos/current", {arg_i(20)});
  set("/-show/showfile/scene/021/name", {arg_s("")});
  // From 20, the names of 21 to 31 are asked, 11 in all, and 31 is recalled.
  const Wire wire = run("go scene next");
  EXPECT_EQ(std::count_if(wire.begin(), wire.end(), [](const std::string& p) { return p.ends_with("/name ,"); }), 11);
  EXPECT_EQ(wire.back(), "/-action/goscene ,i 31");
  EXPECT_TRUE(MESSAGESSL.empty());
}

TEST_F(ShowTest, GoBackwardsRunsDownToTheLowEnd) {
  set("/-show/prepos/current", {arg_i(3)});
  // Cues set mode 0. Going backwards, the search asks 2, 1 and 0 and, with none named, recalls 0,
  // the low end.
  EXPECT_EQ(run("go cue prev"),
            (Wire{"/-prefs/show_control ,i 0", "/-show/prepos/current ,", "/-show/showfile/cue/002/name ,",
                  "/-show/showfile/cue/001/name ,", "/-show/showfile/cue/000/name ,", "/-action/gocue ,i 0"}));
  set("/-show/showfile/cue/001/name", {arg_s("Blackout")});
  run("go cue previous");
  EXPECT_EQ(f.written().back(), "/-action/gocue ,i 1");
}

TEST_F(ShowTest, GoFirstCurrentAndByMode) {
  set("/-show/prepos/current", {arg_i(7)});
  set("/-show/showfile/snippet/000/name", {arg_s("Start")});
  // Snippets set mode 2; first starts at index 0 and recalls it when named.
  EXPECT_EQ(run("go snippet first"), (Wire{"/-prefs/show_control ,i 2", "/-show/prepos/current ,",
                                           "/-show/showfile/snippet/000/name ,", "/-action/gosnippet ,i 0"}));
  // Current recalls the current index without reading any name.
  EXPECT_EQ(run("go scene current"), (Wire{"/-prefs/show_control ,i 1", "/-show/prepos/current ,", "/-action/goscene ,i 7"}));

  set("/-prefs/show_control", {arg_i(1)});
  set("/-show/showfile/scene/008/name", {arg_s("Eight")});
  // Def asks show_control for the mode instead of setting it; 1 picks scenes.
  EXPECT_EQ(run("go def next"), (Wire{"/-prefs/show_control ,", "/-show/prepos/current ,",
                                      "/-show/showfile/scene/008/name ,", "/-action/goscene ,i 8"}));
  set("/-prefs/show_control", {arg_i(5)});
  // An unknown mode, 5, ends the command after that query.
  EXPECT_EQ(run("go def next"), (Wire{"/-prefs/show_control ,"}));
}

TEST_F(ShowTest, GoWithNowhereToGoRecallsNothing) {
  struct Case {
    const char* line;
    int32_t current;
  };
  // No case recalls anything: there is no neighbour in that direction, the direction word is
  // unknown, or the current index is past the last entry. Each run ends with the current index
  // query and no message.
  const Case cases[] = {
      {"go scene prev", 0}, {"go scene next", 99}, {"go scene sideways", 5}, {"go cue next", 499},
      {"go scene next", 250}, // a current index outside the list has no neighbours
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    set("/-show/prepos/current", {arg_i(c.current)});
    const Wire wire = run(c.line);
    ASSERT_FALSE(wire.empty());
    EXPECT_EQ(wire.back(), "/-show/prepos/current ,");
    EXPECT_TRUE(MESSAGESSL.empty());
  }
}

TEST_F(ShowTest, GoWithoutAnAnswerRecallsNothing) {
  // Without a show_control answer the command stops there. With scene, the mode is set first, and
  // then the unanswered current index stops it.
  EXPECT_EQ(run("go def next"), (Wire{"/-prefs/show_control ,"}));
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /-prefs/show_control"});
  EXPECT_EQ(run("go scene next"), (Wire{"/-prefs/show_control ,i 1", "/-show/prepos/current ,"}));
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /-show/prepos/current"});
  // A line without a kind or a direction sends nothing, including one with a doubled blank.
  for (const char* line : {"go scene", "go", "go  next"}) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(run(line).empty());
    EXPECT_EQ(MESSAGESSL, StringList{"Error: Something is missing. Try again"});
  }
  EXPECT_TRUE(run("go scn next").empty()); // go knows only its own kind words
}

TEST_F(XAirShowTest, GoSnapshot) {
  set("/-snap/index", {arg_i(5)});
  set("/-snap/006/name", {arg_s("Six")});
  // Snapshots read /-snap/index instead of the show position and set no mode; the next name, 006,
  // is asked for and 6 is loaded.
  EXPECT_EQ(run("go snapshot next"), (Wire{"/-snap/index ,", "/-snap/006/name ,", "/-snap/load ,i 6"}));
  set("/-snap/index", {arg_i(1)});
  // From 1 backwards nothing is asked beyond the index, so 1 is the low end for snapshots.
  EXPECT_EQ(run("go snapshot prev"), (Wire{"/-snap/index ,"}));
}

} // namespace
} // namespace cuebench
