/*
 * Keeps an INI file as its list of lines, each tagged as a section, a key or other, with its
 * section and key stored in lower case. Lookups and changes therefore ignore case, while text()
 * writes every line back as it was read. parse fixes the line end and byte order mark once, from
 * the start of the text. value and set scan the lines in order and act on the first match; set
 * also checks the names and decides where a missing key or section goes.
 */
#include "files/ini_file.h"

#include <algorithm>

#include "link/commonutils.h"
#include "link/text_files.h"

namespace cuebench {

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";

bool is_comment(std::string_view trimmed) { return !trimmed.empty() && (trimmed[0] == ';' || trimmed[0] == '#'); }

bool has_line_break(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The name of a section line ("[Details]" gives "Details"), or nothing.
std::optional<std::string> section_name(std::string_view trimmed) {
  if (trimmed.empty() || trimmed[0] != '[') return std::nullopt;
  const size_t close = trimmed.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // The text between "[" and the first "]" is trimmed, and anything after "]" is ignored: "[
  // Details ] x" names Details.
  return trim_str(trimmed.substr(1, close - 1));
}

bool valid_section(std::string_view section) {
  // A section name must already be trimmed, because parse trims it and would otherwise read back a
  // different name.
  return !has_line_break(section) && section.find(']') == std::string_view::npos && trim_str(section) == section;
}

bool valid_key(std::string_view key) {
  const std::string trimmed = trim_str(key);
  // A key must not start like a section or comment line, or parse would not read it back as a key.
  return !trimmed.empty() && trimmed == key && !has_line_break(key) && key.find('=') == std::string_view::npos &&
         key[0] != '[' && !is_comment(key);
}

} // namespace

IniFile IniFile::parse(std::string_view text) {
  IniFile ini;
  // The byte order mark is noted and removed before parsing, so it never becomes part of the first
  // line's text.
  if (text.substr(0, BOM.size()) == BOM) {
    ini.bom_ = true;
    text.remove_prefix(BOM.size());
  }
  // Only the first line end decides the ending for the whole file: CR LF there means every line is
  // written with CR LF, and anything else means LF.
  const size_t first_end = text.find_first_of("\r\n");
  if (first_end != std::string_view::npos && text[first_end] == '\r' && first_end + 1 < text.size() &&
      text[first_end + 1] == '\n')
    ini.eol_ = "\r\n";

  std::string section;
  for (std::string& text_line : text_lines(text)) {
    Line line;
    line.text = std::move(text_line);
    const std::string trimmed = trim_str(line.text);
    // "[]" gives an empty name, so the lines after it belong to the section "".
    if (const auto name = section_name(trimmed)) {
      section = lower_str(*name);
      line.kind = Kind::section;
    } else if (const size_t eq = line.text.find('='); !is_comment(trimmed) && eq != std::string::npos) {
      line.key = lower_str(trim_str(std::string_view(line.text).substr(0, eq)));
      if (!line.key.empty()) line.kind = Kind::key;
    }
    line.section = section;
    ini.lines_.push_back(std::move(line));
  }
  return ini;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
  const std::string s = lower_str(trim_str(section)), k = lower_str(trim_str(key));
  for (const Line& line : lines_)
    if (line.kind == Kind::key && line.section == s && line.key == k) return line.text.substr(line.text.find('=') + 1);
  return std::nullopt;
}

bool IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
  if (!valid_section(section) || !valid_key(key)) return false;
  std::string v(value);
  std::replace_if(v.begin(), v.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  const std::string s = lower_str(section), k = lower_str(key);

  for (Line& line : lines_) {
    if (line.kind == Kind::key && line.section == s && line.key == k) {
      // Only the part after "=" is replaced; the key's spelling and spacing before it stay as
      // written.
      line.text = line.text.substr(0, line.text.find('=') + 1) + v;
      return true;
    }
  }
  Line added{std::string(key) + "=" + v, Kind::key, s, k};

  // After the last key of the section's first block, or right after its header.
  std::optional<size_t> at;
  // The scan ends at the header that follows the first block of the section. With lines [A], k1,
  // [B], [A], k2, a new key for A goes after k1.
  bool in_block = s.empty(); // the lines before the first section form the section ""
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Kind::section) {
      if (in_block && at) break;
      in_block = line.section == s;
      if (in_block && !at) at = i + 1;
      continue;
    }
    if (in_block && line.kind == Kind::key) at = i + 1;
  }
  // When the file has no key before its first section, a new key of section "" goes at the very
  // top.
  if (!at && s.empty()) at = 0;
  if (at) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*at), std::move(added));
    return true;
  }
  // A new section goes at the end, a blank line apart from what is there.
  if (!lines_.empty() && !trim_str(lines_.back().text).empty()) lines_.push_back({"", Kind::other, lines_.back().section, {}});
  // The header keeps the name's case as given, while the line records it in lower case for
  // matching.
  lines_.push_back({"[" + std::string(section) + "]", Kind::section, s, {}});
  lines_.push_back(std::move(added));
  return true;
}

size_t IniFile::key_count() const {
  return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [](const Line& l) { return l.kind == Kind::key; }));
}

std::string IniFile::text() const {
  std::string out = bom_ ? std::string(BOM) : std::string();
  for (const Line& line : lines_) {
    out += line.text;
    out += eol_;
  }
  return out;
}

bool read_ini_file(const std::string& path, IniFile& out) {
  std::string text;
  const bool ok = read_whole_file(path, text);
  // When the read fails, out becomes an empty file, so keys set on it build a new file with LF
  // line ends.
  out = ok ? IniFile::parse(text) : IniFile{};
  return ok;
}

bool write_ini_file(const std::string& path, const IniFile& ini, std::string* error) {
  return write_whole_file(path, ini.text(), error);
}

} // namespace cuebench
