// Gate, compressor, EQ, EQ band and bus send rows of the strip processor.
#include "model/strip_dynamics.h"

#include <string>
#include <utility>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "model/name_tables.h"
#include "model/store_slot.h"
#include "model/strip_processor.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"
#include "request/request_rows.h"

namespace cuebench {

namespace {

using C = Conversion;
using W = RequestWord;

// Sub-words: value word n cut to `letters` letters. A literal as long as the cut
// matches every word that begins with it, a shorter one only that whole word, ""
// only an absent word.
constexpr WordTest first(uint8_t letters, std::string_view text) { return {W::after1, letters, text}; }
// Reads value word 2 (W::after2) cut to letters, where first reads word 1. The compressor and EQ
// rows pair the two, so one sub-word picks a group of settings and the next picks within it: in
// "dyn pos pre", sub("pos") takes only the whole word "pos" and second(4, "pre") only "pre",
// giving /dyn/pos with the fixed value "off". The bands and sends tables use second alone, because
// their word 1 is the element range, not a setting name.
constexpr WordTest second(uint8_t letters, std::string_view text) { return {W::after2, letters, text}; }

// The gate and compressor choose by the 1st word cut to five letters and take the 2nd.
constexpr WordTest sub(std::string_view text) { return first(5, text); }

// Most gate settings have a five-letter row and a short row, because under the cut rule the
// five-letter literal matches any word starting with it while a shorter literal matches only
// itself. "gate threshold -30" cuts "threshold" to "thres" and takes the thres row, and "gate thr
// -30" matches only the thr row; both take -30 through the linear conversion over -80..0. A word
// such as "thre" matches neither row. List rows name their value list by a key such as "gatet";
// log rows give their bounds, for example 5..4000 for release.
constexpr RequestRow kGate[] = {
    {.word = "gate", .qualifier = {sub("type")}, .value = W::after2, .param = "/gate/filter/type",
     .conversion = C::list, .list = "gatet"},
    {.word = "gate", .qualifier = {sub("typ")}, .value = W::after2, .param = "/gate/filter/type",
     .conversion = C::list, .list = "gatet"},
    {.word = "gate", .qualifier = {sub("thres")}, .value = W::after2, .param = "/gate/thr", .conversion = C::linear,
     .low = -80, .high = 0},
    {.word = "gate", .qualifier = {sub("thr")}, .value = W::after2, .param = "/gate/thr", .conversion = C::linear,
     .low = -80, .high = 0},
    {.word = "gate", .qualifier = {sub("relea")}, .value = W::after2, .param = "/gate/release", .conversion = C::log,
     .low = 5, .high = 4000},
    {.word = "gate", .qualifier = {sub("rel")}, .value = W::after2, .param = "/gate/release", .conversion = C::log,
     .low = 5, .high = 4000},
    {.word = "gate", .qualifier = {sub("range")}, .value = W::after2, .param = "/gate/range", .conversion = C::linear,
     .low = 3, .high = 60},
    // The switch takes the cut sub-word itself.
    {.word = "gate", .qualifier = {sub("on")}, .value = W::none, .fixed = "on", .param = "/gate/on",
     .conversion = C::on_off},
    {.word = "gate", .qualifier = {sub("off")}, .value = W::none, .fixed = "off", .param = "/gate/on",
     .conversion = C::on_off},
    {.word = "gate", .qualifier = {sub("mode")}, .value = W::after2, .param = "/gate/mode", .conversion = C::list,
     .list = "gatem"},
    {.word = "gate", .qualifier = {sub("keyso")}, .value = W::after2, .param = "/gate/keysrc", .conversion = C::list,
     .list = "keyso"},
    {.word = "gate", .qualifier = {sub("key")}, .value = W::after2, .param = "/gate/keysrc", .conversion = C::list,
     .list = "keyso"},
    {.word = "gate", .qualifier = {sub("hold")}, .value = W::after2, .param = "/gate/hold", .conversion = C::log,
     .low = 0.02f, .high = 2000},
    {.word = "gate", .qualifier = {sub("fre")}, .value = W::after2, .param = "/gate/filter/f", .conversion = C::log,
     .low = 20, .high = 20000},
    {.word = "gate", .qualifier = {sub("flt")}, .value = W::after2, .param = "/gate/filter/on",
     .conversion = C::on_off},
    {.word = "gate", .qualifier = {sub("filte")}, .value = W::after2, .param = "/gate/filter/on",
     .conversion = C::on_off},
    {.word = "gate", .qualifier = {sub("f")}, .value = W::after2, .param = "/gate/filter/f", .conversion = C::log,
     .low = 20, .high = 20000},
    {.word = "gate", .qualifier = {sub("attac")}, .value = W::after2, .param = "/gate/attack", .conversion = C::linear,
     .low = 0, .high = 120},
    {.word = "gate", .qualifier = {sub("att")}, .value = W::after2, .param = "/gate/attack", .conversion = C::linear,
     .low = 0, .high = 120},
    // Nothing after the parameter word: the gate itself, switched on by a set.
    {.word = "gate", .qualifier = {sub("")}, .value = W::none, .param = "/gate/on", .conversion = C::on_off},
};

// The compressor's position, mode, envelope and detector are switches named by
// their own words: the 2nd word, cut, gives "off" (0), "on" (1) or, absent, the
// empty word (a set gives 1). Any other 2nd word prepares nothing.
constexpr RequestRow kCompressor[] = {
    {.word = "dyn", .qualifier = {sub("type")}, .value = W::after2, .param = "/dyn/filter/type",
     .conversion = C::list, .list = "gatet"},
    {.word = "dyn", .qualifier = {sub("typ")}, .value = W::after2, .param = "/dyn/filter/type",
     .conversion = C::list, .list = "gatet"},
    {.word = "dyn", .qualifier = {sub("thres")}, .value = W::after2, .param = "/dyn/thr", .conversion = C::linear,
     .low = -60, .high = 0},
    {.word = "dyn", .qualifier = {sub("thr")}, .value = W::after2, .param = "/dyn/thr", .conversion = C::linear,
     .low = -60, .high = 0},
    {.word = "dyn", .qualifier = {sub("relea")}, .value = W::after2, .param = "/dyn/release", .conversion = C::log,
     .low = 5, .high = 4000},
    {.word = "dyn", .qualifier = {sub("rel")}, .value = W::after2, .param = "/dyn/release", .conversion = C::log,
     .low = 5, .high = 4000},
    {.word = "dyn", .qualifier = {sub("ratio")}, .value = W::after2, .param = "/dyn/ratio", .conversion = C::list,
     .list = "dynra"},
    {.word = "dyn", .qualifier = {sub("posit"), second(4, "pre")}, .value = W::none, .fixed = "off",
     .param = "/dyn/pos", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("posit"), second(4, "post")}, .value = W::none, .fixed = "on",
     .param = "/dyn/pos", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("pos"), second(4, "pre")}, .value = W::none, .fixed = "off",
     .param = "/dyn/pos", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("pos"), second(4, "post")}, .value = W::none, .fixed = "on",
     .param = "/dyn/pos", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("on")}, .value = W::none, .fixed = "on", .param = "/dyn/on",
     .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("off")}, .value = W::none, .fixed = "off", .param = "/dyn/on",
     .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("mode"), second(3, "exp")}, .value = W::none, .fixed = "on",
     .param = "/dyn/mode", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("mode"), second(3, "com")}, .value = W::none, .fixed = "off",
     .param = "/dyn/mode", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("mode"), second(3, "")}, .value = W::none, .param = "/dyn/mode",
     .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("mix")}, .value = W::after2, .param = "/dyn/mix", .conversion = C::linear,
     .low = 0, .high = 100},
    {.word = "dyn", .qualifier = {sub("knee")}, .value = W::after2, .param = "/dyn/knee", .conversion = C::linear,
     .low = 0, .high = 5},
    {.word = "dyn", .qualifier = {sub("keyso")}, .value = W::after2, .param = "/dyn/keysrc", .conversion = C::list,
     .list = "keyso"},
    {.word = "dyn", .qualifier = {sub("key")}, .value = W::after2, .param = "/dyn/keysrc", .conversion = C::list,
     .list = "keyso"},
    {.word = "dyn", .qualifier = {sub("hold")}, .value = W::after2, .param = "/dyn/hold", .conversion = C::log,
     .low = 0.02f, .high = 2000},
    {.word = "dyn", .qualifier = {sub("gain")}, .value = W::after2, .param = "/dyn/mgain", .conversion = C::linear,
     .low = 0, .high = 24},
    {.word = "dyn", .qualifier = {sub("fre")}, .value = W::after2, .param = "/dyn/filter/f", .conversion = C::log,
     .low = 20, .high = 20000},
    {.word = "dyn", .qualifier = {sub("flt")}, .value = W::after2, .param = "/dyn/filter/on",
     .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("filte")}, .value = W::after2, .param = "/dyn/filter/on",
     .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("f")}, .value = W::after2, .param = "/dyn/filter/f", .conversion = C::log,
     .low = 20, .high = 20000},
    {.word = "dyn", .qualifier = {sub("envel"), second(3, "log")}, .value = W::none, .fixed = "on",
     .param = "/dyn/env", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("envel"), second(3, "lin")}, .value = W::none, .fixed = "off",
     .param = "/dyn/env", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("envel"), second(3, "")}, .value = W::none, .param = "/dyn/env",
     .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("env"), second(3, "log")}, .value = W::none, .fixed = "on",
     .param = "/dyn/env", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("env"), second(3, "lin")}, .value = W::none, .fixed = "off",
     .param = "/dyn/env", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("env"), second(3, "")}, .value = W::none, .param = "/dyn/env",
     .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("detec"), second(4, "rms")}, .value = W::none, .fixed = "on",
     .param = "/dyn/det", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("detec"), second(4, "peak")}, .value = W::none, .fixed = "off",
     .param = "/dyn/det", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("detec"), second(4, "")}, .value = W::none, .param = "/dyn/det",
     .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("det"), second(4, "rms")}, .value = W::none, .fixed = "on",
     .param = "/dyn/det", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("det"), second(4, "peak")}, .value = W::none, .fixed = "off",
     .param = "/dyn/det", .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("det"), second(4, "")}, .value = W::none, .param = "/dyn/det",
     .conversion = C::on_off},
    {.word = "dyn", .qualifier = {sub("auto")}, .value = W::after2, .param = "/dyn/auto", .conversion = C::on_off},
    // The attack has no short form.
    {.word = "dyn", .qualifier = {sub("attac")}, .value = W::after2, .param = "/dyn/attack", .conversion = C::linear,
     .low = 0, .high = 120},
    {.word = "dyn", .qualifier = {sub("")}, .value = W::none, .param = "/dyn/on", .conversion = C::on_off},
};

// The EQ chooses by the 1st word cut to four letters; the low cut by the 2nd, also
// cut to four. Their switches take the word as typed.
constexpr RequestRow kEq[] = {
    {.word = "eq", .qualifier = {first(4, "on")}, .value = W::after1, .param = "/eq/on", .conversion = C::on_off},
    {.word = "eq", .qualifier = {first(4, "off")}, .value = W::after1, .param = "/eq/on", .conversion = C::on_off},
    {.word = "eq", .qualifier = {first(4, "")}, .value = W::after1, .param = "/eq/on", .conversion = C::on_off},
    {.word = "eq", .qualifier = {first(4, "mode")}, .value = W::after2, .param = "/eq/mode", .conversion = C::list,
     .list = "eqmod"},
    {.word = "eq", .qualifier = {first(4, "lowc"), second(4, "on")}, .value = W::after2, .param = "/preamp/hpon",
     .conversion = C::on_off},
    {.word = "eq", .qualifier = {first(4, "lowc"), second(4, "off")}, .value = W::after2, .param = "/preamp/hpon",
     .conversion = C::on_off},
    {.word = "eq", .qualifier = {first(4, "lowc"), second(4, "")}, .value = W::after2, .param = "/preamp/hpon",
     .conversion = C::on_off},
    {.word = "eq", .qualifier = {first(4, "lowc"), second(4, "freq")}, .value = W::after3, .param = "/preamp/hpf",
     .conversion = C::log, .low = 20, .high = 400},
    {.word = "eq", .qualifier = {first(4, "lowc"), second(4, "f")}, .value = W::after3, .param = "/preamp/hpf",
     .conversion = C::log, .low = 20, .high = 400},
    {.word = "eq", .qualifier = {first(4, "lcut"), second(4, "on")}, .value = W::after2, .param = "/preamp/hpon",
     .conversion = C::on_off},
    {.word = "eq", .qualifier = {first(4, "lcut"), second(4, "off")}, .value = W::after2, .param = "/preamp/hpon",
     .conversion = C::on_off},
    {.word = "eq", .qualifier = {first(4, "lcut"), second(4, "")}, .value = W::after2, .param = "/preamp/hpon",
     .conversion = C::on_off},
    {.word = "eq", .qualifier = {first(4, "lcut"), second(4, "freq")}, .value = W::after3, .param = "/preamp/hpf",
     .conversion = C::log, .low = 20, .high = 400},
    {.word = "eq", .qualifier = {first(4, "lcut"), second(4, "f")}, .value = W::after3, .param = "/preamp/hpf",
     .conversion = C::log, .low = 20, .high = 400},
};

// Bands and sends: the 1st word is the range, the 2nd cut to four letters chooses,
// the 3rd is the value.
constexpr RequestRow kBands[] = {
    // The type list is the main, mono and matrix one for strips beginning "/m".
    {.word = "peq", .qualifier = {second(4, "type")}, .value = W::after3, .param = "/type", .conversion = C::list,
     .list = "eqtyp"},
    // Position 0 is Q 10, position 1 is Q 0.3.
    {.word = "peq", .qualifier = {second(4, "qual")}, .value = W::after3, .param = "/q", .conversion = C::log,
     .low = 10, .high = 0.3f},
    {.word = "peq", .qualifier = {second(4, "q")}, .value = W::after3, .param = "/q", .conversion = C::log,
     .low = 10, .high = 0.3f},
    {.word = "peq", .qualifier = {second(4, "gain")}, .value = W::after3, .param = "/g", .conversion = C::linear,
     .low = -15, .high = 15},
    {.word = "peq", .qualifier = {second(4, "g")}, .value = W::after3, .param = "/g", .conversion = C::linear,
     .low = -15, .high = 15},
    {.word = "peq", .qualifier = {second(4, "freq")}, .value = W::after3, .param = "/f", .conversion = C::log,
     .low = 20, .high = 20000},
    {.word = "peq", .qualifier = {second(4, "f")}, .value = W::after3, .param = "/f", .conversion = C::log,
     .low = 20, .high = 20000},
};

// In "sends 1-4 pan 20", word 1 is the bus range that walk_elements walks, "pan" picks the row
// through second(4, ...), and word 3 is the value, so each bus gets its own address from
// <prefix>/mix/01/pan to /mix/04/pan. mute and on write the same /on parameter: on uses C::on_off
// and mute uses C::on_off_inverted. fade writes /level through C::level.
constexpr RequestRow kSends[] = {
    {.word = "sends", .qualifier = {second(4, "tap")}, .value = W::after3, .param = "/tap", .conversion = C::list,
     .list = "sends"},
    {.word = "sends", .qualifier = {second(4, "pan")}, .value = W::after3, .param = "/pan", .conversion = C::linear,
     .low = -100, .high = 100},
    {.word = "sends", .qualifier = {second(4, "on")}, .value = W::after3, .param = "/on", .conversion = C::on_off},
    {.word = "sends", .qualifier = {second(4, "mute")}, .value = W::after3, .param = "/on",
     .conversion = C::on_off_inverted},
    {.word = "sends", .qualifier = {second(4, "fade")}, .value = W::after3, .param = "/level",
     .conversion = C::level},
};

// The peq and sends entries add an element path and a digit count, which walk_elements puts
// between the strip prefix and the row's parameter. Band 3 of "peq 3 gain 6" becomes
// <prefix>/eq/3/g, since 0 digits leaves the number bare, while send 3 becomes <prefix>/mix/03/...
// with two digits. Entries that list only a key and rows are handled in strip_dynamics_eq_sends by
// its empty-element branch.
constexpr StripRowTable kTables[] = {
    {"gate", kGate},
    {"dyn", kCompressor},
    {"eq", kEq},
    {"peq", kBands, "/eq/", 0},
    {"sends", kSends, "/mix/", 2},
};

// Keys that read the table of another key.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"compr", "dyn"}, {"comp", "dyn"}, {"param", "peq"}, {"send", "sends"}};

// Maps the key word through kAliases first, so "comp" and "compr" both read kCompressor and "send"
// reads kSends, then looks for the table whose key matches exactly. A partial word such as "dy"
// finds no table.
const StripRowTable* table_of(std::string_view key) {
  // The mapped name is not looked up again among the aliases; each alias maps straight to a table
  // key, so one pass is enough.
  for (const auto& [alias, of] : kAliases)
    if (key == alias) key = of;
  for (const StripRowTable& t : kTables)
    if (t.key == key) return &t;
  // No table: strip_dynamics_eq_sends then returns false.
  return nullptr;
}

// With digits above 0 the number is zero-padded to that width (send 3 with 2 digits gives "03");
// with 0 it is written in plain decimal ("3").
std::string element_text(int64_t e, int32_t digits) {
  return digits > 0 ? ADDZEROPREFIX(static_cast<int32_t>(e), digits) : int_to_str(e);
}

// One message per element of the range, each prepared from a fresh processor frame:
// a step's read of one bus must not carry its value or type letters to the next.
void walk_elements(const StripRowTable& table, const StripWords& w, const RequestWords& words) {
  // When range_span_ok refuses the range word, no element message is made, and CONVOK is still
  // cleared at the end, so nothing at all goes out for the line.
  if (range_span_ok(w.v1)) {
    // The slot is the line's last word, or "0" when that is not a number. It is read once, before
    // the walk, so every element of the range is appended to the same store list. Send requests do
    // not need it.
    const std::string slot = STYPE == "O" ? request_store_slot(w.line) : std::string();
    // The two ends of the range item; for example "2-4" walks elements 2, 3 and 4.
    const int64_t first = PARSERANGE(w.v1, 1), last = PARSERANGE(w.v1, 2);
    for (int64_t e = first; e <= last; ++e) {
      processor_frame();
      // Builds this element's address from the strip prefix, the table element, the element number
      // and the row's parameter, for example <prefix>/eq/2/f. apply_request_row prepares the
      // message for that address and writes a list position through LISTIDX. If no row matches,
      // nothing is prepared for the element.
      if (const RequestRow* row = find_request_row(table.rows, table.key, words))
        apply_request_row(*row, words,
                          w.prefix + std::string(table.element) + element_text(e, table.digits) +
                              std::string(row->param),
                          &LISTIDX);
      if (!CONVOK) continue; // this element was refused; the next starts again
      // Each element's message is sent or stored here, before the next element prepares its own.
      if (STYPE != "O") OSCSENDMSG();
      // An empty address would empty the slot.
      else if (!COMMANDSTR.empty()) STOREIT(slot, COMMANDSTR);
    }
  }
  CONVOK = false; // every element went out here; the dispatcher has nothing left to send
}

} // namespace

// Hands out the static table array; the span stays valid for the whole run because kTables has
// static storage.
std::span<const StripRowTable> strip_dynamics_tables() { return kTables; }

// Returns false only when the key word names no table. True means this code took the line, even
// when no row matched or the range was refused.
bool strip_dynamics_eq_sends(const StripWords& w) {
  const StripRowTable* table = table_of(w.key);
  if (table == nullptr) return false;
  // v1 serves both as the first after-word and as the value, so the W::after1 EQ switch rows read
  // "on" or "off" from it. For the element tables v1 is the range, and their rows take words 2 and
  // 3 instead.
  const RequestWords words{.parameter = w.param, .area = w.area, .after = {w.v1, w.v2, w.v3}, .value = w.v1};
  // Tables without an element prepare one message from the strip prefix and leave CONVOK as the
  // rows set it, so the dispatcher can send or store it. Element tables send each element
  // themselves in walk_elements.
  if (table->element.empty()) apply_request_rows(table->rows, table->key, words, w.prefix, &LISTIDX);
  else walk_elements(*table, w, words);
  return true;
}

} // namespace cuebench
