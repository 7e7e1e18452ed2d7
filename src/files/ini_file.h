// Settings files in INI form: "[Section]" lines and "Key=Value" lines. Section and key
// names are matched without case; a key's value is the text after its first "=".
// Lines end in LF or CR LF (a lone CR ends a line too); the text is UTF-8, kept as
// bytes. A change updates its key where it stands, adds a missing key after the last
// key of its section and a missing section at the end of the file; every other line
// (comments, blank lines, keys and sections the program does not know) stays as it
// was, so a file edited by hand keeps what its user wrote.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cuebench {

class IniFile {
public:
  IniFile() = default;
  // Never fails: a line that is neither a section, a key nor blank is kept as it is.
  static IniFile parse(std::string_view text);

  // The value of the first line of key in section; nothing when there is none.
  // Lines before the first section belong to the section "".
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // Sets the value of the first line of key, or adds the key. A line break in value
  // becomes a space: a key is one line. False, changing nothing, for a section or key
  // name that could not be read back as one (empty, or holding a line break, "=" in
  // a key, "]" in a section, a key starting with "[", ";" or "#").
  bool set(std::string_view section, std::string_view key, std::string_view value);

  // The key lines of the file.
  size_t key_count() const;
  // The file's text: its lines with the line end it came with (LF for a new file),
  // each line ended, a UTF-8 byte order mark kept where there was one.
  std::string text() const;

private:
  enum class Kind { other, section, key };
  struct Line {
    std::string text;
    Kind kind = Kind::other;
    std::string section; // the section the line belongs to (lower case); its own for a section line
    std::string key;     // a key line's key (lower case)
  };

  std::vector<Line> lines_;
  std::string eol_ = "\n";
  bool bom_ = false;
};

// Reads the file at path into out; false (out empty) when it cannot be read.
bool read_ini_file(const std::string& path, IniFile& out);
// Writes ini whole: a write that fails leaves the old file as it was. False with the
// reason in error (when given).
bool write_ini_file(const std::string& path, const IniFile& ini, std::string* error = nullptr);

} // namespace cuebench
