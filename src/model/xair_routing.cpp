#include "model/xair_routing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "model/name_tables.h"
#include "model/routing_common.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"

namespace cuebench {

namespace {

enum class AirTarget : uint8_t { outputs, main_phones, fx_returns, channels, aux };

struct AirTargetRow {
  std::string_view word; // word 3 cut to four letters
  AirTarget target;
  std::string_view address; // the outputs' prefix, or the main or phones source
};

// Tested in order; the first match wins.
constexpr AirTargetRow AIR_TARGETS[] = {
    {"usbs", AirTarget::outputs, "/routing/usb/"},
    {"usb", AirTarget::outputs, "/routing/usb/"},
    {"ultr", AirTarget::outputs, "/routing/p16/"},
    {"phon", AirTarget::main_phones, "/routing/main/02/src"},
    {"p16", AirTarget::outputs, "/routing/p16/"},
    {"main", AirTarget::main_phones, "/routing/main/01/src"},
    {"fxre", AirTarget::fx_returns, ""},
    {"fx", AirTarget::fx_returns, ""},
    {"chan", AirTarget::channels, ""},
    {"auxi", AirTarget::aux, "/routing/aux/"},
    {"aux", AirTarget::aux, "/routing/aux/"},
};

constexpr LineRewrite FILLER_WORDS[] = {{" out ", " "}, {" send ", " "}, {" sends ", " "}};

// The value words of an output's source: "ch 05" reads "ch05", "usb 03" reads "u03".
constexpr LineRewrite SOURCE_WORDS[] = {
    {" ch ", " ch"},   {" chan ", " ch"}, {" channel ", " ch"}, {" left", " l"}, {" right", " r"},
    {" aux ", " aux"}, {" bus ", " bus"}, {" usb ", " u"},      {" usb", " u"},
};

struct UsbPairRow {
  std::string_view word; // word 5 cut to two letters
  int32_t value;         // position in AIRROUTING2
};

constexpr UsbPairRow USB_PAIRS[] = {
    {"1", 2},  {"1/", 2}, {"2", 2},  {"3", 3},  {"3/", 3},  {"4", 3},  {"5", 4},  {"5/", 4},
    {"6", 4},  {"7", 5},  {"7/", 5}, {"8", 5},  {"9", 6},   {"9/", 6}, {"10", 6}, {"11", 7},
    {"12", 7}, {"13", 8}, {"14", 8}, {"15", 9}, {"16", 9},  {"17", 10}, {"18", 10},
};

constexpr int32_t LAST_RETURN_PAIR = 8;    // U1718
constexpr int32_t LAST_CHANNEL_SOURCE = 18; // OFF on an input

bool tap_word(std::string_view w) { return w == "tap" || w == "pos" || w == "posi"; }

// A return's USB pair from the first channel of the pair: (n - 1) / 2 to the nearest,
// halves to even, so 4 gives U0506 as tidbits expect. A word that is no number names
// no pair.
std::optional<int32_t> return_pair(const std::string& word) {
  int32_t n = 0;
  if (!try_str_to_int(word, n)) return std::nullopt;
  const double pair = std::nearbyint((static_cast<double>(n) - 1.0) / 2.0);
  return static_cast<int32_t>(std::clamp(pair, 0.0, static_cast<double>(LAST_RETURN_PAIR)));
}

// A channel's source: "off", or a channel number with any "ch" in the word dropped.
std::optional<int32_t> channel_source(const std::string& word) {
  const std::string w = replace_all(lower_str(word), "ch", "");
  if (w == "off") return LAST_CHANNEL_SOURCE;
  int32_t n = 0;
  if (!try_str_to_int(w, n)) return std::nullopt;
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{n} - 1, 0, LAST_CHANNEL_SOURCE));
}

void main_phones_rule(const std::string& line, std::string_view address, const std::string& slot) {
  COMMANDSTR = std::string(address);
  step_within(last_position(AIRROUTING2));
  if (STYPE == "S") {
    const std::string w = TRIMSTR(GETWORD(4, line), 3);
    if (w == "usb") {
      const std::string pair = TRIMSTR(GETWORD(5, line), 2);
      for (const UsbPairRow& row : USB_PAIRS)
        if (row.word == pair) IVALUE = row.value;
    } else if (w == "mon") {
      IVALUE = 1;
    } // "mai", "lr" and any other word: LR
  }
  send_or_store(slot);
}

// One return message at address with the pair of word 5.
void return_message(const std::string& address, const std::string& line, const std::string& slot) {
  processor_frame();
  COMMANDSTR = address;
  step_within(LAST_RETURN_PAIR);
  if (STYPE == "S") {
    const std::optional<int32_t> pair = return_pair(GETWORD(5, line));
    if (!pair) return refuse_value();
    IVALUE = *pair;
  }
  send_or_store(slot);
}

void channel_message(int32_t ch, const std::string& line, const std::string& slot) {
  processor_frame();
  const std::string kind = TRIMSTR(GETWORD(5, line), 4);
  const std::string strip = "/ch/" + ADDZEROPREFIX(ch, 2);
  if (kind == "usb") COMMANDSTR = strip + "/config/rtnsrc";
  else if (kind == "inpu" || kind == "anal") COMMANDSTR = strip + "/config/insrc";
  else return;
  step_within(LAST_CHANNEL_SOURCE);
  if (STYPE == "S") {
    const std::optional<int32_t> source = channel_source(GETWORD(6, line));
    if (!source) return refuse_value();
    IVALUE = *source;
  }
  send_or_store(slot);
}

} // namespace

void AIRROUTSUBPROCESS(const std::string& input, const std::string& prefix) {
  const std::string line = rewrite_from_word(apply_rewrites(input, FILLER_WORDS), 5, SOURCE_WORDS);
  const std::string slot = routing_store_slot(line);
  const std::string w5 = TRIMSTR(GETWORD(5, line), 4);
  const std::string w6 = GETWORD(6, line), w7 = GETWORD(7, line);
  const bool tap_only = tap_word(w5);
  for_each_routing_index(GETWORD(4, line), [&](int32_t i) {
    const std::string output = prefix + ADDZEROPREFIX(i, 2);
    processor_frame();
    COMMANDSTR = output + (tap_only ? "/pos" : "/src");
    step_within(last_position(tap_only ? AIRROUTINGTAP : AIRROUTING1));
    if (STYPE == "S") {
      if (tap_only) {
        IVALUE = TEXT2ENUM("routt", TRIMSTR(w6, 8));
      } else {
        IVALUE = TEXT2ENUM("rout1", w5);
        if (tap_word(TRIMSTR(w6, 4))) {
          // The source goes first, then the tap of the same output.
          if (IVALUE >= 0) send_or_store(slot);
          COMMANDSTR = output + "/pos";
          IVALUE = TEXT2ENUM("routt", TRIMSTR(w7, 8));
        }
      }
      if (IVALUE < 0) return; // the lookup reported it
    }
    send_or_store(slot);
  });
  CONVOK = false;
}

void AIRROUTINGPROCESS(const std::string& cmd) {
  processor_frame();
  const std::string line = lower_str(apply_rewrites(cmd, FILLER_WORDS));
  const std::string slot = routing_store_slot(line);
  const std::string target = TRIMSTR(GETWORD(3, line), 4);
  const AirTargetRow* row = nullptr;
  for (const AirTargetRow& r : AIR_TARGETS)
    if (r.word == target) {
      row = &r;
      break;
    }
  if (row) {
    switch (row->target) {
      case AirTarget::outputs: AIRROUTSUBPROCESS(line, std::string(row->address)); break;
      case AirTarget::main_phones: main_phones_rule(line, row->address, slot); break;
      case AirTarget::fx_returns:
        for_each_routing_index(GETWORD(4, line), [&](int32_t i) {
          return_message("/rtn/" + int_to_str(i) + "/config/rtnsrc", line, slot);
        });
        break;
      case AirTarget::channels:
        for_each_routing_index(GETWORD(4, line), [&](int32_t i) { channel_message(i, line, slot); });
        break;
      case AirTarget::aux:
        if (TRIMSTR(GETWORD(4, line), 4) == "usb") return_message("/rtn/aux/config/rtnsrc", line, slot);
        else AIRROUTSUBPROCESS(line, std::string(row->address));
        break;
    }
  }
  // Every message went out (or into the slot) here; the dispatcher sends nothing more.
  CONVOK = false;
}

} // namespace cuebench
