#include "model/name_tables.h"

#include <array>
#include <charconv>
#include <cmath>

#include "fx/fx_types.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_format.h"
#include "link/osctxrx.h"
#include "link/oscutils.h"
#include "request/change_helpers.h"

namespace cuebench {

NameTableState name_table_state;

int32_t name_index(NameTable table, std::string_view name) {
  for (size_t i = 0; i < table.size(); ++i)
    if (same_text(table[i], name)) return static_cast<int32_t>(i);
  return -1;
}

std::string_view name_at(NameTable table, int32_t value) {
  if (value < 0 || static_cast<size_t>(value) >= table.size()) return {};
  return table[static_cast<size_t>(value)];
}

namespace {

// Which family, model or address a table choice depends on.
enum class When : uint8_t {
  Always,
  X32,
  XAir,
  XAirMain,    // X-Air, address begins "/lr"
  XAirNotMain, // X-Air, any other address
  BigAir,      // the X-Air models with eighteen returns
  MainBus,     // address begins "/m" (main, mono and matrix)
};

bool applies(When when, std::string_view address) {
  switch (when) {
    case When::Always: return true;
    case When::X32: return FAMSTR == "X32";
    case When::XAir: return FAMSTR == "X-Air";
    case When::XAirMain: return FAMSTR == "X-Air" && address.starts_with("/lr");
    case When::XAirNotMain: return FAMSTR == "X-Air" && !address.starts_with("/lr");
    case When::BigAir: return MIXERSTR == "XR18" || MIXERSTR == "X18" || MIXERSTR == "MR18";
    case When::MainBus: return address.starts_with("/m");
  }
  return false;
}

// Word lists of the two list parameters that have no name table of their own; a value
// matches by its first three letters.
constexpr std::string_view eq_mode_words[] = {"peq", "geq", "teq"};
constexpr std::string_view auto_group_words[] = {"off", "x", "y"};
constexpr NameTable EQ_MODE_WORDS{eq_mode_words};
constexpr NameTable AUTO_GROUP_WORDS{auto_group_words};

struct KeyRow {
  std::string_view key; // list key cut to five letters
  When when;
  const NameTable* table;
  bool first_three = false; // the value's first three letters are looked up
};

// The first row of the key whose condition holds chooses the table.
constexpr KeyRow key_rows[] = {
    {"sourc", When::Always, &CHANSOURCE},
    {"solo2", When::Always, &SOLOSW2},
    {"solo1", When::Always, &SOLOSW},
    {"sends", When::Always, &SENDSTAP},
    {"rtnsr", When::BigAir, &RTNSOURCE},
    {"routt", When::X32, &X32ROUTINGTAP},
    {"routt", When::XAir, &AIRROUTINGTAP},
    {"rout1", When::XAir, &AIRROUTING1},
    {"keyso", When::X32, &CHANSOURCE},
    {"keyso", When::XAir, &GATEKEY},
    {"iqspk", When::Always, &X32ROUTINGIQSP},
    {"iqeq", When::Always, &X32ROUTINGIQEQ},
    {"iq8", When::Always, &X32ROUTINGIQ8},
    {"iq18b", When::Always, &X32ROUTINGIQ18B},
    {"iq15b", When::Always, &X32ROUTINGIQ15B},
    {"iq15", When::Always, &X32ROUTINGIQ15},
    {"iq12", When::Always, &X32ROUTINGIQ12},
    {"iq10", When::Always, &X32ROUTINGIQ10},
    {"insrc", When::Always, &INSOURCE},
    {"insel", When::X32, &INSSEL3},
    {"insel", When::XAirMain, &INSSEL2},
    {"insel", When::XAirNotMain, &INSSEL},
    {"gatet", When::Always, &GATETYPE},
    {"gatem", When::Always, &GATEMODE},
    {"eqtyp", When::MainBus, &EQTYPE2},
    {"eqtyp", When::Always, &EQTYPE},
    {"eqmod", When::Always, &EQ_MODE_WORDS, true},
    {"dynra", When::Always, &DYNRATIO},
    {"color", When::Always, &STRIPCOLOR},
    {"auxsr", When::Always, &RTNSOURCE2},
    {"autog", When::Always, &AUTO_GROUP_WORDS, true},
};

const KeyRow* key_row(std::string_view key, std::string_view address) {
  const std::string k = TRIMSTR(key, 5);
  for (const KeyRow& row : key_rows)
    if (row.key == k && applies(row.when, address)) return &row;
  return nullptr;
}

int32_t find_value(const KeyRow& row, std::string_view value) {
  if (row.first_three) return name_index(*row.table, value.substr(0, 3));
  // The routing words arrive cut to four letters.
  if (same_text(value, "RIGH")) value = "R";
  else if (same_text(value, "LEFT")) value = "L";
  return name_index(*row.table, value);
}

} // namespace

int32_t TEXT2ENUM(std::string_view key, std::string_view value) {
  TYPESTR.clear();
  IVALUE = 0;
  const KeyRow* row = key_row(key, COMMANDSTR);
  if (is_step_request()) {
    TMIN = 0;
    // An empty table has no range to step through; like a missing one it keeps TMAX.
    if (row && !row->table->empty()) TMAX = static_cast<int32_t>(row->table->size()) - 1;
    TYPESTR = STYPE == "D" ? "r" : "t";
    CONVOK = true;
    return 0;
  }
  if (STYPE == "S") {
    TYPESTR = "i";
    const int32_t found = row ? find_value(*row, value) : -1;
    CONVOK = found >= 0;
    if (!CONVOK) add_message("Incorrect value");
    return found;
  }
  return 0;
}

void LISTIDX(std::string_view key, std::string_view value, std::string_view address) {
  COMMANDSTR = std::string(address);
  if (STYPE != "G") IVALUE = TEXT2ENUM(key, value);
}

namespace {

// How a matching reply row makes its text.
enum class Show : uint8_t {
  Entry,     // the table's entry; a value outside the table has no name
  KnownOnly, // the table's entry; a value outside the table leaves the text
  OnOff,     // "on" for 1, "off" for anything else
  FxType,    // the FX type of the slot
  DelayTime, // the delay time in DELUNIT
};

using Words = std::array<std::string_view, 5>; // empty entries are unused

struct ReplyRow {
  Words holds;            // the address holds one of these
  Words also{};           // and, when given, one of these
  Words unless{};         // and none of these
  bool element = false;   // holds matches whole path elements only
  When when = When::Always;
  Show show = Show::Entry;
  const NameTable* table = nullptr;
};

constexpr std::string_view iq_group_names[] = {"Off", "Group A", "Group B"};
constexpr std::string_view delay_switch_names[] = {"Off", "On"};
constexpr NameTable IQ_GROUP_NAMES{iq_group_names};
constexpr NameTable DELAY_SWITCH_NAMES{delay_switch_names};

constexpr Words air_routing = {"/routing/aux/", "/routing/p16/", "/routing/usb/"};
constexpr Words x32_outputs = {"/outputs/main/", "/outputs/aux/", "/outputs/rec/", "/outputs/aes/",
                               "/outputs/p16/"};
constexpr Words aux_inputs = {"/IN/AUX", "/PLAY/AUX"};

// Every row that matches sets the text, so a later row overrides an earlier one.
constexpr ReplyRow reply_rows[] = {
    {.holds = {"/source"}, .table = &CHANSOURCE},
    {.holds = {"/insrc"}, .table = &INSOURCE},
    {.holds = {"/rtnsrc"}, .when = When::BigAir, .table = &RTNSOURCE},
    {.holds = {"/rtnsrc"}, .also = {"/aux/"}, .table = &RTNSOURCE2},
    {.holds = {"/color"}, .table = &STRIPCOLOR},
    {.holds = {"/insert/sel"}, .when = When::X32, .table = &INSSEL3},
    {.holds = {"/insert/sel"}, .when = When::XAirMain, .table = &INSSEL2},
    {.holds = {"/insert/sel"}, .when = When::XAirNotMain, .table = &INSSEL},
    {.holds = {"/gate/mode"}, .table = &GATEMODE},
    {.holds = {"/filter/type"}, .table = &GATETYPE},
    {.holds = {"/dyn/ratio"}, .table = &DYNRATIO},
    {.holds = {"/keysrc"}, .when = When::X32, .table = &CHANSOURCE},
    {.holds = {"/keysrc"}, .when = When::XAir, .table = &GATEKEY},
    // "/config/tape/..." is no send tap.
    {.holds = {"/tap"}, .element = true, .table = &SENDSTAP},
    {.holds = {"/fx/"}, .also = {"/type"}, .show = Show::FxType},
    {.holds = air_routing, .also = {"/pos"}, .table = &AIRROUTINGTAP},
    {.holds = air_routing, .unless = {"/pos"}, .table = &AIRROUTING1},
    {.holds = {"/routing/main/"}, .table = &AIRROUTING2},
    {.holds = {"/routing/IN/"}, .also = aux_inputs, .table = &X32ROUTING2},
    {.holds = {"/routing/IN/"}, .unless = aux_inputs, .table = &X32ROUTING1},
    {.holds = x32_outputs, .also = {"/delay/on", "/invert"}, .show = Show::OnOff},
    {.holds = x32_outputs, .also = {"/pos"}, .table = &X32ROUTINGTAP},
    {.holds = x32_outputs, .also = {"/src"}, .table = &X32ROUTING3},
    {.holds = x32_outputs, .also = {"/iQ/speaker"}, .table = &X32ROUTINGIQSP},
    {.holds = x32_outputs, .also = {"/iQ/eq"}, .table = &X32ROUTINGIQEQ},
    {.holds = {"/routing/AES50", "/routing/CARD"}, .table = &X32ROUTING4},
    {.holds = {"/OUT/1-4", "/OUT/9-12"}, .table = &X32ROUTING5},
    {.holds = {"/OUT/5-8", "/OUT/13-16"}, .table = &X32ROUTING6},
    {.holds = {"/iQ/group"}, .show = Show::KnownOnly, .table = &IQ_GROUP_NAMES},
    {.holds = {"/delay/on"}, .show = Show::KnownOnly, .table = &DELAY_SWITCH_NAMES},
    {.holds = {"/delay/time"}, .show = Show::DelayTime},
};

// The address holds text as a whole path element: followed by "/" or the end.
bool holds_element(std::string_view address, std::string_view text) {
  for (size_t at = find_nocase(address, text); at != std::string_view::npos;
       at = find_nocase(address, text, at + 1)) {
    const size_t end = at + text.size();
    if (end == address.size() || address[end] == '/') return true;
  }
  return false;
}

bool holds_any(std::string_view address, const Words& words, bool element = false) {
  for (std::string_view w : words) {
    if (w.empty()) continue;
    if (element ? holds_element(address, w) : find_nocase(address, w) != std::string_view::npos)
      return true;
  }
  return false;
}

bool row_matches(const ReplyRow& row, std::string_view address) {
  return holds_any(address, row.holds, row.element) &&
         (row.also[0].empty() || holds_any(address, row.also)) && !holds_any(address, row.unless) &&
         applies(row.when, address);
}

// The delay time of a reply in the unit of the last delay query; without a unit, or
// for a time that is not finite, the text stays as it is.
void show_delay_time(std::string& text) {
  const float t = OSC2LIN(FVALUE, 0.3f, 500.0f);
  if (!std::isfinite(t)) return;
  const long double ms = t;
  if (DELUNIT == "ms") text = plain_decimal1_text(ms) + " milliseconds";
  else if (DELUNIT == "m") text = plain_decimal1_text(ms * 0.3425L) + " meters";
  else if (DELUNIT == "ft") text = plain_decimal1_text(ms * 1.1255L) + " feet";
}

} // namespace

std::string ENUM2TEXT(int32_t value, std::string_view address) {
  std::string text;
  for (const ReplyRow& row : reply_rows) {
    if (!row_matches(row, address)) continue;
    switch (row.show) {
      case Show::Entry: text = name_at(*row.table, value); break;
      case Show::KnownOnly:
        if (const std::string_view name = name_at(*row.table, value); !name.empty()) text = name;
        break;
      case Show::OnOff: text = value == 1 ? "on" : "off"; break;
      case Show::FxType:
        // Slots 1-4 and 5-8 have separate lists; the slot is the address's fifth character.
        text = fx_type_name(fx_address_slot(address), value);
        break;
      case Show::DelayTime: show_delay_time(text); break;
    }
  }
  return text;
}

} // namespace cuebench
