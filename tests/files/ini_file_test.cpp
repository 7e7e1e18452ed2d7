// The INI reader and writer: values by section and key without case, changes made in
// place, and every line the program does not know kept where it was.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

#include "files/ini_file.h"
#include "link/text_files.h"
#include "support/file_size_limit.h"

namespace cuebench {
namespace {

// A shared text holding a comment of each kind, a blank line between sections, a key the program
// does not read and a key with blanks around its equals sign.
constexpr const char* HAND_EDITED = "; written by hand\n"
                                    "[Details]\n"
                                    "IP=10.0.0.7\n"
                                    "ShowHint=0\n"
                                    "Mystery=kept\n"
                                    "\n"
                                    "[Other]\n"
                                    "# another comment\n"
                                    "Thing = 1\n";

TEST(IniFile, ValuesAreFoundWithoutCaseAndAreTheTextAfterTheFirstEquals) {
  // Port shows that blanks around a key name are dropped while blanks in the value are kept.
  // AppTitle shows that only the first equals sign splits the line.
  const IniFile ini = IniFile::parse("[Details]\nIP=10.0.0.7\nAppTitle=a = b\n  Port = 10023 \nEmpty=\n");
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {"Details", "IP", "10.0.0.7"},   {"DETAILS", "ip", "10.0.0.7"},  {"details", "AppTitle", "a = b"},
      {"Details", "Port", " 10023 "},  {"Details", "Empty", ""},       {"Details", "Missing", std::nullopt},
      {"Other", "IP", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    // An empty value is found as the empty string; only an absent key, or a key asked of another
    // section, gives nullopt.
    EXPECT_EQ(ini.value(c.section, c.key), c.value);
  }
}

TEST(IniFile, CommentsAndLinesWithoutEqualsAreNoKeys) {
  // Lines starting with a semicolon or hash are comments even when they hold an equals sign, so
  // only the last line counts as a key.
  const IniFile ini = IniFile::parse("[Details]\n;IP=1.2.3.4\n#Port=1\nnot a key\nIP=5.6.7.8\n");
  EXPECT_EQ(ini.value("Details", "IP"), "5.6.7.8");
  EXPECT_EQ(ini.value("Details", "#Port"), std::nullopt);
  EXPECT_EQ(ini.key_count(), 1u);
}

TEST(IniFile, AKeyIsUpdatedWhereItStands) {
  IniFile ini = IniFile::parse(HAND_EDITED);
  // Section and key match without case, and set returns true when the name can be written.
  ASSERT_TRUE(ini.set("details", "ip", "192.168.1.20"));
  ASSERT_TRUE(ini.set("Other", "Thing", "2"));
  // Each key keeps the spelling and the blanks the file gave its name.
  EXPECT_EQ(ini.text(), "; written by hand\n"
                        "[Details]\n"
                        "IP=192.168.1.20\n"
                        "ShowHint=0\n"
                        "Mystery=kept\n"
                        "\n"
                        "[Other]\n"
                        "# another comment\n"
                        "Thing =2\n");
}

// A new key goes after its section's last key line, ahead of the blank line that parts the
// sections. In the last section it goes at the end.
TEST(IniFile, AMissingKeyJoinsItsSectionAfterItsLastKey) {
  IniFile ini = IniFile::parse(HAND_EDITED);
  ASSERT_TRUE(ini.set("Details", "Port", "10024"));
  ASSERT_TRUE(ini.set("Other", "More", "2"));
  EXPECT_EQ(ini.text(), "; written by hand\n"
                        "[Details]\n"
                        "IP=10.0.0.7\n"
                        "ShowHint=0\n"
                        "Mystery=kept\n"
                        "Port=10024\n"
                        "\n"
                        "[Other]\n"
                        "# another comment\n"
                        "Thing = 1\n"
                        "More=2\n");
}

// A hand-edited file may name a section twice; a reader takes the first block's keys.
TEST(IniFile, ASectionThatAppearsTwiceTakesANewKeyInItsFirstBlock) {
  // A new key joins the first Details block. ShowHint stands only in the second block, so it is
  // updated there, and value then finds Port in the first block.
  IniFile ini = IniFile::parse("[Details]\nIP=10.0.0.7\n\n[Other]\nA=1\n\n[Details]\nShowHint=0\n");
  ASSERT_TRUE(ini.set("Details", "Port", "10024"));
  ASSERT_TRUE(ini.set("details", "ShowHint", "1")); // an existing key stays in its own block
  EXPECT_EQ(ini.text(), "[Details]\nIP=10.0.0.7\nPort=10024\n\n[Other]\nA=1\n\n[Details]\nShowHint=1\n");
  EXPECT_EQ(ini.value("Details", "Port"), "10024");

  // The first block holds no key, so the new one sits right after the first header, ahead of the
  // second.
  IniFile bare = IniFile::parse("[Details]\n[Details]\nA=1\n");
  ASSERT_TRUE(bare.set("Details", "IP", "1.2.3.4"));
  EXPECT_EQ(bare.text(), "[Details]\nIP=1.2.3.4\n[Details]\nA=1\n");
}

TEST(IniFile, AMissingSectionIsAddedAtTheEnd) {
  IniFile ini = IniFile::parse(HAND_EDITED);
  ASSERT_TRUE(ini.set("Popup", "FormLeft", "30"));
  ASSERT_TRUE(ini.set("Popup", "FormTop", "40"));
  // A missing section is appended after one blank line, and a second key joins it under the same
  // header.
  EXPECT_EQ(ini.text(), std::string(HAND_EDITED) + "\n[Popup]\nFormLeft=30\nFormTop=40\n");

  IniFile empty;
  ASSERT_TRUE(empty.set("Details", "IP", "1.2.3.4"));
  // With no text before it, the new section gets no leading blank line.
  EXPECT_EQ(empty.text(), "[Details]\nIP=1.2.3.4\n");
}

TEST(IniFile, ASectionWithoutKeysTakesItsFirstKeyRightAfterItsHeader) {
  IniFile ini = IniFile::parse("[Details]\n\n[Other]\nA=1\n");
  ASSERT_TRUE(ini.set("Details", "IP", "1.2.3.4"));
  // The key goes straight under the header, so the blank line stays between the sections.
  EXPECT_EQ(ini.text(), "[Details]\nIP=1.2.3.4\n\n[Other]\nA=1\n");
}

TEST(IniFile, ATextWithoutChangesIsWrittenBackAsItCame) {
  for (const std::string& text : {std::string(HAND_EDITED), std::string("[A]\r\nB=1\r\n\r\n; c\r\n"),
                                 std::string("\xEF\xBB\xBF[A]\nB=\xC3\xA9t\xC3\xA9\n")}) {
    SCOPED_TRACE(text);
    // Parsing and then writing with no change must give the same bytes. This holds for CR LF
    // endings, for bytes before the first header and for bytes beyond ASCII.
    EXPECT_EQ(IniFile::parse(text).text(), text);
  }
}

TEST(IniFile, CrLfLinesAreReadAndKeptOnWrite) {
  // The CR is not part of the value. Every line that set adds ends with CR LF as the file's lines
  // do, including the blank line before a new section.
  IniFile ini = IniFile::parse("[Details]\r\nIP=10.0.0.7\r\nShowHint=0\r\n");
  EXPECT_EQ(ini.value("Details", "IP"), "10.0.0.7"); // no CR in the value
  ASSERT_TRUE(ini.set("Details", "IP", "10.0.0.8"));
  ASSERT_TRUE(ini.set("Details", "Port", "10024"));
  ASSERT_TRUE(ini.set("Popup", "FormLeft", "1"));
  EXPECT_EQ(ini.text(), "[Details]\r\nIP=10.0.0.8\r\nShowHint=0\r\nPort=10024\r\n\r\n[Popup]\r\nFormLeft=1\r\n");
}

TEST(IniFile, AValueNeverWritesALineBreak) {
  IniFile ini = IniFile::parse("[Details]\nAppTitle=x\n");
  // Each CR or LF in a value is written as a space: the CR LF pair gives two spaces and the lone
  // LF one. The reparse therefore finds a single key and no Evil section.
  ASSERT_TRUE(ini.set("Details", "AppTitle", "one\r\n[Evil]\nIP=6.6.6.6"));
  const IniFile back = IniFile::parse(ini.text());
  EXPECT_EQ(back.value("Details", "AppTitle"), "one  [Evil] IP=6.6.6.6");
  EXPECT_EQ(back.value("Evil", "IP"), std::nullopt);
  EXPECT_EQ(back.key_count(), 1u);
}

TEST(IniFile, NamesThatCouldNotBeReadBackAreRefused) {
  IniFile ini = IniFile::parse(HAND_EDITED);
  struct Case {
    const char* section;
    const char* key;
  };
  // Each name is refused because reading its written line back would give another name or none.
  // The cases are an empty key, an equals sign, a line break, a leading semicolon, bracket or
  // blank, and a bracket or break in the section name.
  const Case cases[] = {{"Details", ""},  {"Details", "a=b"}, {"Details", "a\nb"}, {"Details", ";x"},
                        {"Details", "[x"}, {"De]tails", "a"},  {"De\ntails", "a"},  {"Details", " IP"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_FALSE(ini.set(c.section, c.key, "1"));
  }
  // Refused sets leave the text as it was.
  EXPECT_EQ(ini.text(), HAND_EDITED);
}

TEST(IniFile, AFileIsReadAndWrittenWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.path().toStdString() + "/cuebench.ini";
  IniFile ini;
  // read_ini_file reports false for a file that does not exist yet.
  EXPECT_FALSE(read_ini_file(path, ini)); // none yet
  ASSERT_TRUE(write_whole_file(path, HAND_EDITED));
  ASSERT_TRUE(read_ini_file(path, ini));
  ASSERT_TRUE(ini.set("Details", "IP", "10.0.0.9"));
  std::string error;
  ASSERT_TRUE(write_ini_file(path, ini, &error)) << error;
  std::string text;
  ASSERT_TRUE(read_whole_file(path, text));
  // The file holds exactly the text the IniFile produces.
  EXPECT_EQ(text, ini.text());
}

TEST(IniFile, AWriteThatFailsKeepsTheOldFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.path().toStdString() + "/cuebench.ini";
  ASSERT_TRUE(write_whole_file(path, HAND_EDITED));
  IniFile ini = IniFile::parse(HAND_EDITED);
  ASSERT_TRUE(ini.set("Details", "AppTitle", std::string(200, 'x')));
  {
    // The disk fills up halfway through the new text.
    test::FileSizeLimit limit(64);
    ASSERT_TRUE(limit.ok());
    std::string error;
    // The write must fail and give a message, and the old file must read back unchanged
    // afterwards, so a failed write leaves no partly written file in its place.
    EXPECT_FALSE(write_ini_file(path, ini, &error));
    EXPECT_FALSE(error.empty());
  }
  std::string text;
  ASSERT_TRUE(read_whole_file(path, text));
  EXPECT_EQ(text, HAND_EDITED);
  // A folder that is a regular file cannot hold the settings file.
  EXPECT_FALSE(write_ini_file(path + "/cuebench.ini", ini));
}

} // namespace
} // namespace cuebench
