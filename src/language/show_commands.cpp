#include "language/show_commands.h"

#include <array>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "language/interpreter.h"
#include "language/tidbit_files.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osc_text_line.h"
#include "link/osctxrx.h"

namespace cuebench {

namespace {

constexpr std::string_view SOMETHING_MISSING = "Error: Something is missing. Try again";

// Which commands know a kind word; each knows only its own.
enum ShowVerb : uint8_t { for_launch = 1, for_load = 2, for_save = 4, for_go = 8 };

struct KindWord {
  std::string_view literal; // first three letters of word 2, lower case
  ShowKind kind;
  uint8_t verbs;
};

constexpr KindWord KIND_WORDS[] = {
    {"snp", ShowKind::snippet, for_launch | for_load | for_save},
    {"sni", ShowKind::snippet, for_launch | for_load | for_save | for_go},
    {"sna", ShowKind::snapshot, for_launch | for_load | for_save | for_go},
    {"scn", ShowKind::scene, for_launch | for_load | for_save},
    {"sce", ShowKind::scene, for_launch | for_load | for_save | for_go},
    {"cue", ShowKind::cue, for_launch | for_go},
    {"rou", ShowKind::routing_library, for_load | for_save},
    {"fx", ShowKind::fx_library, for_load | for_save},
    {"eff", ShowKind::fx_library, for_load | for_save},
    {"chn", ShowKind::channel_library, for_load | for_save},
    {"cha", ShowKind::channel_library, for_load | for_save},
    {"tid", ShowKind::tidbit, for_launch},
    {"def", ShowKind::by_mode, for_go},
};

std::optional<ShowKind> kind_of(const std::string& word, ShowVerb verb) {
  const std::string cut = TRIMSTR(word, 3);
  for (const KindWord& k : KIND_WORDS)
    if (k.literal == cut && (k.verbs & verb) != 0) return k.kind;
  return std::nullopt;
}

// The lists a show steps through.
struct ShowList {
  ShowKind kind;
  std::string_view recall;      // takes the index as "i"
  std::string_view entry;       // entry N lives under entry + NNN
  int32_t low, high;            // the console's numbers
  int32_t mode;                 // "/-prefs/show_control" value, -1 none
};

constexpr ShowList SHOW_LISTS[] = {
    {ShowKind::snippet, "/-action/gosnippet", "/-show/showfile/snippet/", 0, 99, 2},
    {ShowKind::snapshot, "/-snap/load", "/-snap/", 1, 64, -1},
    {ShowKind::scene, "/-action/goscene", "/-show/showfile/scene/", 0, 99, 1},
    {ShowKind::cue, "/-action/gocue", "/-show/showfile/cue/", 0, 499, 0},
};

const ShowList* list_of(ShowKind kind) {
  for (const ShowList& l : SHOW_LISTS)
    if (l.kind == kind) return &l;
  return nullptr;
}

const ShowList* list_of_mode(int32_t mode) {
  for (const ShowList& l : SHOW_LISTS)
    if (l.mode >= 0 && l.mode == mode) return &l;
  return nullptr;
}

// Where one value of a composed message comes from: A, B and C are words 3, 4 and 5.
enum class From : uint8_t { none, label, a, b, c, a_minus_1, b_minus_1, c_minus_1, a_number };

struct Recipe {
  std::string_view address;
  std::string_view types; // one letter per value
  std::string_view label;
  std::array<From, 4> values;
};

// Words a row needs besides A.
enum Needs : uint8_t { needs_nothing = 0, needs_b = 1, needs_c = 2 };

struct KindRecipe {
  ShowKind kind;
  Recipe recipe;
  uint8_t needs;
  std::string_view missing; // the line when a needed word is missing
};

// Scenes and snippets load as written; library presets are counted from 1 by the
// user and from 0 by the console.
constexpr KindRecipe LOAD_RECIPES[] = {
    {ShowKind::snippet, {"/load", "si", "snippet", {From::label, From::a}}, needs_nothing, ""},
    {ShowKind::snapshot, {"/-snap/load", "i", "", {From::a_number}}, needs_nothing, ""},
    {ShowKind::scene, {"/load", "si", "scene", {From::label, From::a}}, needs_nothing, ""},
    {ShowKind::routing_library, {"/load", "si", "librout", {From::label, From::a_minus_1}}, needs_nothing, ""},
    {ShowKind::fx_library,
     {"/load", "sii", "libfx", {From::label, From::b_minus_1, From::a_minus_1}},
     needs_b,
     "Error: Missing 3rd value. Try again"},
    {ShowKind::channel_library,
     {"/load", "siii", "libchan", {From::label, From::b_minus_1, From::a_minus_1, From::c}},
     needs_b | needs_c,
     "Error: Missing one of the values. Try again"},
};

constexpr KindRecipe SAVE_LIBRARY_RECIPES[] = {
    {ShowKind::routing_library,
     {"/save", "sis", "librout", {From::label, From::a_minus_1, From::b}},
     needs_b,
     SOMETHING_MISSING},
    {ShowKind::fx_library,
     {"/save", "sisi", "libfx", {From::label, From::c_minus_1, From::b, From::a_minus_1}},
     needs_b | needs_c,
     SOMETHING_MISSING},
    {ShowKind::channel_library,
     {"/save", "sisi", "libchan", {From::label, From::c_minus_1, From::b, From::a_minus_1}},
     needs_b | needs_c,
     SOMETHING_MISSING},
};

struct DeleteRecipe {
  std::string_view literal; // first two letters of word 2
  Recipe recipe;
};

// Unlike load and save, delete counts scenes and snippets from 1 too.
constexpr DeleteRecipe DELETE_RECIPES[] = {
    {"sn", {"/delete", "si", "snippet", {From::label, From::a_minus_1}}},
    {"se", {"/-action/delsession", "i", "", {From::a}}},
    {"sc", {"/delete", "si", "scene", {From::label, From::a_minus_1}}},
    {"ro", {"/delete", "si", "librout", {From::label, From::a_minus_1}}},
    {"ma", {"/-action/delmarker", "i", "", {From::a}}},
    {"fx", {"/delete", "si", "libfx", {From::label, From::a_minus_1}}},
    {"ef", {"/delete", "si", "libfx", {From::label, From::a_minus_1}}},
    {"ch", {"/delete", "si", "libchan", {From::label, From::a_minus_1}}},
};

constexpr std::string_view SNIPPET_SCOPE[] = {"/eventtyp", "/channels", "/auxbuses", "/maingrps"};

// A word of the line as one value: a word in double quotes without its quotes.
std::string word_value(const std::string& word) {
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
  return word;
}

// A word's integer value; a word that is not an integer counts as 0.
int32_t int_value(const std::string& word) {
  int32_t v = 0;
  return try_str_to_int(word, v) ? v : 0;
}

std::string minus_one(const std::string& word) {
  const int32_t v = int_value(word);
  return int_to_str(v == std::numeric_limits<int32_t>::min() ? v : v - 1);
}

struct Words {
  std::string a, b, c;
};

Words words_of(const std::string& line) { return {GETWORD(3, line), GETWORD(4, line), GETWORD(5, line)}; }

void send_recipe(const Recipe& r, const Words& w) {
  std::vector<std::string> values;
  for (size_t i = 0; i < r.types.size() && i < r.values.size(); ++i) {
    switch (r.values[i]) {
      case From::none: break;
      case From::label: values.emplace_back(r.label); break;
      case From::a: values.push_back(word_value(w.a)); break;
      case From::b: values.push_back(word_value(w.b)); break;
      case From::c: values.push_back(word_value(w.c)); break;
      case From::a_minus_1: values.push_back(minus_one(w.a)); break;
      case From::b_minus_1: values.push_back(minus_one(w.b)); break;
      case From::c_minus_1: values.push_back(minus_one(w.c)); break;
      case From::a_number: values.push_back(int_to_str(int_value(w.a))); break;
    }
  }
  send_value_words(std::string(r.address), std::string(r.types), values);
}

// Sends a kind's recipe when its words are there; a kind without a row sends nothing.
void send_kind_recipe(std::span<const KindRecipe> recipes, ShowKind kind, const Words& w) {
  for (const KindRecipe& r : recipes) {
    if (r.kind != kind) continue;
    if (((r.needs & needs_b) && w.b.empty()) || ((r.needs & needs_c) && w.c.empty())) add_message(std::string(r.missing));
    else send_recipe(r.recipe, w);
    return;
  }
}

bool ask_console(const std::string& address) {
  COMMANDSTR = address;
  TYPESTR.clear();
  IVALUE = 0;
  SVALUE.clear();
  VALUESTR.clear();
  if (send_query()) return true;
  if (SENDOSC) report_no_reply(address);
  return false;
}

void recall(const ShowList& list, int32_t index) { send_int(std::string(list.recall), index); }

// The number word, or the console's current index for an empty word or "*"; nothing
// when the console did not answer.
std::optional<std::string> number_or_current(const std::string& word, ShowKind kind) {
  if (!word.empty() && word != "*") return word;
  const std::optional<int32_t> current = GETCURIDX(kind);
  if (!current) return std::nullopt;
  return int_to_str(*current);
}

// Reads a name or note back from the console; an empty one counts as none. False when
// the console did not answer.
bool read_back(const std::string& address, std::optional<std::string>& text) {
  const std::optional<std::string> got = ask_console_text(address);
  if (!got) return false;
  if (!got->empty()) text = *got;
  return true;
}

void save_snippet(const Words& w) {
  const std::string prefix(list_of(ShowKind::snippet)->entry);
  const std::optional<int32_t> current = GETCURIDX(ShowKind::snippet);
  if (!current) return;
  const std::string cur = ADDZEROPREFIX(*current, 3);
  const std::string target = (w.a.empty() || w.a == "*") ? cur : ADDZEROPREFIX(str_to_int(w.a), 3);
  if (target != cur) {
    // The scope comes over whole or not at all: every value is read before one is written.
    std::array<int32_t, std::size(SNIPPET_SCOPE)> scope{};
    for (size_t i = 0; i < scope.size(); ++i) {
      const std::optional<int32_t> v = ask_console_int(prefix + cur + std::string(SNIPPET_SCOPE[i]));
      if (!v) return;
      scope[i] = *v;
    }
    for (size_t i = 0; i < scope.size(); ++i) send_int(prefix + target + std::string(SNIPPET_SCOPE[i]), scope[i]);
  }
  std::optional<std::string> name;
  if (w.b.empty() || w.b == "*") {
    if (!read_back(prefix + target + "/name", name)) return;
  } else {
    name = word_value(w.b);
  }
  std::vector<std::string> values{"snippet", target};
  std::string types = "si";
  if (name) {
    types += 's';
    values.push_back(*name);
  }
  send_value_words("/save", types, values);
}

void save_scene_line(const Words& w) {
  const std::optional<std::string> number = number_or_current(w.a, ShowKind::scene);
  if (!number) return;
  const auto entry = [&] {
    return std::string(list_of(ShowKind::scene)->entry) + ADDZEROPREFIX(str_to_int(*number), 3);
  };
  std::optional<std::string> name, notes;
  if (w.b.empty() || w.b == "*") {
    if (!read_back(entry() + "/name", name)) return;
  } else {
    name = word_value(w.b);
  }
  if (w.c == "*") {
    if (!read_back(entry() + "/notes", notes)) return;
  } else if (!w.c.empty()) {
    notes = word_value(w.c);
  }
  save_scene(*number, name, notes);
}

void save_snapshot(const Words& w) {
  const std::optional<std::string> number = number_or_current(w.a, ShowKind::snapshot);
  if (!number) return;
  const int32_t n = str_to_int(*number);
  send_int("/-snap/save", n);
  std::string name;
  if (w.b == "*") {
    const std::optional<std::string> got = ask_console_text("/-snap/name");
    if (!got) return;
    for (char ch : *got)
      if (ch != '~') name += ch;
  } else {
    name = UNQUOTESTR(w.b);
  }
  if (!name.empty()) send_value_words("/-snap/" + ADDZEROPREFIX(n, 2) + "/name", "s", {name});
}

// The search for the next named entry from target, one step at a time. Forwards it
// gives up after 11 names; backwards it runs down to the list's low end.
int32_t search_named(const ShowList& list, int32_t target, int32_t step) {
  int32_t tries = 0;
  while (true) {
    COMMANDSTR = std::string(list.entry) + ADDZEROPREFIX(target, 3) + "/name";
    TYPESTR.clear();
    // A lost reply reads as an unnamed entry, so the search goes on.
    VALUESTR.clear();
    const bool named = send_query() && !VALUESTR.empty();
    ++tries;
    const bool ended = step < 0 ? target <= list.low : (target >= list.high || tries > 10);
    if (named || ended) return target;
    target += step;
  }
}

} // namespace

std::optional<int32_t> ask_console_int(const std::string& address) {
  if (!ask_console(address)) return std::nullopt;
  return IVALUE;
}

std::optional<std::string> ask_console_text(const std::string& address) {
  if (!ask_console(address)) return std::nullopt;
  return SVALUE;
}

void send_int(const std::string& address, int32_t value) {
  COMMANDSTR = address;
  TYPESTR = "i";
  IVALUE = value;
  OSCSENDMSG();
}

std::optional<int32_t> GETCURIDX(ShowKind kind) {
  return ask_console_int(kind == ShowKind::snapshot ? "/-snap/index" : "/-show/prepos/current");
}

void save_scene(const std::string& number, const std::optional<std::string>& name,
                const std::optional<std::string>& notes) {
  std::vector<std::string> values{"scene", number};
  std::string types = "si";
  if (name) {
    types += 's';
    values.push_back(*name);
    if (notes) {
      types += 's';
      values.push_back(*notes);
    }
  }
  send_value_words("/save", types, values);
}

void LAUNCHCMD(const std::string& line) {
  const std::optional<ShowKind> kind = kind_of(GETWORD(2, line), for_launch);
  if (!kind) return;
  // A file name may hold blanks: in quotes, or as the rest of the line.
  const std::string argument =
      GETWORD(3, line).starts_with('"') ? GETQUOTESTR(1, line) : std::string(rest_after_second_space(line));
  if (*kind == ShowKind::tidbit) {
    SENDTIDBITFILE(argument);
    return;
  }
  int32_t index = 0;
  if (!try_str_to_int(argument, index)) {
    add_message("Error: Launch command has a invalid value");
    return;
  }
  if (const ShowList* list = list_of(*kind)) recall(*list, index);
}

void LOADCMD(const std::string& line) {
  const std::string word2 = GETWORD(2, line);
  const Words w = words_of(line);
  if (word2.empty() || w.a.empty()) {
    add_message(std::string(SOMETHING_MISSING));
    return;
  }
  if (const std::optional<ShowKind> kind = kind_of(word2, for_load)) send_kind_recipe(LOAD_RECIPES, *kind, w);
}

void SAVECMD(const std::string& line) {
  const std::string word2 = GETWORD(2, line);
  if (word2.empty()) {
    add_message(std::string(SOMETHING_MISSING));
    return;
  }
  const std::optional<ShowKind> kind = kind_of(word2, for_save);
  if (!kind) return;
  const Words w = words_of(line);
  switch (*kind) {
    case ShowKind::snippet: save_snippet(w); break;
    case ShowKind::scene: save_scene_line(w); break;
    case ShowKind::snapshot: save_snapshot(w); break;
    default: send_kind_recipe(SAVE_LIBRARY_RECIPES, *kind, w); break;
  }
}

void DELETECMD(const std::string& input) {
  COMMANDSTR.clear();
  IVALUE = 0;
  const std::string line = STRIPCMDSTR(input);
  const std::string kind = TRIMSTR(GETWORD(2, line), 2);
  const Words w{GETWORD(3, line), {}, {}};
  int32_t n = 0;
  if (!try_str_to_int(w.a, n)) return;
  for (const DeleteRecipe& d : DELETE_RECIPES) {
    if (d.literal == kind) {
      send_recipe(d.recipe, w);
      return;
    }
  }
}

void ADDCMD(const std::string& input) {
  COMMANDSTR.clear();
  IVALUE = 0;
  if (TRIMSTR(GETWORD(2, STRIPCMDSTR(input)), 4) == "mark") send_int("/-action/addmarker", 1);
}

void GOCMD(const std::string& line) {
  const std::string kind_word = TRIMSTR(GETWORD(2, line), 3), dir = TRIMSTR(GETWORD(3, line), 3);
  if (kind_word.empty() || dir.empty()) {
    add_message(std::string(SOMETHING_MISSING));
    return;
  }
  const std::optional<ShowKind> kind = kind_of(kind_word, for_go);
  if (!kind) return;
  const int32_t step = dir == "pre" ? -1 : 1;

  const ShowList* list = nullptr;
  std::optional<int32_t> current;
  if (*kind == ShowKind::snapshot) {
    list = list_of(*kind);
    current = ask_console_int("/-snap/index");
  } else {
    constexpr const char* SHOW_CONTROL = "/-prefs/show_control";
    if (*kind == ShowKind::by_mode) {
      const std::optional<int32_t> mode = ask_console_int(SHOW_CONTROL);
      if (!mode) return;
      list = list_of_mode(*mode);
      if (!list) return;
    } else {
      list = list_of(*kind);
      // The console's own GO keys then step through the same list.
      send_int(SHOW_CONTROL, list->mode);
    }
    current = ask_console_int("/-show/prepos/current");
  }
  if (!current) return;
  const int32_t cur = *current;

  int32_t index = cur;
  if (dir != "cur") {
    std::optional<int32_t> target;
    // An index outside the list (a bad reply) has no neighbours to step to.
    if (dir == "pre" && cur > list->low && cur <= list->high) target = cur - 1;
    else if (dir == "nex" && cur >= list->low && cur < list->high) target = cur + 1;
    else if (dir == "fir") target = list->low;
    // Nowhere to go: recall nothing rather than reload the entry on stage.
    if (!target) return;
    index = search_named(*list, *target, step);
  }
  recall(*list, index);
}

} // namespace cuebench
