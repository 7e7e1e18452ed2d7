#include "model/wing_requests.h"

#include <span>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "model/setting_changers.h"

namespace cuebench {

namespace {

// Type letters by operation letter; any other letter leaves TYPESTR as it is.
struct WingTypeLetters {
  std::string_view op;
  std::string_view types;
};

constexpr WingTypeLetters WING_TYPE_LETTERS[] = {
    {"T", "t"}, {"S", "s"}, {"O", ""}, {"I", "w"}, {"G", ""}, {"D", "w"}, {"C", "s"},
};

// Everyday words become the Wing's node names. Each pattern holds the blanks round
// its word, so only whole words in the middle of the line are replaced.
constexpr LineRewrite WING_SYNONYMS[] = {
    {"  ", " "},          {" input ", " in "},  {" color ", " col "},       {" fader ", " fdr "},
    {" width ", " wid "}, {" filter ", " flt "}, {" level ", " lvl "},      {" solo ", " $solo "},
    {" sends ", " send "}, {" comp ", " dyn "},  {" compressor ", " dyn "}, {" tag ", " tags "},
    {" local ", " lcl "}, {" stageconnect ", " sc "},
};

// Routing words; only the blank before a word is part of its pattern. The user rows
// apply only to the user signals, named by word 4.
struct WingRoutingWord {
  std::string_view from;
  std::string_view to;
  bool user_only;
};

constexpr WingRoutingWord WING_ROUTING_WORDS[] = {
    {" input", " in", false},         {" output", " out", false},   {" local in", " LCL", false},
    {" local", " LCL", false},        {" aux", " AUX", false},      {" bus", " $BUS", false},
    {" main", " $MAIN", false},       {" matrix", " $MTX", false},  {" mtx", " $MTX", false},
    {" send", " $SEND", false},       {" monitor", " $MON", false}, {" usb", "", false},
    {" audio", " USB", false},        {" player", " PLAY", false},  {" aes50", "", false},
    {" stageconnect", " SC", false},  {" stagecon", " SC", false},  {" stage", " SC", false},
    {" card", " CRD", false},         {" module", " MOD", false},   {" aes", " AES", false},
    {" user signals", " USR", true},  {" user", " USR", true},      {" gain", " g", false},
    {" polarity", " pol", false},     {" phantom", " vph", false},  {" group", " grp", false},
};

// Areas with an index: the first four letters of word 2 and their node prefix.
struct WingPathArea {
  std::string_view word;
  std::string_view prefix;
};

constexpr WingPathArea WING_PATH_AREAS[] = {
    {"wliv", "/cards/wlive/"}, {"play", "/play/"}, {"mute", "/mgrp/"}, {"mtx", "/mtx/"}, {"matr", "/mtx/"},
    {"main", "/main/"},        {"fx", "/fx/"},     {"effe", "/fx/"},   {"dca", "/dca/"}, {"chan", "/ch/"},
    {"ch", "/ch/"},            {"bus", "/bus/"},   {"aux", "/aux/"},
};

const WingPathArea* wing_path_area(std::string_view area) {
  for (const WingPathArea& a : WING_PATH_AREAS)
    if (a.word == area) return &a;
  return nullptr;
}

// Names in double quotes are the user's own text and keep their words.
std::string rewrite_outside_quotes(const std::string& line, std::span<const LineRewrite> rows) {
  return outside_quotes(line, [&](const std::string& part) { return apply_rewrites(part, rows); });
}

bool holds_outside_quotes(const std::string& line, std::string_view what) {
  bool found = false;
  outside_quotes(line, [&](const std::string& part) {
    if (find_nocase(part, what) != std::string::npos) found = true;
    return part;
  });
  return found;
}

// A level on a send (to a bus or to a main) is its "lvl", not a strip's "fdr".
std::string send_levels(const std::string& line) {
  const auto fdr_to_lvl = [](const std::string& s) {
    return outside_quotes(s, [](const std::string& part) { return replace_all_nocase(part, " fdr", " lvl"); });
  };
  std::string s = line;
  if (holds_outside_quotes(s, " send") && holds_outside_quotes(s, " fdr")) s = fdr_to_lvl(s);
  if (!same_text(GETWORD(2, s), "main") && holds_outside_quotes(s, " main") && holds_outside_quotes(s, " fdr"))
    s = fdr_to_lvl(s);
  return s;
}

// "/" and each word from word first on.
std::string node_words(const std::vector<std::string>& words, size_t first) {
  std::string out;
  for (size_t i = first - 1; i < words.size(); ++i) out += "/" + words[i];
  return out;
}

// The line without its last word when it ends with it (trailing blanks aside), so
// the value of "set ch 10 fdr 0" never takes the index's "0".
std::string cut_last_word(const std::string& line, const std::string& word) {
  size_t end = line.size();
  while (end > 0 && line[end - 1] == ' ') --end;
  if (word.empty() || end < word.size() || line.compare(end - word.size(), word.size(), word) != 0) return line;
  return line.substr(0, end - word.size());
}

void send_wing(const std::string& address, const std::string& types, const std::string& value) {
  COMMANDSTR = address;
  TYPESTR = types;
  SVALUE = value; // a "w" send leaves its result here; every index starts from the line's value
  // A Wing switch steps between 0 and 1, whatever range an earlier line left.
  if (types == "t") {
    TMIN = 0;
    TMAX = 1;
  }
  OSCSENDMSG();
}

bool wing_settings_area(const std::string& area, const std::string& line, const std::string& w3) {
  if (area == "trig" || area == "coun") trigger_change(line, w3, STYPE);
  else if (area == "susp") SUSPENDMULTI = same_text(w3, "on");
  else if (area == "stri") STRIPCMDCHG(w3, STYPE);
  else if (area == "newf") NEWFADECHG(w3, STYPE);
  else if (area == "mixe") MIXERCHG(w3, STYPE);
  else if (area == "fade") FADEDELAYCHG(w3, STYPE);
  else if (area == "dela") DELAYCHG(w3, STYPE);
  else return false;
  return true;
}

} // namespace

std::vector<std::string> delimited_words(std::string_view s) {
  std::vector<std::string> words;
  size_t pos = 0;
  while (pos < s.size()) {
    const size_t cut = s.find_first_of(STRDELIM, pos);
    const size_t end = cut == std::string_view::npos ? s.size() : cut;
    if (end > pos) words.emplace_back(s.substr(pos, end - pos));
    pos = end + 1;
  }
  return words;
}

std::string WGETSVALUE(const std::string& input) {
  std::string line = input;
  // A change takes its value as a set does: otherwise the value word would land in
  // the path and whatever value an earlier line left would go out.
  if (STYPE == "S" || STYPE == "C") {
    const size_t open = line.find('"');
    if (open != std::string::npos) {
      SVALUE = GETQUOTESTR(1, line);
      const size_t close = line.find('"', open + 1);
      line.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    } else {
      SVALUE = GETLASTWORD(line);
      line = cut_last_word(line, SVALUE);
    }
  } else if (STYPE == "I" || STYPE == "D") {
    SVALUE = GETLASTWORD(line);
    line = cut_last_word(line, SVALUE);
    if (SVALUE.find('-') != std::string::npos) {
      SVALUE = replace_all(SVALUE, "-", "");
      STYPE = STYPE == "I" ? "D" : "I";
    }
  }
  if (SVALUE == "-oo" || SVALUE == "oo") SVALUE = "-144.00";
  return line;
}

void WROUTINGPROCESS(const std::string& input) {
  std::string line = input;
  for (const WingRoutingWord& r : WING_ROUTING_WORDS) {
    if (r.user_only && !same_text(GETWORD(4, line), "user")) continue;
    line = outside_quotes(line, [&](const std::string& part) { return replace_all_nocase(part, r.from, r.to); });
  }
  const std::vector<std::string> words = delimited_words(line);
  std::string address = "/io/";
  if (words.size() >= 3) address += words[2];
  send_wing(address + node_words(words, 4), TYPESTR, SVALUE);
}

void WGETSETCHGCMD(const std::string& input) {
  // A store needs a Wing form of the stored lines, which there is not.
  if (STYPE == "O") {
    add_message("Error: Storing is not available for the Wing family");
    return;
  }
  for (const WingTypeLetters& t : WING_TYPE_LETTERS)
    if (t.op == STYPE) TYPESTR = std::string(t.types);

  const std::string stripped = send_levels(rewrite_outside_quotes(STRIPWCMDSTR(input), WING_SYNONYMS));
  const std::string word2 = GETWORD(2, stripped);
  const std::string area = TRIMSTR(word2, 4);
  const std::string w3 = GETWORD(3, stripped);
  // Settings take word 3 and the verb's own letter: cutting the value first would
  // turn "increase delay -5" into a decrease by -5, an increase.
  if (wing_settings_area(area, stripped, w3)) return;

  const std::string line = WGETSVALUE(stripped);
  if (area == "rout") {
    WROUTINGPROCESS(line);
    return;
  }
  // Without a prefix the path would start with the index, which is no OSC address.
  const WingPathArea* path_area = wing_path_area(area);
  if (!path_area) {
    add_message(word2.empty() ? "Error: Something is missing. Try again" : "Error: Unknown Wing area " + word2);
    return;
  }
  const std::string leaves = node_words(delimited_words(line), 4);
  const std::string types = TYPESTR, value = SVALUE;
  RANGESETUP(w3);
  const StringList items = RANGESL; // a handler run during a send may parse another list
  for (const std::string& item : items) {
    CHRANGE = false;
    if (!range_span_ok(item)) continue;
    const int64_t first = PARSERANGE(item, 1), last = PARSERANGE(item, 2);
    for (int64_t i = first; i <= last; ++i) {
      CHRANGE = first != last;
      send_wing(std::string(path_area->prefix) + int_to_str(i) + leaves, types, value);
    }
  }
}

} // namespace cuebench
