#include "fx/fx_slot_request.h"

#include <algorithm>

#include "fx/fx_types.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"

namespace cuebench {

namespace {

std::string_view word_of_alias(std::string_view word) {
  for (const FxWordAlias& a : fx_word_aliases())
    if (a.alias == word) return a.word;
  return word;
}

const FxTwoWord* find_two_word(std::string_view word) {
  for (const FxTwoWord& t : fx_two_words())
    if (t.word == word) return &t;
  return nullptr;
}

template <class Range>
bool holds(const Range& range, std::string_view word) {
  return std::find(range.begin(), range.end(), word) != range.end();
}

// A get, a store and a change only read the parameter: the address is all they need.
void apply_fx_list(const RequestRow& row, const RequestWords& words, const std::string& address) {
  const FxList* list = find_fx_list(row.list);
  if (!list) return;
  COMMANDSTR = address;
  if (is_read_request()) return;
  if (list->set_only && STYPE != "S") {
    // A toggle or step walks the list's own positions.
    int32_t last = 0;
    for (const FxListKey& k : list->keys) last = std::max(last, k.position);
    TMIN = 0;
    TMAX = last;
    return;
  }
  const int32_t position = fx_list_position(*list, words);
  if (position < 0) return refuse_value(); // sending the first entry instead would change the effect
  TYPESTR = "i";
  IVALUE = position;
}

void choose_style(int32_t slot, const std::string& slot_text, const FxRequestLine& line) {
  COMMANDSTR = "/fx/" + slot_text + "/type";
  if (is_step_request()) {
    // A toggle or step walks the slot's own table of types.
    TMIN = 0;
    TMAX = slot > 4 ? static_cast<int32_t>(FXTYPE2.size()) - 1 : FX_CATALOGUE_SIZE - 1;
    return;
  }
  if (STYPE != "S") return;
  const int32_t type = fx_style_type(slot, line.after[0], line.after[1], line.after[2]);
  // An unknown style must not load the first type over the effect in the slot.
  if (type < 0) return refuse_value();
  TYPESTR = "i";
  IVALUE = type;
}

} // namespace

FxRequestLine fx_request_line(std::string_view line) {
  // Type names written with a plus (delay + chamber) read as plain words.
  const std::string words = replace_all(line, " + ", " ");
  FxRequestLine r;
  r.parameter = GETWORD(4, words);
  for (int32_t i = 0; i < 3; ++i) r.after[static_cast<size_t>(i)] = GETWORD(5 + i, words);
  r.value = GETLASTWORD(words);
  return r;
}

std::string fx_parameter_key(std::string_view parameter) {
  const std::string cut = TRIMSTR(parameter, 4);
  if (cut.empty() || !holds(fx_parameter_words(), cut)) return {};
  return std::string(word_of_alias(cut));
}

FxResolved resolve_fx_request(int32_t type, const FxRequestLine& line) {
  FxResolved r;
  const auto maps = fx_request_maps();
  if (type < 0 || type >= static_cast<int32_t>(maps.size())) return r;
  std::string key = fx_parameter_key(line.parameter);
  if (key.empty()) return r;
  RequestWords words{.parameter = line.parameter,
                     .after = {line.after[0], line.after[1], line.after[2]},
                     .value = line.value};
  if (const FxTwoWord* two = find_two_word(key)) {
    // Word 5 names the parameter; the side word is word 6.
    const std::string second = TRIMSTR(line.after[0], 4);
    if (!holds(two->seconds, second)) return r;
    key += ' ';
    key += word_of_alias(second);
  } else if (key == "atte" && TRIMSTR(line.after[0], 3) == "sel") {
    words.after = {line.after[1], line.after[2], {}};
  }
  for (const FxSwitchRow& s : fx_switch_rows()) {
    if (fx_type_in(s.types, type) && s.row.word == key && row_selects(s.row, words)) {
      r.row = &s.row;
      r.words = words;
      return r;
    }
  }
  r.row = find_request_row(maps[static_cast<size_t>(type)], key, words);
  if (r.row) r.words = words;
  return r;
}

void apply_fx_row(const RequestRow& row, const RequestWords& words, const std::string& slot) {
  if (row.conversion == Conversion::band) {
    EQPROCESS(slot, row.side_b ? "b" : "a", std::string(words.word(row.band)), std::string(words.value));
    return;
  }
  if (row.conversion == Conversion::none) return;
  const std::string address = "/fx/" + slot + "/par/" + std::string(row.param);
  const std::string value(row_value(row, words));
  if (row.set_only && STYPE != "S") {
    COMMANDSTR = address;
    return;
  }
  switch (row.conversion) {
    case Conversion::linear: LIN2OSCCHG(row.low, row.high, value, address); break;
    case Conversion::log: LOG2OSCCHG(row.low, row.high, value, address); break;
    case Conversion::on_off: OFFONCHG("o", TRIMSTR(value, 3), address); break;
    case Conversion::on_off_inverted: OFFONCHG("m", TRIMSTR(value, 3), address); break;
    case Conversion::list: apply_fx_list(row, words, address); break;
    case Conversion::direct_linear:
      // Clamped and stepped in real units like any range: an integer step or an
      // unclamped position would put a wrong value on a float parameter.
      if (STYPE == "T") break;
      if (!is_read_request()) str_to_float(value); // a word that is no number is the run time's conversion error
      LIN2OSCCHG(row.low, row.high, value, address);
      break;
    case Conversion::on_from_word:
      COMMANDSTR = address;
      if (STYPE == "S") {
        TYPESTR = "i";
        IVALUE = TRIMSTR(value, 2) == "on" ? 1 : 0;
      } else if (is_step_request()) {
        // A toggle or step flips the switch; the word it would read is the parameter's.
        TMIN = 0;
        TMAX = 1;
      }
      break;
    case Conversion::none:
    case Conversion::level:
    case Conversion::group:
    case Conversion::band: break;
  }
}

const FxList* find_fx_list(std::string_view name) {
  for (const FxList& list : fx_lists())
    if (list.name == name) return &list;
  return nullptr;
}

int32_t fx_list_position(const FxList& list, const RequestWords& words) {
  const std::string_view word = words.word(list.word);
  const std::string compared = list.letters == 0 ? std::string(word) : TRIMSTR(word, list.letters);
  for (const FxListKey& k : list.keys)
    if (k.key == compared) return k.position;
  return -1;
}

int32_t fx_style_type(int32_t slot, std::string_view word5, std::string_view word6, std::string_view word7) {
  const std::string w5 = TRIMSTR(word5, 4), w6 = TRIMSTR(word6, 4), w7 = TRIMSTR(word7, 4);
  for (const FxStyleRow& s : fx_style_rows()) {
    if (s.word5 != w5 || (!s.word6.empty() && s.word6 != w6) || (!s.word7.empty() && s.word7 != w7)) continue;
    return slot > 4 ? s.slots_5_8 : s.slots_1_4;
  }
  return -1;
}

int32_t fx_band_number(std::string_view word) {
  const std::string cut = TRIMSTR(word, 5);
  for (const FxBandWord& b : fx_band_words())
    if (b.word == cut) return b.band;
  return TRIMSTR(word, 4) == "mast" ? 32 : 0;
}

void EQPROCESS(const std::string& slot, const std::string& side, const std::string& band, const std::string& value) {
  int32_t n = fx_band_number(band);
  if (n == 0) return;
  if (side == "b") n += 32;
  // Increase and decrease step the gain in dB like every range; a toggle has nothing to flip.
  LIN2OSCCHG(-15.0f, 15.0f, value, "/fx/" + slot + "/par/" + ADDZEROPREFIX(n, 2));
}

void FXSLOTPROCESS(const std::string& line, const std::string& slot) {
  processor_frame("f");
  const FxRequestLine request = fx_request_line(line);
  int32_t n = 0;
  if (!try_str_to_int(slot, n)) n = 0;
  // Every request asks for the slot's type: the words mean something only for it.
  const int32_t reply = GETFXTYPE(slot);
  set_fx_type_in_hand(n, reply);
  if (fx_parameter_key(request.parameter) == "styl") return choose_style(n, slot, request);
  if (reply < 0) {
    // Without the type, a value scaled for some other effect would be written.
    if (SENDOSC) report_no_reply("/fx/" + slot + "/type");
    return;
  }
  const FxResolved r = resolve_fx_request(fx_catalogue_type(n, reply), request);
  if (r.row) apply_fx_row(*r.row, r.words, slot);
}

} // namespace cuebench
