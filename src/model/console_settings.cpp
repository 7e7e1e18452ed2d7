#include "model/console_settings.h"

#include <optional>
#include <string>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "model/area_processors.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"

namespace cuebench {

namespace {

std::optional<int32_t> value_of(std::span<const SettingValue> values, const std::string& cut) {
  for (const SettingValue& v : values)
    if (v.word == cut) return v.value;
  return std::nullopt;
}

const GlobalSetting* find_setting(std::span<const GlobalSetting> table, const std::string& key) {
  for (const GlobalSetting& s : table)
    for (std::string_view w : s.words)
      if (!w.empty() && w == key) return &s;
  return nullptr;
}

bool passes(std::string_view literal, const std::string& word, int32_t letters) {
  return literal.empty() || literal == TRIMSTR(word, letters);
}

// The bit that words 4 to 6 name; -1 when they name none.
int32_t named_bit(const BitWords& bits, const std::string& line) {
  const std::string w4 = TRIMSTR(GETWORD(4, line), bits.letters4);
  const std::string w5 = GETWORD(5, line), w6 = GETWORD(6, line);
  for (const BitRow& row : bits.rows) {
    bool first = false;
    for (std::string_view w : row.w4) first = first || (!w.empty() && w == w4);
    if (first && passes(row.w5, w5, bits.letters5) && passes(row.w6, w6, bits.letters6)) return row.bit;
  }
  return -1;
}

// The last word as a value, as GETLASTWORD finds it; a "khz" there gives the word
// before it: the stripping removes " hz" but leaves the "khz" of "44.1 khz".
std::string value_word(const std::string& line) {
  std::string before, last = GETWORD(1, line);
  for (int32_t n = 2; n <= 199; ++n) {
    std::string w = GETWORD(n, line);
    if (w.empty()) break;
    before = std::move(last);
    last = std::move(w);
  }
  return same_text(last, "khz") ? before : last;
}

// One bit of a bitmap: a get reads the bitmap and names the bit for the reply text;
// every other request reads it and sends it back with the bit changed.
void bit_switch(const GlobalSetting& s, const std::string& line, const std::string& last) {
  // Each request names its own bit: an earlier request's bit must not stand in.
  BITNUM = named_bit(*s.bits, line);
  if (BITNUM < 0) return;
  COMMANDSTR = std::string(s.address);
  if (is_read_request()) return;
  const int32_t v = value_of(ON_OFF_WORDS, TRIMSTR(last, 2)).value_or(-1);
  const std::optional<int32_t> bitmap = OSCBITMAPCHANGE(COMMANDSTR, BITNUM, v);
  if (!bitmap) {
    CONVOK = false; // no reply: nothing to change the bit of
    return;
  }
  COMMANDSTR = std::string(s.address);
  TYPESTR = "i";
  IVALUE = *bitmap;
}

void global_setting(std::span<const GlobalSetting> table, const std::string& line) {
  const GlobalSetting* s = find_setting(table, TRIMSTR(GETWORD(3, line), 4));
  if (!s) return;
  const std::string last = value_word(line);
  switch (s->kind) {
    case SettingKind::bits:
      bit_switch(*s, line, last);
      return;
    case SettingKind::text:
      if (is_step_request()) return; // a name or a clock text has no next value
      COMMANDSTR = std::string(s->address);
      if (STYPE == "S") {
        TYPESTR = "s";
        SVALUE = GETLASTWORD(line); // as written, "khz" and all
      }
      return;
    case SettingKind::on_off:
    case SettingKind::choice:
      COMMANDSTR = std::string(s->address);
      if (is_step_request()) {
        TMIN = 0;
        TMAX = s->last_value;
      }
      if (STYPE == "S") {
        const std::optional<int32_t> v = value_of(s->values, TRIMSTR(last, s->letters));
        IVALUE = v ? *v : value_of(ON_OFF_WORDS, TRIMSTR(last, 2)).value_or(0);
      }
      return;
  }
}

} // namespace

void X32GLOBALCONFIGPROCESS(const std::string& input) {
  processor_frame();
  const std::string line =
      blank_words_outside_quotes(STRIPCMDSTR(input), {" prefs ", " preferences ", " system ", " over "});
  global_setting(X32_GLOBAL_SETTINGS, line);
}

void AIRGLOBALCONFIGPROCESS(const std::string& input) {
  processor_frame();
  global_setting(AIR_GLOBAL_SETTINGS, STRIPCMDSTR(input));
}

void CONFIGPROCESS(const std::string& input) {
  processor_frame();
  const std::string line = STRIPCMDSTR(input);
  const std::string mode = TRIMSTR(GETWORD(4, line), 4), word = TRIMSTR(GETWORD(5, line), 4);
  if (TRIMSTR(GETWORD(3, line), 4) != "usb" || (mode != "sing" && mode != "fold" && mode != "auto")) return;
  COMMANDSTR = FAMSTR == "X32" ? "/config/tape/autoplay" : "/-prefs/playnext";
  TMIN = 0;
  TMAX = 1;
  if (STYPE == "S") IVALUE = mode == "auto" && (word == "on" || word == "fold") ? 1 : 0;
}

} // namespace cuebench
