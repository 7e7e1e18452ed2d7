// Scene and snippet files against the fake console: the node queries of an export,
// the file it writes (or, without answers, does not write), and the lines an import
// sends back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "language/interpreter.h"
#include "language/scene_files.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/text_files.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

using test::ConsoleFixture;
using test::FakeConsole;
using Wire = std::vector<std::string>;

// Each test works in a folder of its own, which is also the current folder, so bare
// file names land there; the program and tidbit folders are two others.
class SceneFileTest : public testing::Test {
protected:
  // The default family is X32; the subclasses pass X-Air or Wing.
  explicit SceneFileTest(FakeConsole::Family family = FakeConsole::Family::X32) : f(family) {}
  void SetUp() override {
    // The folder name joins the process id and the test name, so each test, and each run going on
    // at the same time, gets its own folder.
    root = std::filesystem::temp_directory_path() /
           ("cuebench-scn-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const char* sub : {"work", "app", "tidbits"}) std::filesystem::create_directories(root / sub);
    previous = std::filesystem::current_path();
    // Bare file names in commands, in write and in lines_of now resolve inside work.
    std::filesystem::current_path(root / "work");
    // Both paths end in a slash because the tests build file paths by plain joining, as in APPPATH
    // + "X32Cmd.scn".
    APPPATH = (root / "app").string() + "/";
    TIDBITDIR = (root / "tidbits").string() + "/";
    // Only these two nodes answer; a query of any other node, such as ch/09/config, gets no reply.
    f.console.set_node("ch/01/config", "/ch/01/config \"Vocal\" 1 RD 1");
    f.console.set_node("ch/01/mix", "/ch/01/mix ON -10.0 ON +0 OFF -oo");
  }
  void TearDown() override {
    // The old current folder is restored before root is removed, so later tests do not resolve
    // paths inside a deleted folder.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(root);
  }
  void write(const std::string& path, const std::string& text) { ASSERT_TRUE(write_whole_file(path, text)); }
  // A file that is not there is recorded as a failure and gives an empty list.
  StringList lines_of(const std::string& path) {
    StringList lines;
    EXPECT_TRUE(read_lines(path, lines)) << path;
    return lines;
  }
  // Returns every packet of the line, node queries included.
  Wire run(const std::string& line) {
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
    return f.all();
  }

  ConsoleFixture f;
  std::filesystem::path root, previous;
};

class XAirSceneFileTest : public SceneFileTest {
protected:
  XAirSceneFileTest() : SceneFileTest(FakeConsole::Family::XAir) {}
};

class WingSceneFileTest : public SceneFileTest {
protected:
  WingSceneFileTest() : SceneFileTest(FakeConsole::Family::Wing) {}
};

// These are the same texts the console answers with in SetUp; an export writes node replies as
// they come.
const char* const CONFIG_NODE = "/ch/01/config \"Vocal\" 1 RD 1";
const char* const MIX_NODE = "/ch/01/mix ON -10.0 ON +0 OFF -oo";

TEST_F(SceneFileTest, SceneExportAsksForEveryNodeOfTheList) {
  // The header line and the # line are skipped, a leading slash is dropped and text after the
  // address is ignored, so ch/01/mix is asked twice and both replies are kept.
  write("X32Cmd.scn", "#4.0# \"list\"\n/ch/01/config\nch/01/mix\n/ch/01/mix ON -10 (ignored)\n# /ch/02/mix\n");
  const Wire wire = run("export scene to file Show.scn name Intro note Act");
  EXPECT_EQ(wire, (Wire{"/node ,s ch/01/config", "/node ,s ch/01/mix", "/node ,s ch/01/mix"}));
  // The file begins with a header built from the name and note words, then one reply per query in
  // list order.
  EXPECT_EQ(lines_of("Show.scn"), (StringList{"#4.0# \"Intro\" \"Act\" %000000000 1", CONFIG_NODE, MIX_NODE, MIX_NODE}));
  EXPECT_TRUE(MESSAGESSL.empty());
}

TEST_F(SceneFileTest, SceneNameAndNote) {
  write("X32Cmd.scn", "/ch/01/config\n");
  struct Case {
    const char* line;
    const char* file;
    const char* header;
  };
  // Without a name word, the scene name is the file name up to its first dot, without folders;
  // ../work/ is the work folder itself. Quoted words may hold blanks, and keywords match in any
  // case.
  const Case cases[] = {
      {"export scene show1.scn", "show1.scn", "#4.0# \"show1\" \"\" %000000000 1"},
      {"export scene ../work/my.show.scn", "my.show.scn", "#4.0# \"my\" \"\" %000000000 1"},
      {"export scene Show.scn \"Intro with file\" \"Act using notes\"", "Show.scn",
       "#4.0# \"Intro with file\" \"Act using notes\" %000000000 1"},
      {"EXPORT SCENE FILE \"Big Show.scn\" NAME Finale", "Big Show.scn", "#4.0# \"Finale\" \"\" %000000000 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    run(c.line);
    EXPECT_EQ(lines_of(c.file), (StringList{c.header, CONFIG_NODE}));
    EXPECT_TRUE(MESSAGESSL.empty());
  }
}

TEST_F(SceneFileTest, SnippetExportUsesTheNamedList) {
  write("list.scn", "ch/01/mix\n");
  // A snippet export reads the list named on the line instead of X32Cmd.scn.
  EXPECT_EQ(run("export snippet s.snp list.scn"), Wire{"/node ,s ch/01/mix"});
  // Unlike a scene, a snippet without a name word gets an empty name, not the file name.
  EXPECT_EQ(lines_of("s.snp"), (StringList{"#4.0# \"\" 0 0 0 0 1", MIX_NODE}));
  run("export snippet with file d.snp using list.scn name Drums");
  EXPECT_EQ(lines_of("d.snp"), (StringList{"#4.0# \"Drums\" 0 0 0 0 1", MIX_NODE}));
}

TEST_F(SceneFileTest, BareListNamesAreFoundInTheProgramAndTidbitFolders) {
  // Neither list is in the work folder, so each must be found elsewhere: the scene list in the
  // program folder, the named list in the tidbit folder.
  write(APPPATH + "X32Cmd.scn", "ch/01/mix\n");
  write(TIDBITDIR + "list.scn", "ch/01/config\n");
  run("export scene a.scn");
  const StringList scene = lines_of("a.scn");
  ASSERT_FALSE(scene.empty());
  EXPECT_EQ(scene.back(), MIX_NODE);
  run("export snippet b.snp list.scn");
  const StringList snippet = lines_of("b.snp");
  ASSERT_FALSE(snippet.empty());
  EXPECT_EQ(snippet.back(), CONFIG_NODE);
}

TEST_F(SceneFileTest, NoHollowFiles) {
  write("Show.scn", "a good scene\n");
  // No list: nothing asked, nothing written.
  EXPECT_TRUE(run("export scene Show.scn").empty());
  // The file already there keeps its old contents; the message names both the list and the target.
  EXPECT_EQ(MESSAGESSL, StringList{"Error: Command list X32Cmd.scn does not exist; Show.scn was not written"});
  EXPECT_EQ(lines_of("Show.scn"), StringList{"a good scene"});
  // No node answers.
  write("X32Cmd.scn", "ch/09/config\nch/10/config\n");
  // Two packets: one query per listed node, neither answered.
  EXPECT_EQ(run("export scene Show.scn").size(), 2u);
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No node of X32Cmd.scn answered; Show.scn was not written"});
  EXPECT_EQ(lines_of("Show.scn"), StringList{"a good scene"});
  // A snippet without a list, an empty file name or another kind does nothing at all.
  for (const char* line : {"export snippet s.snp", "export scene", "export show x.scn"}) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(run(line).empty());
    EXPECT_TRUE(MESSAGESSL.empty());
  }
  // Not even an empty s.snp is created.
  EXPECT_FALSE(file_exists("s.snp"));
}

TEST_F(SceneFileTest, NodesWithoutReplyAreCountedOnce) {
  // Channels 9 and 10 do not answer. The file is still written with the two replies that came, in
  // list order, and a single message gives the count.
  write("X32Cmd.scn", "ch/01/config\nch/09/config\nch/01/mix\nch/10/config\n");
  run("export scene Show.scn");
  EXPECT_EQ(MESSAGESSL, StringList{"Error: 2 of 4 nodes of X32Cmd.scn gave no reply; Show.scn holds the others"});
  EXPECT_EQ(lines_of("Show.scn"), (StringList{"#4.0# \"Show\" \"\" %000000000 1", CONFIG_NODE, MIX_NODE}));
}

TEST_F(SceneFileTest, SendingOffWritesNothing) {
  write("X32Cmd.scn", "ch/01/config\n");
  // With SENDOSC false no query goes out, so no node can answer and the file is not written; one
  // message is raised, and its text is not checked here.
  SENDOSC = false;
  EXPECT_TRUE(run("export scene Show.scn").empty());
  EXPECT_FALSE(file_exists("Show.scn"));
  EXPECT_EQ(MESSAGESSL.size(), 1u);
}

TEST_F(XAirSceneFileTest, SceneExportReadsTheXAirListAndWritesNoHeader) {
  // Both lists exist. The X-Air reads only XAirCmd.scn, and its file holds only replies, with no
  // header line.
  write("X32Cmd.scn", "ch/01/config\n");
  write("XAirCmd.scn", "/ch/01/mix\n");
  EXPECT_EQ(run("export scene x.scn"), Wire{"/node ,s ch/01/mix"});
  EXPECT_EQ(lines_of("x.scn"), StringList{MIX_NODE});
}

TEST_F(XAirSceneFileTest, SnippetExportSaysItCannot) {
  write("list.scn", "ch/01/mix\n");
  EXPECT_TRUE(run("export snippet s.snp list.scn").empty());
  EXPECT_EQ(MESSAGESSL, StringList{"Error: Snippets cannot be exported from an X-Air console; s.snp was not written"});
  EXPECT_FALSE(file_exists("s.snp"));
}

TEST_F(WingSceneFileTest, SnippetExportAsksTheRoot) {
  write("X32Cmd.scn", "ch/01/config\n");
  write("list.scn", "/ch/1/fdr\n");
  EXPECT_TRUE(run("export scene x.scn").empty()); // the Wing has no scene list
  EXPECT_FALSE(file_exists("x.scn"));
  // On the Wing, the node query goes to / with the list line, less its leading slash, as a string
  // argument.
  EXPECT_EQ(run("export snippet s.snp list.scn"), Wire{"/ ,s ch/1/fdr"});
}

TEST_F(SceneFileTest, ImportSendsEveryLineAsWritten) {
  write("x.scn", "#4.0# \"Intro\" \"Act\" %000000000 1\n/ch/01/config \"Vocal\" 1 RD 1\n\n/ch/01/mix ON -10\n");
  // Each file line, the header included, goes to / unchanged as one string argument; the empty
  // line goes as / with no argument.
  EXPECT_EQ(run("import scene x.scn"), (Wire{"/ ,s #4.0# \"Intro\" \"Act\" %000000000 1",
                                             "/ ,s /ch/01/config \"Vocal\" 1 RD 1", "/ ,", "/ ,s /ch/01/mix ON -10"}));
  EXPECT_TRUE(MESSAGESSL.empty());
  // Relative paths are looked for as tidbits are; a quoted path may hold blanks.
  write(TIDBITDIR + "my scene.snp", "/ch/02/mix ON\n");
  // The file is found under its bare name in the tidbit folder, although the line names it under
  // sub/.
  EXPECT_EQ(run("import snippet file \"sub/my scene.snp\""), Wire{"/ ,s /ch/02/mix ON"});
}

TEST_F(SceneFileTest, ImportOfAMissingFileDoesNothing) {
  // Import without a kind word still reads a file; when that file is not there it sends nothing
  // and raises no message.
  EXPECT_TRUE(run("import y.snp").empty());
  EXPECT_TRUE(MESSAGESSL.empty());
}

TEST_F(WingSceneFileTest, ImportDropsTheQuotesOnTheWing) {
  write("x.snp", "/ch/1/name \"Vox\"\n");
  // The quotes around Vox are gone from the string sent.
  EXPECT_EQ(run("import x.snp"), Wire{"/ ,s /ch/1/name Vox"});
}

TEST(SnippetLine, TidbitLinesAsSnippetLines) {
  struct Case {
    const char* line;
    std::optional<std::string> snippet;
  };
  // snippet_line turns a tidbit line with one typed value into snippet text: a fader float as its
  // dB text (0.75 is 0 dB), an on switch as ON or OFF, a colour as its name, and a string quoted
  // once. Lines that are not such a tidbit give nothing.
  const Case cases[] = {
      {"/ch/01/mix/fader ,f 0.75", "/ch/01/mix/fader 0"},
      {"/ch/01/mix/on ,i 0", "/ch/01/mix/on OFF"},
      {"/ch/01/config/name ,s Vocal", "/ch/01/config/name \"Vocal\""},
      {"/ch/01/config/name ,s \"Lead Vox\"", "/ch/01/config/name \"Lead Vox\""},
      {"/ch/01/config/color ,i 3", "/ch/01/config/color YELLOW"},
      {"/-prefs/clockrate ,i 1", "/-prefs/clockrate 1"}, // not "Clock rate is 44.1 kHz"
      {"mute ch 2", std::nullopt},
      {"node ch/01/mix", std::nullopt},
      {"/ch/01/mix/fader", std::nullopt},
      {"/ch/01/mix/fader ,f loud", std::nullopt},
      {"/ch/01/mix/fader ,t 0 1", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(snippet_line(c.line), c.snippet);
  }
}

} // namespace
} // namespace cuebench
