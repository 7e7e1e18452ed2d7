#include "language/batch_update.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "language/interpreter.h"
#include "language/show_commands.h"
#include "language/tidbit_files.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"

namespace cuebench {

namespace {

// Value the update gives a snapshot's scope while loading it (the console's meaning).
constexpr int32_t LOAD_SCOPE = 57;

// What is applied to each entry, by the first letter of word 2: a tidbit file, or the
// rest of a load line with words 3, 5 and 6.
struct PresetKind {
  char letter;
  std::string_view load_kind; // empty: word 3 is a tidbit file
  int32_t words;              // of words 3, 5 and 6
};

constexpr PresetKind PRESET_KINDS[] = {
    {'t', "", 1}, {'s', "snippet", 1}, {'r', "rout", 1}, {'f', "fx", 2}, {'e', "fx", 2}, {'c', "chan", 3},
};

struct Preset {
  bool tidbit = false;
  std::string text; // the tidbit file, or the load line's words after "Load "
};

std::optional<Preset> preset_of(const std::string& line) {
  const std::string letter = TRIMSTR(GETWORD(2, line), 1);
  const std::string what = UNQUOTESTR(GETWORD(3, line));
  const std::string w5 = GETWORD(5, line);
  std::string w6 = GETWORD(6, line);
  if (w6.empty()) w6 = "1";
  for (const PresetKind& k : PRESET_KINDS) {
    if (letter.size() != 1 || letter[0] != k.letter) continue;
    if (what.empty() || (k.words >= 2 && w5.empty())) return std::nullopt;
    if (k.load_kind.empty()) return Preset{true, what};
    std::string text = std::string(k.load_kind) + " " + what;
    if (k.words >= 2) text += " " + w5;
    if (k.words >= 3) text += " " + w6;
    return Preset{false, text};
  }
  return std::nullopt;
}

struct Span {
  int32_t first, last;
};

// The numbers of the range list, checked whole before anything is sent.
std::optional<std::vector<Span>> spans_of(const std::string& list) {
  if (list.empty()) {
    add_message("Error: Update needs the numbers of the scenes or snapshots");
    return std::nullopt;
  }
  RANGESETUP(list);
  std::vector<Span> spans;
  for (const std::string& item : RANGESL) {
    const size_t dash = item.find('-');
    const std::string first_text = item.substr(0, dash);
    const std::string last_text = dash == std::string::npos ? item : item.substr(dash + 1);
    Span s{};
    if (!try_str_to_int(first_text, s.first) || !try_str_to_int(last_text, s.last)) {
      add_message("Error: Range " + list + " is not a list of numbers or two numbers joined by -");
      return std::nullopt;
    }
    if (!range_span_ok(item)) return std::nullopt;
    spans.push_back(s);
  }
  if (!range_total_ok(list, RANGESL)) return std::nullopt;
  return spans;
}

void apply(const Preset& preset) {
  if (preset.tidbit) SENDTIDBITFILE(preset.text);
  else LOADCMD("Load " + preset.text);
}

void update_scene(int32_t n, const Preset& preset) {
  const std::string entry = "/-show/showfile/scene/" + ADDZEROPREFIX(n, 3);
  // Without the scene's safes the entry is skipped: restoring a made-up 0 would drop them.
  const std::optional<int32_t> safes = ask_console_int(entry + "/safes");
  if (!safes) return;
  send_int(entry + "/safes", 0);
  LOADCMD("Load scene " + int_to_str(n));
  sleep_ms(SCENEWAIT);
  try {
    apply(preset);
  } catch (...) {
    send_int(entry + "/safes", *safes);
    throw;
  }
  sleep_ms(PRESETWAIT);
  send_int(entry + "/safes", *safes);
  // Without its name or notes the scene is not saved: it would lose them.
  const std::optional<std::string> name = ask_console_text(entry + "/name");
  if (!name) return;
  const std::optional<std::string> notes = ask_console_text(entry + "/notes");
  if (!notes) return;
  save_scene(int_to_str(n), name, notes->empty() ? std::nullopt : notes);
}

void update_snapshot(int32_t n, const Preset& preset) {
  const std::string entry = "/-snap/" + ADDZEROPREFIX(n, 3);
  const std::optional<int32_t> scope = ask_console_int(entry + "/scope");
  if (!scope) return;
  send_int(entry + "/scope", LOAD_SCOPE);
  LOADCMD("Load snapshot " + int_to_str(n));
  sleep_ms(SNAPWAIT);
  send_int(entry + "/scope", *scope);
  apply(preset);
  sleep_ms(PRESETWAIT);
  SAVECMD("Save snapshot " + int_to_str(n)); // keeps the snapshot's name
}

} // namespace

std::string update_line(const std::string& input) {
  std::string line = STRIPCMDSTR(input);
  for (const char* word : {" scene ", " scenes ", " snap ", " snapshot ", " snapshots ", " with ", " using "})
    line = replace_all_nocase(line, word, " ");
  const std::string w2 = GETWORD(2, line);
  int32_t number = 0;
  if (try_str_to_int(w2, number)) line = replace_all(line, " " + w2 + " ", " ") + " " + w2;
  return line;
}

void UPDATECMD(const std::string& input) {
  if (FAMSTR == "Wing") {
    add_message("Error: Update works on X32 scenes and X-Air snapshots only");
    return;
  }
  const std::string line = update_line(input);
  const std::optional<Preset> preset = preset_of(line);
  if (!preset) {
    add_message("Error: Update needs a tidbit file, a snippet or a library preset to apply");
    return;
  }
  const std::optional<std::vector<Span>> spans = spans_of(GETWORD(4, line));
  if (!spans) return;
  const bool x32 = FAMSTR == "X32";
  for (const Span& s : *spans) {
    for (int64_t n = s.first; n <= s.last; ++n) {
      if (x32) update_scene(static_cast<int32_t>(n), *preset);
      else update_snapshot(static_cast<int32_t>(n), *preset);
    }
  }
}

} // namespace cuebench
