// Custom button layout files: the header forms, the entries, what is refused and what
// cannot be written.
#include <gtest/gtest.h>

#include <string>

#include "files/button_layout.h"
#include "link/text_files.h"

namespace cuebench {
namespace {

// Parses text into a fresh ButtonLayoutFile. A refusal fails the calling test without stopping it,
// with the parser's error text in the message, and whatever the file then holds is still returned.
ButtonLayoutFile parsed(const std::string& text) {
  ButtonLayoutFile file;
  std::string error;
  EXPECT_TRUE(parse_button_layout(text, file, error)) << error;
  return file;
}

// The default header reads as width 80, height 30, ten rows, ten columns and advance written as 0.
// A hundred empty entries (ten by ten) give a hundred lines after the header, each two empty
// quoted strings: caption, then command.
TEST(ButtonLayout, TheDefaultsWriteTheHeaderAndOneLinePerEntry) {
  ButtonLayout layout;
  layout.entries.resize(100);
  const StringList lines = button_layout_lines(layout);
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines[0], "#1.1# \"Custom Buttons\" 80 30 10 10 0");
  for (size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(lines[k], "\"\" \"\"");
}

TEST(ButtonLayout, AWrittenLayoutReadsBackTheSame) {
  // Fields in order are title, width, height, rows, columns, advance, entries. Two rows of three
  // columns hold the six entries.
  ButtonLayout layout{"Show Night", 95, 40, 2, 3, true, {}};
  layout.entries = {{"Mute 1-8", "/ch/##/mix/on ,i 0 1-8"}, {"", ""}, {"Vox", "set ch 1 name 'Lead Vox' on"},
                    {"Launch", "launch tid 3"},              {"", ""}, {"End", "mute bus 2"}};
  std::string text;
  // Joining with CR LF means the reader must accept that line end, and the empty entries must come
  // back in their places.
  for (const std::string& line : button_layout_lines(layout)) text += line + "\r\n"; // written elsewhere
  const ButtonLayoutFile file = parsed(text);
  EXPECT_EQ(file.title, "Show Night");
  EXPECT_EQ(file.width, 95);
  EXPECT_EQ(file.height, 40);
  EXPECT_EQ(file.rows, 2);
  EXPECT_EQ(file.cols, 3);
  EXPECT_EQ(file.advance, true);
  EXPECT_EQ(file.entries, layout.entries);
}

// A missing advance reads as false, and wherever a column count is absent or not an integer, five
// takes its place. Rows, columns and advance are optional: an unknown tag leaves all three empty
// and does not check their words.
TEST(ButtonLayout, HeaderForms) {
  struct Case {
    const char* header;
    std::optional<int32_t> rows, cols;
    std::optional<bool> advance;
  };
  const Case cases[] = {
      {"#1.1# \"T\" 80 30 4 6 1", 4, 6, true},
      {"#1.1# \"T\" 80 30 4 x 1", 4, 5, true}, // a column count that is no integer: five
      {"#1.1# \"T\" 80 30 4 6", 4, 6, false},
      {"#1.0# \"T\" 80 30 4 1", 4, 5, true},   // the older form has no column count
      {"#1.0# \"T\" 80 30 4 0", 4, 5, false},
      {"#9.9# \"T\" 80 30 x y z", {}, {}, {}}, // other headers: title and size only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const ButtonLayoutFile file = parsed(std::string(c.header) + "\n\"a\" \"b\"\n");
    EXPECT_EQ(file.title, "T");
    EXPECT_EQ(file.width, 80);
    EXPECT_EQ(file.rows, c.rows);
    EXPECT_EQ(file.cols, c.cols);
    EXPECT_EQ(file.advance, c.advance);
    EXPECT_EQ(file.entries, (std::vector<ButtonEntry>{{"a", "b"}}));
  }
}

// Only width, height and rows refuse the file; a bad column count falls back instead. 99999999999
// lies beyond the 32-bit range, so it counts as not an integer. An empty text fails on the width,
// the first number it looks for.
TEST(ButtonLayout, ABadSizeOrRowsWordRefusesTheFile) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"#1.1# \"T\" wide 30 10 10 0", "the width \"wide\" is not an integer"},
      {"#1.1# \"T\" 80 3.5 10 10 0", "the height \"3.5\" is not an integer"},
      {"#1.1# \"T\" 80 30 ten 10 0", "the rows \"ten\" is not an integer"},
      {"#1.0# \"T\" 80 30 99999999999 0", "the rows \"99999999999\" is not an integer"},
      {"", "the width \"\" is not an integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ButtonLayoutFile file;
    file.title = "untouched";
    std::string error;
    EXPECT_FALSE(parse_button_layout(c.text, file, error));
    EXPECT_EQ(error, c.error);
    // A refused parse must leave the caller's file as it was: the title set before the call
    // survives.
    EXPECT_EQ(file.title, "untouched");
  }
}

TEST(ButtonLayout, AQuoteCannotBeWritten) {
  ButtonLayout layout;
  layout.entries.resize(100);
  // An empty string means the layout can be written.
  EXPECT_EQ(button_layout_problem(layout), "");
  // Entry numbers count from 1, and the row and column match ten columns. Index 11 is entry 12,
  // row 11 / 10 + 1 = 2, column 11 % 10 + 1 = 2; index 3 is entry 4, row 1, column 4.
  layout.entries[11].command = "set ch 1 name \"Lead\"";
  EXPECT_EQ(button_layout_problem(layout),
            "The command of entry 12 (row 2, column 2) holds a double quote, which a layout file cannot store");
  // The problem in entry 4 is reported ahead of the one in entry 12, and the title's ahead of
  // both.
  layout.entries[3].caption = "Say \"hi\"";
  EXPECT_EQ(button_layout_problem(layout),
            "The caption of entry 4 (row 1, column 4) holds a double quote, which a layout file cannot store");
  layout.title = "The \"Show\"";
  EXPECT_EQ(button_layout_problem(layout), "The title holds a double quote, which a layout file cannot store");
}

} // namespace
} // namespace cuebench
