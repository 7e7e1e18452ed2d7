/*
 * Converts custom button layouts between file text and the layout structs. parse_button_layout
 * reads the header's quoted title and its width, height and rows words, and refuses the whole file
 * through read_integer when one of them is not an integer; every later line becomes a caption and
 * command pair. button_layout_lines writes the same shape back, always with a "#1.1#" header. A
 * double quote inside a field would not read back as written, so button_layout_problem names the
 * first field that holds one.
 */
#include "files/button_layout.h"

#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/text_files.h"

namespace cuebench {

namespace {

bool read_integer(const std::string& word, const char* what, int32_t& out, std::string& error) {
  if (try_str_to_int(word, out)) return true;
  error = std::string("the ") + what + " \"" + word + "\" is not an integer";
  return false;
}

std::string quoted(const std::string& s) { return '"' + s + '"'; }

} // namespace

bool parse_button_layout(std::string_view text, ButtonLayoutFile& out, std::string& error) {
  const std::vector<std::string> lines = text_lines(text);
  const std::string header = lines.empty() ? std::string() : lines.front();
  ButtonLayoutFile file;
  file.title = GETQUOTESTR(1, header);
  if (!read_integer(GETWORD(3, header), "width", file.width, error) ||
      !read_integer(GETWORD(4, header), "height", file.height, error))
    return false;
  // A header of neither kind leaves rows, cols and advance unset in the result, so only the title,
  // size and entries come from such a file.
  const bool current = header.starts_with("#1.1#"), older = header.starts_with("#1.0#");
  if (current || older) {
    int32_t rows = 0;
    if (!read_integer(GETWORD(5, header), "rows", rows, error)) return false;
    file.rows = rows;
    // An older header has no column word and counts as five columns. A current header whose column
    // word is not an integer also falls back to five instead of refusing the file.
    int32_t cols = 5;
    if (current && !try_str_to_int(GETWORD(6, header), cols)) cols = 5;
    file.cols = cols;
    // In a current header the advance switch sits one word further in, after the column word. Only
    // the exact word "1" turns it on.
    file.advance = GETWORD(current ? 7 : 6, header) == "1";
  }
  // Each line that text_lines returns after the header becomes one entry, so entry order matches
  // line order.
  file.entries.reserve(lines.empty() ? 0 : lines.size() - 1);
  for (size_t i = 1; i < lines.size(); ++i) file.entries.push_back({GETQUOTESTR(1, lines[i]), GETQUOTESTR(2, lines[i])});
  out = std::move(file);
  return true;
}

StringList button_layout_lines(const ButtonLayout& layout) {
  StringList lines;
  lines.reserve(layout.entries.size() + 1);
  lines.push_back("#1.1# " + quoted(layout.title) + ' ' + int_to_str(layout.width) + ' ' + int_to_str(layout.height) +
                  ' ' + int_to_str(layout.rows) + ' ' + int_to_str(layout.cols) + ' ' + (layout.advance ? '1' : '0'));
  for (const ButtonEntry& e : layout.entries) lines.push_back(quoted(e.caption) + ' ' + quoted(e.command));
  return lines;
}

std::string button_layout_problem(const ButtonLayout& layout) {
  const std::string why = " holds a double quote, which a layout file cannot store";
  if (layout.title.find('"') != std::string::npos) return "The title" + why;
  // A column count below 1 is taken as 1, so the division and remainder below never divide by
  // zero. With cols 10, index 12 is reported as entry 13, row 2, column 3.
  const int32_t cols = layout.cols < 1 ? 1 : layout.cols;
  for (size_t k = 0; k < layout.entries.size(); ++k) {
    const ButtonEntry& e = layout.entries[k];
    // The caption is checked before the command, so an entry with quotes in both is reported for
    // its caption.
    const char* field = e.caption.find('"') != std::string::npos   ? "caption"
                        : e.command.find('"') != std::string::npos ? "command"
                                                                    : nullptr;
    if (!field) continue;
    const auto index = static_cast<int64_t>(k);
    return "The " + std::string(field) + " of entry " + int_to_str(index + 1) + " (row " + int_to_str(index / cols + 1) +
           ", column " + int_to_str(index % cols + 1) + ")" + why;
  }
  return {};
}

} // namespace cuebench
