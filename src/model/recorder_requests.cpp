#include "model/recorder_requests.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "model/area_processors.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"

namespace cuebench {

int32_t usb_mode_value(std::string_view text) {
  if (text.empty()) return 0;
  const auto count = [&](char c) { return std::count(text.begin(), text.end(), c); };
  int32_t mode = 0;
  switch (text[0]) {
    case '8':
      if (count('3') > 0) mode = 3;
      if (count('8') > 1) mode = 4;
      break;
    case '3':
      if (count('3') > 1) mode = 0;
      if (count('8') > 0) mode = 2;
      break;
    case '2': mode = 5; break;
    case '1': mode = 1; break;
    default: break;
  }
  return mode;
}

TimeText recorder_time(std::string_view word, int32_t& ms) {
  int64_t whole = 0;
  if (try_str_to_int64(word, whole)) {
    if (whole < INT32_MIN || whole > INT32_MAX) return TimeText::too_large;
    ms = static_cast<int32_t>(whole);
    return TimeText::ms;
  }
  if (word.find('.') == std::string_view::npos) return TimeText::not_a_time;
  float seconds = 0.0f;
  if (!try_str_to_float(word, seconds)) {
    double d = 0.0;
    return try_str_to_double(word, d) ? TimeText::too_large : TimeText::not_a_time;
  }
  const float scaled = std::nearbyint(seconds * 1000.0f);
  if (!(scaled >= -2147483648.0f && scaled < 2147483648.0f)) return TimeText::too_large;
  ms = static_cast<int32_t>(scaled);
  return TimeText::ms;
}

namespace {

// A value read from the console: only get and store ask for it.
void read_only(std::string_view address) {
  if (is_read_request()) COMMANDSTR = std::string(address);
}

// A setting with a value list. A set whose word is none of the values sends nothing:
// a typo must not stop a recording.
void list_setting(std::string_view address, const RecorderList& list, const std::string& word) {
  COMMANDSTR = std::string(address);
  TMAX = list.last;
  if (STYPE != "S") return; // get and store query, the steps walk the list
  const std::string cut = TRIMSTR(word, list.letters);
  for (const RecorderValue& v : list.values) {
    if (v.word == cut) {
      IVALUE = v.value;
      return;
    }
  }
  refuse_value();
}

void list_setting(const RecorderList& list, const std::string& word) { list_setting(list.address, list, word); }

void usb_mode(const std::string& w4, const std::string& w5) {
  COMMANDSTR = std::string(USB_MODE_ADDRESS);
  TMAX = USB_MODE_LAST;
  if (STYPE == "S") IVALUE = usb_mode_value(w4 + w5);
}

// An action (format, delete, select, save, add marker) goes out only for a set: a
// toggle or a step must never format a card or delete a session.
void action(std::string_view address, int32_t value) {
  if (STYPE != "S") return;
  COMMANDSTR = std::string(address);
  TYPESTR = "i";
  IVALUE = value;
}

// A time in ms. Get, store and toggle read it; a set sends it, a step adds or
// subtracts it; a word that is no time leaves a query.
void time_setting(const std::string& address, const std::string& word) {
  COMMANDSTR = address;
  if (!is_step_request() && STYPE != "S") return;
  if (STYPE == "T") {
    TYPESTR.clear();
    return;
  }
  int32_t ms = 0;
  switch (recorder_time(word, ms)) {
    case TimeText::ms: INTEGER2OSCCHG(ms, address); break;
    case TimeText::not_a_time: TYPESTR.clear(); break;
    case TimeText::too_large: refuse_value(); break;
  }
}

// A session or marker name; a text is never stepped.
void name_setting(const std::string& address, const std::string& value) {
  if (is_step_request()) return;
  COMMANDSTR = address;
  if (STYPE == "S") {
    TYPESTR = "s";
    SVALUE = value;
  }
}

// A get reads the position, a set selects the one word 5 names.
void select_number(std::string_view get_address, std::string_view set_address, const std::string& word,
                   bool strict) {
  if (is_read_request()) {
    COMMANDSTR = std::string(get_address);
  } else if (STYPE == "S") {
    int32_t n = 0;
    if (strict) n = str_to_int(word);
    else if (!try_str_to_int(word, n)) n = 0; // the prepared value stands
    action(set_address, n);
  }
}

bool names_number(const std::string& cut3) { return cut3 == "num" || cut3 == "no" || cut3 == "ind" || cut3 == "#"; }

enum class RecorderKind : uint8_t { read, list, usb_mode, time, action, frame_value };

// The settings whose value is word 4 (word 4 and 5 for a mode).
struct RecorderRow {
  std::array<std::string_view, 2> words; // the setting word cut to four letters
  RecorderKind kind;
  std::string_view address{};
  const RecorderList* list = nullptr;
  int32_t value = 0; // action: the value a set sends
};

constexpr RecorderRow XLIVE_ROWS[] = {
    {{"usb-"}, RecorderKind::usb_mode},
    {{"stat"}, RecorderKind::list, {}, &UREC_STATE},
    {{"sd-r"}, RecorderKind::list, {}, &UREC_TRACKS},
    {{"sd-c"}, RecorderKind::list, {}, &SD_CARD},
    {{"rema"}, RecorderKind::read, "/-stat/urec/rtime"},
    {{"posi", "elap"}, RecorderKind::time, "/-stat/urec/etime"},
    {{"play"}, RecorderKind::list, {}, &UREC_PLAYBACK},
    {{"mode", "inte"}, RecorderKind::usb_mode},
    {{"form"}, RecorderKind::action, "/-action/formatcard", nullptr, 1},
    {{"erro"}, RecorderKind::frame_value, "/-urec/errormessage"},
    {{"batt"}, RecorderKind::read, "/-urec/batterystate"},
    {{"add"}, RecorderKind::action, "/-action/addmarker", nullptr, 1},
};

constexpr RecorderRow USB_ROWS[] = {
    {{"rema"}, RecorderKind::read, "/-stat/tape/rtime"},
    {{"mode", "inte"}, RecorderKind::usb_mode},
    {{"file"}, RecorderKind::read, "/-stat/tape/file"},
    {{"elap"}, RecorderKind::read, "/-stat/tape/etime"},
};

// True when key is a row's word; the row then prepared the message.
bool apply_recorder_rows(std::span<const RecorderRow> rows, const std::string& key, const std::string& w4,
                         const std::string& w5) {
  for (const RecorderRow& row : rows) {
    if (row.words[0] != key && (row.words[1].empty() || row.words[1] != key)) continue;
    switch (row.kind) {
      case RecorderKind::read: read_only(row.address); break;
      case RecorderKind::list: list_setting(*row.list, w4); break;
      case RecorderKind::usb_mode: usb_mode(w4, w5); break;
      case RecorderKind::time: time_setting(std::string(row.address), w4); break;
      case RecorderKind::action: action(row.address, row.value); break;
      case RecorderKind::frame_value: COMMANDSTR = std::string(row.address); break;
    }
    return true;
  }
  return false;
}

struct RecorderWords {
  std::string line, key, w4, w5, w6;
};

RecorderWords recorder_words(const std::string& line) {
  RecorderWords w;
  w.line = line;
  w.key = TRIMSTR(GETWORD(3, line), 4);
  w.w4 = GETWORD(4, line);
  w.w5 = GETWORD(5, line);
  w.w6 = GETWORD(6, line);
  // A name with blanks is given in double quotes.
  if (!w.w6.empty() && w.w6[0] == '"') w.w6 = GETQUOTESTR(1, line);
  return w;
}

void session_setting(const RecorderWords& w) {
  int32_t n = 0;
  if (try_str_to_int(w.w4, n)) {
    if (TRIMSTR(w.w5, 3) == "nam") name_setting("/-urec/session/" + ADDZEROPREFIX(n, 3) + "/name", w.w6);
    return;
  }
  const std::string k = TRIMSTR(w.w4, 3);
  if (k == "spa") list_setting(SESSION_SPAN, w.w5);
  else if (k == "sam" || k == "rat") list_setting(SAMPLE_RATE, TRIMSTR(w.w5, 3) == "rat" ? w.w6 : w.w5);
  else if (k == "off") read_only("/-urec/sessionoffs");
  else if (k == "max") read_only("/-urec/sessionmax");
  else if (k == "len") read_only("/-urec/sessionlen");
  else if (names_number(k)) select_number("/-urec/sessionpos", "/-action/selsession", w.w5, false);
}

void marker_setting(const RecorderWords& w) {
  int32_t n = 0;
  if (try_str_to_int(w.w4, n)) {
    if (TRIMSTR(w.w5, 3) == "tim") time_setting("/-urec/marker/" + ADDZEROPREFIX(n, 3) + "/time", w.w6);
    return;
  }
  const std::string k = TRIMSTR(w.w4, 3);
  if (k == "max") read_only("/-urec/markermax");
  else if (names_number(k)) select_number("/-urec/markerpos", "/-action/selmarker", w.w5, false);
}

void xlive_setting(const RecorderWords& w) {
  const std::string& k = w.key;
  if (apply_recorder_rows(XLIVE_ROWS, k, w.w4, w.w5)) return;
  const std::string k4 = TRIMSTR(w.w4, 3);
  if (k == "sess") {
    session_setting(w);
  } else if (k == "mark") {
    marker_setting(w);
  } else if (k == "sele") {
    if (k4 == "ses") select_number("/-urec/sessionpos", "/-action/selsession", w.w5, true);
    else if (k4 == "mar") select_number("/-urec/markerpos", "/-action/selmarker", w.w5, true);
  } else if (k == "dele") {
    if (STYPE != "S") return;
    if (k4 == "ses") action("/-action/delsession", str_to_int(w.w5));
    else if (k4 == "mar") action("/-action/delmarker", str_to_int(w.w5));
  } else if (k == "sd1" || k == "sd2") {
    const std::string which = TRIMSTR(w.w4, 2);
    if (which == "st") read_only("/-urec/" + k + "state");
    else if (which == "in") read_only("/-urec/" + k + "info");
  } else if (k == "sd") {
    const std::string which = TRIMSTR(w.w4, 2);
    if (which == "re") list_setting(UREC_TRACKS, w.w5);
    else if (which == "ca") list_setting(SD_CARD, w.w5);
  } else if (k == "save") {
    if (STYPE != "S") return;
    int32_t n = 0;
    if (!try_str_to_int(w.w4, n)) n = str_to_int(w.w5);
    action("/-action/savemarker", n);
  } else if (k == "rout" || k == "chan") {
    list_setting(UREC_ROUTE, TRIMSTR(w.w4, 4) == "rout" ? w.w5 : w.w4);
  }
}

void usb_setting(const RecorderWords& w) {
  const std::string& k = w.key;
  if (apply_recorder_rows(USB_ROWS, k, w.w4, w.w5)) return;
  if (k == "auto") {
    list_setting(FAMSTR == "X32" ? "/config/tape/autoplay" : "/-prefs/playnext", AUTOPLAY, w.w4);
  } else if ((k == "righ" || k == "left") && FAMSTR == "X32") {
    float v = 0.0f;
    const std::string& gain = try_str_to_float(w.w4, v) ? w.w4 : w.w5;
    if (STYPE == "S") (void)str_to_float(gain); // a set needs its number
    // The console takes -6..24 dB; outside it the linear map would mirror the value.
    LIN2OSCCHG(-6.0f, 24.0f, gain, k == "righ" ? "/config/tape/gainR" : "/config/tape/gainL");
  }
}

} // namespace

void USBPROCESS(const std::string& input) {
  processor_frame();
  TMIN = 0;
  TMAX = 1;
  usb_setting(recorder_words(blank_words_outside_quotes(STRIPCMDSTR(input), {" in "})));
}

void XLIVEPROCESS(const std::string& input) {
  processor_frame();
  TMIN = 0;
  TMAX = 1;
  xlive_setting(recorder_words(blank_words_outside_quotes(STRIPCMDSTR(input), {" at "})));
}

} // namespace cuebench
