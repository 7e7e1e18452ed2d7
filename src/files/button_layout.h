// Custom button layout files (".cbl"): a header line with the title, the button size,
// the rows, the columns and the advance switch, then one line per button with its
// caption and its command, each in double quotes:
//   #1.1# "Custom Buttons" 80 30 10 10 0
//   "Mute 1-8" "/ch/##/mix/on ,i 0 1-8"
// Older files begin "#1.0#" and have no column count (they were five columns wide).
// The format has no escape for a double quote, so no field may hold one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/appvars.h"

namespace cuebench {

struct ButtonEntry {
  std::string caption;
  std::string command;
  bool operator==(const ButtonEntry&) const = default;
};

// A layout as the Custom settings page holds it; the defaults are a first start's.
// Entry k (from 1) is the button in grid row (k - 1) / cols, column (k - 1) % cols.
struct ButtonLayout {
  std::string title = "Custom Buttons";
  int32_t width = 80;
  int32_t height = 30;
  int32_t rows = 10;
  int32_t cols = 10;
  bool advance = false;
  std::vector<ButtonEntry> entries;
  bool operator==(const ButtonLayout&) const = default;
};

// What a layout file gives, before the page's controls clamp it. A first line that is
// neither "#1.1#" nor "#1.0#" gives the title, width and height only.
struct ButtonLayoutFile {
  std::string title;
  int32_t width = 0;
  int32_t height = 0;
  std::optional<int32_t> rows;
  std::optional<int32_t> cols;
  std::optional<bool> advance;
  std::vector<ButtonEntry> entries; // one per line after the header, in order
  bool operator==(const ButtonLayoutFile&) const = default;
};

// Reads a layout file's text. A file whose width, height or rows word is not an
// integer is refused whole: false, with error saying which word.
bool parse_button_layout(std::string_view text, ButtonLayoutFile& out, std::string& error);

// The lines of the file: the header, then every entry of the layout in order.
StringList button_layout_lines(const ButtonLayout& layout);

// Why the layout cannot be written as a file that reads back the same (a title,
// caption or command holding a double quote, naming the first one); empty when it can.
std::string button_layout_problem(const ButtonLayout& layout);

} // namespace cuebench
