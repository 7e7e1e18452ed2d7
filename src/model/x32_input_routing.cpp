#include "model/x32_input_routing.h"

#include <iterator>
#include <string_view>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "model/routing_common.h"
#include "model/x32_output_routing.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"

namespace cuebench {

namespace {

enum class X32Target : uint8_t { xlr, user, outputs, named_outputs, record, play, card, aux, aux_in, aes50 };

struct X32TargetRow {
  std::string_view word; // word 3 cut to four letters
  X32Target target;
  std::string_view prefix{};
};

// Tested in order; the first match wins.
constexpr X32TargetRow X32_TARGETS[] = {
    {"xlro", X32Target::xlr},
    {"xlr", X32Target::xlr},
    {"user", X32Target::user},
    {"usb", X32Target::named_outputs, "/outputs/rec/"},
    {"ultr", X32Target::outputs, "/outputs/p16/"},
    {"reco", X32Target::record, "/config/routing/IN/"},
    {"rec", X32Target::record, "/config/routing/IN/"},
    {"play", X32Target::play, "/config/routing/PLAY/"},
    {"p16", X32Target::outputs, "/outputs/p16/"},
    {"outp", X32Target::outputs, "/outputs/main/"},
    {"iq", X32Target::outputs, "/outputs/p16/"},
    {"inpu", X32Target::record, "/config/routing/IN/"},
    {"card", X32Target::card, "/config/routing/CARD/"},
    {"auxo", X32Target::aux},
    {"auxi", X32Target::aux_in},
    {"aux", X32Target::aux},
    {"aes5", X32Target::aes50},
    {"aes/", X32Target::named_outputs, "/outputs/aes/"},
    {"aes", X32Target::named_outputs, "/outputs/aes/"},
};

constexpr LineRewrite FRAME_WORDS[] = {{" remap ", " "}, {" bank ", " "}, {" bank", " "}};

// Word 4 of the recorder and AES outputs: "l-r" reads "1-2", "l" "1" and "r" "2".
constexpr LineRewrite NAMED_OUTPUT_WORDS[] = {{"left-right", "1-2"}, {"l-r", "1-2"}, {"left", "1"},
                                              {"l", "1"},            {"right", "2"}, {"r", "2"}};

struct BlockWordRow {
  std::string_view word; // the block word cut to two letters
  std::string_view block;
};

constexpr BlockWordRow INPUT_BLOCKS[] = {
    {"1", "1-8"},   {"1-", "1-8"},   {"2", "9-16"},  {"9-", "9-16"},
    {"3", "17-24"}, {"17", "17-24"}, {"4", "25-32"}, {"25", "25-32"},
};

enum class Half : uint8_t { first, last }; // which four channels of an 8-channel block

struct XlrBlockRow {
  std::string_view word; // the block word cut to two letters
  std::string_view block;
  Half half;
};

constexpr XlrBlockRow XLR_BLOCKS[] = {
    {"x1", "1-4", Half::first}, {"1-", "1-4", Half::first}, {"x2", "5-8", Half::last},
    {"5-", "5-8", Half::last},  {"x3", "9-12", Half::first}, {"9-", "9-12", Half::first},
    {"x4", "13-16", Half::last}, {"13", "13-16", Half::last},
};

// The 38 sources of a routing block, as each reads after its rewrites (cut to four
// letters): an 8-channel input block, the first and the last four channels of it for
// an XLR output block.
struct BlockSourceRow {
  std::string_view input, xlr_first, xlr_last;
};

constexpr BlockSourceRow BLOCK_SOURCES[] = {
    /*  0 */ {"an1-", "an1-", "an5-"}, {"an9-", "an9-", "an13"}, {"an17", "an17", "an21"},
    /*  3 */ {"an25", "an25", "an29"},
    /*  4 */ {"a1-8", "a1-4", "a5-8"}, {"a9-1", "a9-1", "a13-"}, {"a17-", "a17-", "a21-"},
    /*  7 */ {"a25-", "a25-", "a29-"}, {"a33-", "a33-", "a37-"}, {"a41-", "a41-", "a45-"},
    /* 10 */ {"b1-8", "b1-4", "b5-8"}, {"b9-1", "b9-1", "b13-"}, {"b17-", "b17-", "b21-"},
    /* 13 */ {"b25-", "b25-", "b29-"}, {"b33-", "b33-", "b37-"}, {"b41-", "b41-", "b45-"},
    /* 16 */ {"c1-8", "c1-4", "c5-8"}, {"c9-1", "c9-1", "c13-"}, {"c17-", "c17-", "c21-"},
    /* 19 */ {"c25-", "c25-", "c29-"},
    /* 20 */ {"out1", "out1", "out5"}, {"out9", "out9", "out1"},
    /* 22 */ {"p161", "p161", "p165"}, {"p169", "p169", "p161"},
    /* 24 */ {"auxo", "auxo", "auxo"}, {"auxi", "auxi", "auxi"},
    /* 26 */ {"uo1-", "uo1-", "uo5-"}, {"uo9-", "uo9-", "uo13"}, {"uo17", "uo17", "uo21"},
    /* 29 */ {"uo25", "uo25", "uo29"}, {"uo33", "uo33", "uo37"}, {"uo41", "uo41", "uo45"},
    /* 32 */ {"ui1-", "ui1-", "ui5-"}, {"ui9-", "ui9-", "ui13"}, {"ui17", "ui17", "ui21"},
    /* 35 */ {"ui25", "ui25", "ui29"}, {"ui33", "ui33", "ui37"}, {"ui41", "ui41", "ui45"},
};
static_assert(std::size(BLOCK_SOURCES) == 38);
constexpr int32_t LAST_BLOCK_SOURCE = 37;

using SourceColumn = std::string_view BlockSourceRow::*;

struct NamedSource {
  std::string_view word;
  int32_t value;
};

// The record/play switch words, which the input blocks read as their first sources.
constexpr NamedSource INPUT_SOURCE_ALIASES[] = {{"reco", 0}, {"rec", 0}, {"play", 1}};

// The source words of the blocks: "local 9-16" reads "an9-16", "card 1-8" "c1-8",
// "user in 17-24" "ui17-24". The user words come before " out " is joined, or
// "user out 9-16" would read "user out9-16" and name nothing.
constexpr LineRewrite INPUT_BLOCK_WORDS[] = {
    {" analog ", " an"}, {" analog", " an"}, {" local ", " an"},      {" local", " an"},
    {" aes50 ", " "},    {" aes50", ""},     {" card ", " c"},        {" card", " c"},
    {" user input ", " ui"}, {" user in ", " ui"}, {" userin ", " ui"}, {" user out ", " uo"},
    {" userout ", " uo"}, {" out ", " out"}, {" ultranet ", " p16"},  {" p16 ", " p16"},
    {" aux in", " auxin"}, {" aux out", " auxout"},
};

constexpr LineRewrite XLR_FIRST_WORDS[] = {
    {" analog ", " an"}, {" analog", " an"}, {" local ", " an"},      {" local", " an"},
    {" aes50 ", " "},    {" aes50", ""},     {" card ", " c"},        {" card", " c"},
    {" user input ", " ui"}, {" user in ", " ui"}, {" userin ", " ui"}, {" user out ", " uo"},
    {" userout ", " uo"}, {" out ", " out"}, {" p16 ", " p16"},
};

constexpr LineRewrite XLR_LAST_WORDS[] = {
    {" analog ", " an"}, {" analog", " an"}, {" local ", " an"},      {" local", " an"},
    {" aes50 ", " "},    {" aes50", ""},     {" card ", " c"},        {" card", " c"},
    {" aux out", " auxout"}, {" aux in ", " auxin"},
    {" user input ", " ui"}, {" user in ", " ui"}, {" userin ", " ui"}, {" user out ", " uo"},
    {" userout ", " uo"}, {" out ", " out"}, {" p16 ", " p16"},
};

// The aux-in remap words; the user words go before " in " is dropped, for the same
// reason as above.
constexpr LineRewrite AUX_IN_WORDS[] = {
    {" user input ", " u"}, {" user in ", " u"}, {" userin ", " u"}, {" in ", " "},
    {" remap ", " "},       {" local ", " l"},   {" local", " l"},   {" aes50 ", " "},
    {" aes50", ""},         {" card ", " c"},    {" card", " c"},
};

constexpr NamedSource AUX_IN_SOURCES[] = {
    {"auxi", 0}, {"aux", 0},   {"l1-2", 1},  {"l1-4", 2},  {"l1-6", 3},  {"a1-2", 4},
    {"a1-4", 5}, {"a1-6", 6},  {"b1-2", 7},  {"b1-4", 8},  {"b1-6", 9},  {"c1-2", 10},
    {"c1-4", 11}, {"c1-6", 12}, {"u1-2", 13}, {"u1-4", 14}, {"u1-6", 15},
};
constexpr int32_t LAST_AUX_IN_SOURCE = 15;

// The kind word of a user slot's source, shortened in this order.
constexpr LineRewrite USER_KIND_WORDS[] = {
    {"local", "l"},    {"auxin", "ai"},   {"in", "l"},      {"card", "c"},     {"auxout", "ao"},
    {"aux", "ao"},     {"out", "o"},      {"ultranet", "p"}, {"ultra", "p"},   {"p16", "p"},
    {"monitor", "m"},  {"mon", "m"},      {"talkback", "t"}, {"talk", "t"},    {"tb", "t"},
    {"aes50-a", "aa"}, {"aes50-b", "ab"},
};

// A user slot's source is base + n for n in 1..count.
struct UserKindRow {
  std::string_view word; // the kind word as shortened
  int32_t base;
  int32_t count;
};

constexpr UserKindRow USER_KINDS[] = {
    {"l", 0, 32},    {"aa", 32, 48},  {"ab", 80, 48}, {"c", 128, 32}, {"ai", 160, 6},
    {"t", 166, 2},   {"o", 168, 16},  {"p", 184, 16}, {"ao", 200, 6}, {"m", 206, 2},
};
constexpr int32_t LAST_USER_SOURCE = 208;

template <class Row, size_t N>
const Row* find_row(const Row (&rows)[N], std::string_view word) {
  for (const Row& row : rows)
    if (row.word == word) return &row;
  return nullptr;
}

// IVALUE from word 5 of the rewritten line: a source word of the column, or a block
// number 1..38.
void block_source(const std::string& input, std::span<const LineRewrite> rewrites, SourceColumn column,
                  bool aliases) {
  const std::string line = rewrite_from_word(input, 5, rewrites);
  const std::string word = GETWORD(5, line);
  const std::string s = TRIMSTR(word, 4);
  if (aliases)
    if (const NamedSource* alias = find_row(INPUT_SOURCE_ALIASES, s)) {
      IVALUE = alias->value;
      return;
    }
  for (size_t i = 0; i < std::size(BLOCK_SOURCES); ++i)
    if (BLOCK_SOURCES[i].*column == s) {
      IVALUE = static_cast<int32_t>(i);
      return;
    }
  int32_t n = 0;
  if (try_str_to_int(word, n) && n >= 1 && n <= LAST_BLOCK_SOURCE + 1) {
    IVALUE = n - 1;
    return;
  }
  refuse_value();
}

void block_rule(const std::string& line, std::string_view prefix, bool record) {
  const std::string word = GETWORD(4, line);
  const std::string b = TRIMSTR(word, 2);
  if (record && (b == "rs" || b == "ro")) {
    COMMANDSTR = "/config/routing/routswitch";
    step_within(1);
    if (STYPE != "S") return;
    X32ROUTSUBPROCESS(line);
    // Only record (0) and play (1) are positions of the switch.
    if (CONVOK && IVALUE > 1) refuse_value();
    return;
  }
  const BlockWordRow* row = find_row(INPUT_BLOCKS, b);
  if (!row) return;
  COMMANDSTR = std::string(prefix) + std::string(row->block);
  step_within(LAST_BLOCK_SOURCE);
  if (STYPE == "S") X32ROUTSUBPROCESS(line);
}

void aes50_rule(const std::string& line) {
  const std::string w = TRIMSTR(GETWORD(4, line), 3);
  if (w.empty() || (w[0] != 'a' && w[0] != 'b')) return;
  const BlockWordRow* row = find_row(INPUT_BLOCKS, std::string_view(w).substr(1));
  if (!row) return;
  COMMANDSTR = std::string("/config/routing/AES50") + (w[0] == 'a' ? "A/" : "B/") + std::string(row->block);
  step_within(LAST_BLOCK_SOURCE);
  if (STYPE == "S") X32ROUTSUBPROCESS(line);
}

void xlr_rule(const std::string& line) {
  const XlrBlockRow* row = find_row(XLR_BLOCKS, TRIMSTR(GETWORD(4, line), 2));
  if (!row) return;
  COMMANDSTR = "/config/routing/OUT/" + std::string(row->block);
  step_within(LAST_BLOCK_SOURCE);
  if (STYPE != "S") return;
  if (row->half == Half::first) X32ROUTXLROPROCESS(line);
  else X32ROUTXLREPROCESS(line);
}

void aux_rule(const std::string& line) {
  const std::string w4 = GETWORD(4, line);
  if (TRIMSTR(w4, 2) == "in") {
    COMMANDSTR = "/config/routing/IN/AUX";
    step_within(LAST_AUX_IN_SOURCE);
    // Only word 4 itself goes: removing every " in " would break the " user in " of
    // "aux in user in 1-6", which then named no source.
    if (STYPE == "S") {
      const size_t at = word_offset(line, 4);
      const size_t end = line.find(' ', at);
      X32ROUTAUXPROCESS(line.substr(0, at - 1) + (end == std::string::npos ? "" : line.substr(end)));
    }
    return;
  }
  X32ROUTOUTPROCESS(replace_all_nocase(line, " aux out ", " aux "), "/outputs/aux/");
}

void user_rule(const std::string& line) {
  const std::string kind = TRIMSTR(GETWORD(4, line), 3);
  std::string base;
  if (kind == "out") base = "/config/userrout/out/";
  else if (kind == "inp" || kind == "in") base = "/config/userrout/in/";
  else return;
  const int32_t slot = str_to_int(GETWORD(5, line)); // not a number: the conversion error
  COMMANDSTR = base + ADDZEROPREFIX(slot, 2);
  step_within(LAST_USER_SOURCE);
  if (STYPE == "S") X32ROUTUSERINOUT(line);
}

} // namespace

void X32ROUTSUBPROCESS(const std::string& line) {
  block_source(line, INPUT_BLOCK_WORDS, &BlockSourceRow::input, true);
}

void X32ROUTXLROPROCESS(const std::string& line) {
  block_source(line, XLR_FIRST_WORDS, &BlockSourceRow::xlr_first, false);
}

void X32ROUTXLREPROCESS(const std::string& line) {
  block_source(line, XLR_LAST_WORDS, &BlockSourceRow::xlr_last, false);
}

void X32ROUTAUXPROCESS(const std::string& input) {
  const std::string line = apply_rewrites(input, AUX_IN_WORDS);
  if (const NamedSource* row = find_row(AUX_IN_SOURCES, TRIMSTR(GETWORD(4, line), 4)))
    IVALUE = row->value;
  else refuse_value();
}

void X32ROUTUSERINOUT(const std::string& line) {
  std::string kind = apply_rewrites(GETWORD(6, line), USER_KIND_WORDS);
  std::string n = GETWORD(7, line);
  // "aes50 a12": the port is the number word's first letter.
  if (kind == "aes50" && !n.empty()) {
    kind = "a" + n.substr(0, 1);
    n.erase(0, 1);
  }
  // Off has no kind; the slot's reply shows it as "Off".
  if (kind == "off") {
    IVALUE = 0;
    return;
  }
  if (kind == "t") {
    if (n == "a") n = "1";
    else if (n == "b") n = "2";
  } else if (kind == "m") {
    if (n.starts_with('l')) n = "1";
    else if (n.starts_with('r')) n = "2";
  }
  int32_t number = 0;
  const UserKindRow* row = find_row(USER_KINDS, kind);
  // An unknown kind, or a number outside the kind, names no source: "local 33" would
  // be AES50 A1.
  if (!row || !try_str_to_int(n, number) || number < 1 || number > row->count) return refuse_value();
  IVALUE = row->base + number;
}

void X32ROUTINGPROCESS(const std::string& cmd) {
  processor_frame();
  std::string line = apply_rewrites(lower_str(cmd), FRAME_WORDS);
  const X32TargetRow* row = find_row(X32_TARGETS, TRIMSTR(GETWORD(3, line), 4));
  if (row) {
    switch (row->target) {
      case X32Target::xlr: xlr_rule(line); break;
      case X32Target::user: user_rule(line); break;
      case X32Target::named_outputs:
        line = replace_word_at(line, 4, apply_rewrites(GETWORD(4, line), NAMED_OUTPUT_WORDS));
        X32ROUTOUTPROCESS(line, std::string(row->prefix));
        break;
      case X32Target::outputs: X32ROUTOUTPROCESS(line, std::string(row->prefix)); break;
      case X32Target::record: block_rule(line, row->prefix, true); break;
      case X32Target::play: block_rule(line, row->prefix, false); break;
      case X32Target::card:
        if (STYPE == "S") line = replace_all_nocase(line, " card out ", " card ");
        block_rule(line, row->prefix, false);
        break;
      case X32Target::aux: aux_rule(line); break;
      case X32Target::aux_in:
        COMMANDSTR = "/config/routing/IN/AUX";
        step_within(LAST_AUX_IN_SOURCE);
        if (STYPE == "S") X32ROUTAUXPROCESS(line);
        break;
      case X32Target::aes50: aes50_rule(line); break;
    }
  }
  // An unknown target or block word leaves nothing to send or store; the outputs
  // went out already and cleared CONVOK.
  if (COMMANDSTR.empty()) CONVOK = false;
}

} // namespace cuebench
