/*
 * Turns the reply in COMMANDSTR, IVALUE and FVALUE into the real-world text in REALSTR.
 * OSCRET2REALVALUE hands "/fx/" addresses to the effects texts and takes any non-empty ENUM2TEXT
 * result first. Otherwise it runs the general head rules, the EQ element, mute and switch steps,
 * and then the general tail rules, in that order; a later match overwrites an earlier text. When
 * that leaves no text, or only the plain switch word, the X32 or X-Air family texts are tried. The
 * ONTYPE and BITNUM globals are read and then reset here, so each affects one reply only.
 */
#include "model/reply_text.h"

#include "fx/fx_reply_text.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_format.h"
#include "link/number_parse.h"
#include "link/oscutils.h"
#include "link/osctxrx.h"
#include "model/name_tables.h"
#include "model/reply_text_data.h"

namespace cuebench {

namespace {

using namespace reply_rules;

// Substring search without case, so "/URECtracks" also matches "/-prefs/card/urectracks".
bool holds(std::string_view address, std::string_view what) { return find_nocase(address, what) != std::string::npos; }

// Empty slots of the three are skipped, so a rule with one text never matches on its unused slots.
bool rule_holds(const Rule& r, std::string_view address) {
  for (std::string_view h : r.holds)
    if (!h.empty() && holds(address, h)) return true;
  return false;
}

std::string onoff_word() { return IVALUE == 0 ? "OFF" : "ON"; }

// A negative value or one past the end gives an empty string, which apply reads as "no text".
std::string choice(std::span<const std::string_view> list, int32_t v) {
  return v >= 0 && static_cast<size_t>(v) < list.size() ? std::string(list[static_cast<size_t>(v)]) : std::string();
}

// Applies every rule of the table that holds, in order; the last one with a text wins.
// True when any rule set the text.
bool apply(std::span<const Rule> rules, std::string_view address, std::string& text) {
  // Tracks whether any rule produced text; a list rule whose value misses must not count.
  bool set = false;
  for (const Rule& r : rules) {
    if (!rule_holds(r, address)) continue;
    // Kept so a list rule that finds no entry can undo its own set flag. Example:
    // "/-stat/urec/state" with IVALUE 7 misses urec_state's four entries, the text stays as it
    // was, and set returns to its earlier value.
    const bool set_before = set;
    set = true;
    switch (r.kind) { // every kind but a list sets the text
      case Kind::lin: text = general_float_text(OSC2LIN(FVALUE, r.a, r.b)); break;
      case Kind::log: text = general_float_text(OSC2LOG(FVALUE, r.a, r.b)); break;
      case Kind::level: text = general_float_text(OSC2LEVEL(FVALUE)); break;
      case Kind::onoff: text = onoff_word(); break;
      // Any non-zero value, negative ones too, takes the second entry.
      case Kind::zero_else: text = std::string(r.choices[IVALUE == 0 ? 0 : 1]); break;
      case Kind::choices:
      case Kind::pair:
        if (std::string c = choice(r.choices, IVALUE); !c.empty()) text = std::move(c);
        else set = set_before;
        break;
    }
  }
  return set;
}

// True when an element of the path after "/eq/" is exactly name ("f", "g", "q",
// "type"), so "/f" of an "/fxrtn" strip is no frequency.
bool eq_element(std::string_view address, std::string_view name) {
  // Only the first "/eq/" in the address is examined.
  const size_t eq = find_nocase(address, "/eq/");
  if (eq == std::string::npos) return false;
  std::string_view rest = address.substr(eq + 4);
  // Walks the elements one slash at a time. For "/ch/01/eq/2/f" the rest is "2/f": "2" fails, then
  // "f" matches.
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    if (same_text(rest.substr(0, slash), name)) return true;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return false;
}

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Bit BITNUM of a preferences bitmap, once; the request that set BITNUM is done.
std::string bitmap_text(std::span<const std::string_view> names) {
  // IVALUE is sign-extended to 64 bits and only the low byte of BITNUM selects the bit.
  const bool on = GETBIT(static_cast<uint64_t>(static_cast<int64_t>(IVALUE)), static_cast<uint8_t>(BITNUM & 0xFF));
  // A BITNUM past the name list leaves no name, and the text starts with " is".
  std::string text = BITNUM >= 0 && static_cast<size_t>(BITNUM) < names.size() ? std::string(names[static_cast<size_t>(BITNUM)]) : "";
  text += on ? " is ON" : " is OFF";
  // Cleared so the next reply of the same address does not report a bit again.
  BITNUM = -1;
  return text;
}

std::string user_routing_text(int32_t n) {
  struct Block {
    int32_t first, last;
    const char* name;
  };
  // Numbers are counted from 1 inside each block, so 35 gives "AES50 A" followed by 3, and 130
  // gives "Card In " followed by 2.
  static constexpr Block blocks[] = {{1, 32, "Local "},      {33, 80, "AES50 A"},   {81, 128, "AES50 B"},
                                     {129, 160, "Card In "}, {161, 166, "Aux In "}, {169, 184, "Output "},
                                     {185, 200, "Ultranet "}, {201, 206, "Aux Out "}};
  // These single values lie outside the blocks: 0 before them, 167 and 168 between Aux In and
  // Output, 207 and 208 after Aux Out.
  if (n == 0) return "Off";
  if (n == 167) return "Talkback A";
  if (n == 168) return "Talkback B";
  if (n == 207) return "Monitor Left";
  if (n == 208) return "Monitor Right";
  for (const Block& b : blocks)
    if (n >= b.first && n <= b.last) return b.name + int_to_str(n - b.first + 1);
  // Values above 208 give an empty string, so the caller keeps its earlier text.
  return {};
}

} // namespace

std::string X32OSCRET2REALVALUE() {
  const std::string_view a = COMMANDSTR;
  std::string text;
  if (holds(a, "/iQ/model")) {
    // SPKVAL 1 to 6 picks the model table; any other value except 0 leaves the text empty.
    static const NameTable* const models[] = {&X32ROUTINGIQ8,  &X32ROUTINGIQ10,  &X32ROUTINGIQ12,
                                              &X32ROUTINGIQ15, &X32ROUTINGIQ15B, &X32ROUTINGIQ18B};
    if (SPKVAL == 0) text = "None";
    else if (SPKVAL >= 1 && SPKVAL <= 6) text = std::string(name_at(*models[SPKVAL - 1], IVALUE));
  }
  // Only the first matching suffix counts. IVALUE is in ms, so 90500 is formatted as 90.5 before "
  // seconds" is added.
  for (std::string_view t : {"/sessionoffs", "/sessionlen", "/time", "/rtime", "/etime"}) {
    if (holds(a, t)) {
      text = general_double_text(static_cast<double>(IVALUE) / 1000.0) + " seconds";
      break;
    }
  }
  // The x32_middle texts come before the user routing check and x32_tail comes after it. A later
  // match wins.
  apply(x32_middle, a, text);
  if (holds(a, "/config/userrout/in") || holds(a, "/config/userrout/out"))
    if (std::string u = user_routing_text(IVALUE); !u.empty()) text = std::move(u);
  apply(x32_tail, a, text);
  // Only when a request set BITNUM; otherwise the bitmap reply gets no text here.
  if (holds(a, "/-prefs/remote/ioenable") && BITNUM != -1) text = bitmap_text(x32_remote_bits);
  return text;
}

std::string AIROSCRET2REALVALUE() {
  const std::string_view a = COMMANDSTR;
  std::string text;
  apply(air_rules, a, text);
  if (holds(a, "/-prefs/midiconfig") && BITNUM != -1) text = bitmap_text(air_midi_bits);
  return text;
}

void OSCRET2REALVALUE() {
  const std::string address = COMMANDSTR;
  // This prefix test is case-sensitive, unlike holds.
  if (address.rfind("/fx/", 0) == 0) {
    REALSTR = FXOSCRET2REALVALUE();
    return;
  }
  // A named value wins over every rule below.
  if (std::string named = ENUM2TEXT(IVALUE, address); !named.empty()) {
    REALSTR = std::move(named);
    return;
  }
  std::string text;
  apply(general_head, address, text);
  // Each element is tested on its own, so a path naming two of them keeps the last one's text.
  if (holds(address, "/eq/")) {
    if (eq_element(address, "f")) text = general_float_text(OSC2LOG(FVALUE, 20, 20000));
    if (eq_element(address, "g")) text = general_float_text(OSC2LIN(FVALUE, -15, 15));
    if (eq_element(address, "q")) text = general_float_text(OSC2LOG(FVALUE, 10, 0.3f));
    if (eq_element(address, "type")) text = std::string(name_at(EQTYPE2, IVALUE));
  }
  // ONTYPE "MU" reads the value as a mute, so 1 shows as "OFF". It is reset to "ON" after every
  // "/mix/on" reply, so the inversion holds for one reply only.
  if (holds(address, "/mix/on")) {
    if (ONTYPE == "ON") text = onoff_word();
    else if (ONTYPE == "MU") text = IVALUE == 1 ? "OFF" : "ON";
    ONTYPE = "ON";
  }
  // Set when the address is a plain switch, so the family texts may still replace the bare
  // "ON"/"OFF".
  bool switch_rule = false;
  if (ends_with(address, "/lr") || ends_with(address, "/st") || holds(address, "/mono") || holds(address, "link") ||
      holds(address, "/eq/on") || holds(address, "/invert") || holds(address, "/solosw")) {
    text = onoff_word();
    switch_rule = true;
  }
  // Example: "/config/linkcfg/eq" holds "link" and gets "ON", no tail rule matches, and the X32
  // family text "Link EQ is ON" replaces it below.
  const bool tail_set = apply(general_tail, address, text);

  // The family texts name console-wide settings; they win over the plain switch word.
  if (text.empty() || (switch_rule && !tail_set)) {
    // A family text replaces the current one only when it is not empty.
    std::string family;
    if (FAMSTR == "X32") family = X32OSCRET2REALVALUE();
    else if (FAMSTR == "X-Air") family = AIROSCRET2REALVALUE();
    if (!family.empty()) text = std::move(family);
  }
  REALSTR = std::move(text);
}

} // namespace cuebench
