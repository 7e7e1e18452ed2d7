#include "model/x32_output_routing.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "link/oscutils.h"
#include "model/name_tables.h"
#include "model/routing_common.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"

namespace cuebench {

namespace {

// The value words as the source and tap rows read them: "main left" reads "l",
// "direct ch 7" reads "dch 7", "mon l" reads "monl".
constexpr LineRewrite OUTPUT_WORDS[] = {
    {" insert", " ins"},     {" left", " l"},        {" main l", " l"},     {" mainl", " l"},
    {" right", " r"},        {" main r", " r"},      {" mainr", " r"},      {" mono", " mc"},
    {" m/c", " mc"},         {" mixbus ", " bus "},  {" matrix ", " mtx "}, {" channel ", " ch "},
    {" chan ", " ch "},      {" fx ", " fx"},        {" effects ", " fx"},  {" direct ", " d"},
    {" dirout ", " d"},      {" monitor l", " monl"}, {" mon l", " monl"}, {" monitor r", " monr"},
    {" mon r", " monr"},     {" talkback", " tb"},   {" in ", " "},
};

enum class OutputParam : uint8_t { tap, speaker, source, model, invert, group, eq, delay, none };

struct OutputParamRow {
  std::string_view word; // word 5 cut to three letters
  OutputParam param;
};

constexpr OutputParamRow OUTPUT_PARAMS[] = {
    {"tap", OutputParam::tap},     {"pos", OutputParam::tap},       {"spk", OutputParam::speaker},
    {"spe", OutputParam::speaker}, {"sou", OutputParam::source},    {"mod", OutputParam::model},
    {"inv", OutputParam::invert},  {"grp", OutputParam::group},     {"gro", OutputParam::group},
    {"eq", OutputParam::eq},       {"del", OutputParam::delay},
};

// An output's source: a fixed word, or a word with a number n (1..count) that gives
// base + n.
struct OutputSourceRow {
  std::string_view word; // word 6 cut to five letters
  int32_t value;
  int32_t count = 0; // 0: the word alone names the source
};

constexpr OutputSourceRow OUTPUT_SOURCES[] = {
    {"off", 0},    {"ins", 0},    {"l", 1},         {"r", 2},         {"mc", 3},
    {"bus", 3, 16}, {"mtx", 19, 6}, {"dch", 25, 32}, {"daux", 57, 8},
    {"dfx1l", 66}, {"dfx1r", 67}, {"dfx2l", 68},    {"dfx2r", 69},    {"dfx3l", 70},
    {"dfx3r", 71}, {"dfx4l", 72}, {"dfx4r", 73},    {"monl", 74},     {"monr", 75},
    {"tb", 76},
};

struct ModelList {
  std::string_view key;
  const NameTable* table;
};

// The model list of each iQ speaker type 1..6.
constexpr ModelList MODEL_LISTS[] = {
    {"iq8", &X32ROUTINGIQ8},   {"iq10", &X32ROUTINGIQ10},   {"iq12", &X32ROUTINGIQ12},
    {"iq15", &X32ROUTINGIQ15}, {"iq15b", &X32ROUTINGIQ15B}, {"iq18b", &X32ROUTINGIQ18B},
};

// The delay time on the wire is its position in 0.3..500 ms.
constexpr float DELAY_MIN_MS = 0.3f;
constexpr float DELAY_MAX_MS = 500.0f;
constexpr double METRES_PER_MS = 0.343;
// Feet per millisecond: a set divides by one constant and a step by the other. Making
// them one would change what existing tidbits send.
constexpr double FEET_PER_MS_SET = 1.126;
constexpr double FEET_PER_MS_STEP = 1.127;

struct OutputWords {
  std::string w6, w7, w8, w9;
  std::string slot;
};

OutputParam output_param(const std::string& word5) {
  const std::string p = word5.empty() ? std::string("sou") : TRIMSTR(word5, 3);
  for (const OutputParamRow& row : OUTPUT_PARAMS)
    if (row.word == p) return row.param;
  return OutputParam::none;
}

// A named value: a set looks the word up, a step walks the whole list. False when
// nothing may go out (the lookup or the empty list reported it).
bool list_value(NameTable table, std::string_view key, const std::string& word) {
  if (is_step_request()) {
    if (table.empty()) {
      refuse_value();
      return false;
    }
    step_within(last_position(table));
  } else if (STYPE == "S") {
    const int32_t v = TEXT2ENUM(key, word);
    if (v < 0) return false;
    IVALUE = v;
  }
  return true;
}

// The source of the source words; nothing (reported) for a word that names no
// source. A number that is not an integer raises the conversion error.
bool source_value(const OutputWords& w) {
  const std::string s = TRIMSTR(w.w6, 5);
  for (const OutputSourceRow& row : OUTPUT_SOURCES) {
    if (row.word != s) continue;
    if (row.count == 0) {
      IVALUE = row.value;
      return true;
    }
    const int32_t n = str_to_int(w.w7);
    // A bus, matrix, channel or aux that does not exist names no source: bus 17
    // would be matrix 1.
    if (n < 1 || n > row.count) break;
    IVALUE = row.value + n;
    return true;
  }
  refuse_value();
  return false;
}

double delay_ms(double x, const std::string& unit_word, double feet_per_ms) {
  const std::string u = TRIMSTR(unit_word, 2);
  if (u == "me" || u == "m") return x / METRES_PER_MS;
  if (u == "ft" || u == "fe") return x / feet_per_ms;
  return x; // "ms", "mi" or no unit word
}

// Times outside the console's range are clamped, so a position never leaves 0..1.
float delay_position(double ms) {
  const double clamped = std::clamp(ms, static_cast<double>(DELAY_MIN_MS), static_cast<double>(DELAY_MAX_MS));
  return LIN2OSC(static_cast<float>(clamped), DELAY_MIN_MS, DELAY_MAX_MS);
}

// Prepares the delay message of one output; false when nothing may go out.
bool delay_message(const std::string& output, const OutputWords& w) {
  const std::string base = output + "/delay";
  COMMANDSTR = base;
  double x = 0.0;
  const bool number = try_str_to_double(w.w6, x);
  if (STYPE == "T") {
    COMMANDSTR = base + "/on";
    step_within(1);
  } else if (STYPE == "S") {
    const std::string v = lower_str(w.w6);
    if (v == "on" || v == "off") {
      COMMANDSTR = base + "/on";
      IVALUE = v == "on" ? 1 : 0;
    } else if (number) {
      COMMANDSTR = base + "/time";
      TYPESTR = "f";
      FVALUE = delay_position(delay_ms(x, w.w7, FEET_PER_MS_SET));
    } else {
      refuse_value();
      return false;
    }
  } else if (STYPE == "I" || STYPE == "D") {
    // Without a number there is nothing to step: the "/delay" node holds no one value.
    if (!number) return false;
    if (!read_current_value(base + "/time")) return false;
    const double current = OSC2LIN(FVALUE, DELAY_MIN_MS, DELAY_MAX_MS);
    const double step = delay_ms(x, w.w7, FEET_PER_MS_STEP);
    TYPESTR = "f";
    FVALUE = delay_position(STYPE == "I" ? current + step : current - step);
  } else if (STYPE != "O") {
    const std::string u = TRIMSTR(w.w6, 3);
    if (u.empty() || u == "on") {
      COMMANDSTR = base + "/on";
    } else if (u == "ms" || u == "mil") {
      COMMANDSTR = base + "/time";
      DELUNIT = "ms";
    } else if (u == "met" || u == "m") {
      COMMANDSTR = base + "/time";
      DELUNIT = "m";
    } else if (u == "ft" || u == "fee") {
      COMMANDSTR = base + "/time";
      DELUNIT = "ft";
    }
  }
  return true;
}

// The model of an iQ speaker depends on its type, which is read first.
bool model_message(const std::string& output, const OutputWords& w) {
  const std::string type = TYPESTR;
  const std::string speaker = output + "/iQ/speaker";
  COMMANDSTR = speaker;
  TYPESTR.clear();
  IVALUE = 0;
  const bool answered = send_query();
  SPKVAL = IVALUE;
  TYPESTR = type;
  COMMANDSTR = output + "/iQ/model";
  IVALUE = 0;
  if (STYPE != "S" && !is_step_request()) return true; // a get or store reads the model as it is
  if (!answered && SENDOSC) {
    report_no_reply(speaker);
    return false;
  }
  // Without a known type there is no model list: the type itself is no model.
  if (SPKVAL < 1 || SPKVAL > static_cast<int32_t>(std::size(MODEL_LISTS))) {
    refuse_value();
    return false;
  }
  const ModelList& list = MODEL_LISTS[SPKVAL - 1];
  return list_value(*list.table, list.key, TRIMSTR(w.w6, 8));
}

// Prepares the message of one output and sends or stores it.
void output_message(OutputParam param, const std::string& output, const OutputWords& w) {
  switch (param) {
    case OutputParam::tap:
      COMMANDSTR = output + "/pos";
      if (!list_value(X32ROUTINGTAP, "routt", TRIMSTR(w.w6, 8))) return;
      break;
    case OutputParam::speaker:
      COMMANDSTR = output + "/iQ/speaker";
      if (!list_value(X32ROUTINGIQSP, "iqspk", w.w6)) return;
      break;
    case OutputParam::eq:
      COMMANDSTR = output + "/iQ/eq";
      if (!list_value(X32ROUTINGIQEQ, "iqeq", w.w6)) return;
      break;
    case OutputParam::source: {
      COMMANDSTR = output + "/src";
      step_within(last_position(X32ROUTING3));
      if (STYPE != "S") break;
      const std::string t = TRIMSTR(w.w8, 4);
      const bool tap = t == "tap" || t == "pos";
      if (!source_value(w)) {
        if (!tap) return;
      } else {
        if (!tap) break;
        send_or_store(w.slot);
      }
      COMMANDSTR = output + "/pos";
      IVALUE = TEXT2ENUM("routt", TRIMSTR(w.w9, 8));
      if (IVALUE < 0) return;
      break;
    }
    case OutputParam::model:
      if (!model_message(output, w)) return;
      break;
    case OutputParam::invert:
      COMMANDSTR = output + "/invert";
      step_within(1);
      if (STYPE == "S") IVALUE = TRIMSTR(w.w6, 3) == "on" ? 1 : 0;
      break;
    case OutputParam::group:
      COMMANDSTR = output + "/iQ/group";
      step_within(2);
      if (STYPE == "S") {
        const std::string g = TRIMSTR(w.w6, 3);
        IVALUE = g == "a" ? 1 : g == "b" ? 2 : 0;
      }
      break;
    case OutputParam::delay:
      if (!delay_message(output, w)) return;
      break;
    case OutputParam::none:
      // The bare output node: it holds no one value to step.
      if (is_step_request()) return;
      COMMANDSTR = output;
      break;
  }
  send_or_store(w.slot);
}

} // namespace

void X32ROUTOUTPROCESS(const std::string& input, const std::string& prefix) {
  const std::string line = apply_rewrites(input, OUTPUT_WORDS);
  OutputWords w;
  w.w6 = GETWORD(6, line);
  w.w7 = GETWORD(7, line);
  w.w8 = GETWORD(8, line);
  w.w9 = GETWORD(9, line);
  w.slot = routing_store_slot(line);
  const OutputParam param = output_param(GETWORD(5, line));
  for_each_routing_index(GETWORD(4, line), [&](int32_t i) {
    processor_frame();
    output_message(param, prefix + ADDZEROPREFIX(i, 2), w);
  });
  CONVOK = false;
}

} // namespace cuebench
