#include "language/memory_slots.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "language/config_groups.h"
#include "language/show_commands.h"
#include "language/snippet_lines.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osc_text_line.h"
#include "link/scoped_value.h"
#include "link/text_files.h"

namespace cuebench {

namespace {

bool x32_family() { return FAMSTR == "X32"; }

// A file word in double quotes names a file whose name holds blanks.
std::string file_name_word(const std::string& word, std::string_view otherwise) {
  std::string name = !word.empty() && word[0] == '"' ? GETQUOTESTR(1, word) : word;
  return name.empty() ? std::string(otherwise) : name;
}

// The index in place of the "#" marks: "###" three digits, "##" two, "#" as it is.
std::string with_index(const std::string& text, int32_t n, bool three_digits) {
  if (three_digits && text.find("###") != std::string::npos) return replace_all(text, "###", ADDZEROPREFIX(n, 3));
  if (text.find("##") != std::string::npos) return replace_all(text, "##", ADDZEROPREFIX(n, 2));
  return replace_all(text, "#", int_to_str(n));
}

void store_template(const std::string& slot, const std::string& file_word) {
  const std::string path = file_name_word(file_word, "");
  StringList lines;
  if (path.empty()) {
    add_message("Error: A template store needs the name of the template file");
    return;
  }
  if (!read_lines(path, lines)) {
    add_message("Error: Could not read file " + path);
    return;
  }
  for (const std::string& line : lines) STOREIT(slot, line);
}

void store_addresses(const std::string& slot, const std::string& what, const std::string& extra) {
  if (extra.empty()) {
    STOREIT(slot, what);
    return;
  }
  // X32 headamps are numbered from 0: headamp 1 is "000".
  const int64_t shift = x32_family() && what.starts_with("/head") ? 1 : 0;
  RANGESETUP(extra);
  const StringList items = RANGESL; // a handler run during a send may parse another list
  for (const std::string& item : items) {
    if (!range_span_ok(item)) continue;
    const int64_t lo = PARSERANGE(item, 1), hi = PARSERANGE(item, 2);
    for (int64_t i = lo; i <= hi; ++i) {
      const int64_t n = i - shift;
      if (n >= INT32_MIN) STOREIT(slot, with_index(what, static_cast<int32_t>(n), true));
    }
  }
}

void send_line(const std::string& line) {
  if (STRTOOSC(line)) OSCSENDMSG();
}

// The stored line moved to the strip the pattern names; nothing when the pattern
// needs an index and there is none, or keeps ("*") a character past the line's end.
std::optional<std::string> retargeted(const std::string& line, const std::string& pattern_word,
                                      std::optional<int32_t> index) {
  const std::string prefix = line.substr(0, pattern_word.size());
  std::string pattern = pattern_word;
  if (pattern.find('#') != std::string::npos) {
    if (!index) return std::nullopt;
    pattern = with_index(pattern, *index, false);
  }
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '*') continue;
    if (i >= line.size()) return std::nullopt;
    pattern[i] = line[i];
  }
  return replace_all_nocase(line, prefix, pattern);
}

// One pass over the slot: resent as stored (no pattern) or re-targeted.
void recall_pass(const StringList& lines, const std::string& pattern, std::optional<int32_t> index) {
  for (const std::string& line : lines) {
    if (pattern.empty()) {
      send_line(line);
    } else if (const auto moved = retargeted(line, pattern, index)) {
      send_line(*moved);
    }
  }
}

void write_recall_file(const StringList& lines, bool snippet, const std::string& file_word, int64_t passes) {
  const std::string path = file_name_word(file_word, snippet ? "Config.snp" : "Config.tid");
  StringList out{snippet ? config_snippet_header() : config_tidbit_header()};
  for (int64_t pass = 0; pass < passes; ++pass) {
    for (const std::string& line : lines) {
      if (!snippet) {
        out.push_back(line);
      } else if (std::string s = stored_line_as_snippet(line); !s.empty()) {
        out.push_back(std::move(s));
      }
    }
  }
  if (!write_lines(path, out)) add_message("Error: Could not write file " + path);
}

} // namespace

void STORECONFIGLIST(const std::string& slot, const std::string& group) {
  for (std::string_view address : config_group(x32_family(), group)) STOREIT(slot, std::string(address));
}

void STORECMD(const std::string& slot, const std::string& what, const std::string& extra) {
  if (!slot_list(slot)) return; // names no slot: nothing to store into
  if (what.empty()) {
    STOREIT(slot, "");
    return;
  }
  // Slots keep raw values, one to a Wing reply; both switches come back on every way out.
  const ScopedSet raw_values(REALVALUES, false);
  const ScopedSet single_values(SUSPENDMULTI, true);
  const std::string key = TRIMSTR(what, 5);
  if (key == "templ") {
    store_template(slot, extra);
  } else if (key == "remo" || key == "netw" || key == "misc" || key == "conf") {
    STORECONFIGLIST(slot, key);
  } else if (key == "globa") {
    STORECONFIGLIST(slot, "glob");
  } else if (key == "allco") {
    for (std::string_view group : all_config_groups(x32_family())) STORECONFIGLIST(slot, std::string(group));
  } else if (key == "faded") {
    STOREIT(slot, "FadeDelay " + int_to_str(FADEDELAY)); // no OSC line: stores nothing
  } else if (key == "delay") {
    STOREIT(slot, "Delay " + int_to_str(DTIME)); // no OSC line: stores nothing
  } else {
    store_addresses(slot, what, extra);
  }
}

std::string config_tidbit_header() { return x32_family() ? "#2.1# \"X32 Config\"" : "#1.1# \"X-Air Config\""; }

std::string config_snippet_header() { return config_tidbit_header() + " 0 0 0 0 1"; }

std::string stored_line_as_snippet(const std::string& line) {
  // A line without a value (a query that got no answer) would import as a made-up value.
  if (!STRTOOSC(line) || TYPESTR.empty()) return {};
  if (TYPESTR == "s") return COMMANDSTR + " \"" + std::string(rest_after_second_space(line)) + "\"";
  return COMMANDSTR + " " + snippet_value_text();
}

void RECALLCMD(const std::string& slot, const std::string& mode, const std::string& extra) {
  const StringList* list = slot_list(slot);
  // A handler run during a send may store into the slot: the recall works on what it held.
  const StringList lines = list ? *list : StringList{};
  const std::string first = TRIMSTR(mode, 1);
  if (first == "t" || first == "s") {
    // Here extra is the file name, and one that begins with a digit repeats the lines as a
    // range would. A name that reads as no pass ("2024-show.snp") still gets the lines
    // once, never a file holding only its header.
    int64_t passes = 1;
    if (!extra.empty() && extra[0] >= '0' && extra[0] <= '9') {
      if (!range_span_ok(extra)) return;
      passes = std::max<int64_t>(1, int64_t{PARSERANGE(extra, 2)} - PARSERANGE(extra, 1) + 1);
    }
    write_recall_file(lines, first == "s", extra, passes);
    return;
  }
  if (extra.empty() || extra[0] < '0' || extra[0] > '9') {
    recall_pass(lines, mode, std::nullopt);
    return;
  }
  if (!range_span_ok(extra)) return;
  const int32_t lo = PARSERANGE(extra, 1), hi = PARSERANGE(extra, 2);
  for (int64_t t = lo; t <= hi; ++t) recall_pass(lines, mode, static_cast<int32_t>(t));
}

void CLEARCMD(const std::string& line) {
  const std::string what = TRIMSTR(GETWORD(2, line), 4);
  if (what == "stor") {
    const std::string slot = GETWORD(3, line);
    if (!slot.empty()) {
      STOREIT(slot, ""); // any word but "0".."9" names no slot
      return;
    }
    for (int n = 0; n <= 9; ++n) store_list(n)->clear();
  } else if (what == "solo") {
    send_int("/-action/clearsolo", 1);
  } else if (what == "mess" || what == "erro" || what == "aler") {
    send_int("/-action/clearalert", 1);
  }
}

} // namespace cuebench
