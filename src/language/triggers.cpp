#include "language/triggers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "language/interpreter.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/scoped_value.h"

namespace cuebench {

TriggerTable trigger_table;

TTriggerRec* trigger_slot(int32_t n) {
  if (n < 1 || n > TRIGGER_SLOTS) return nullptr;
  return &TRIGGERARRAY[static_cast<size_t>(n - 1)];
}

namespace {

constexpr int64_t MS_PER_DAY = 86400000;

// Civil dates as day numbers (proleptic Gregorian), counted from 1970-01-01.
int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t y, m, d;
};

Civil civil_from_days(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// The date-time epoch, 1899-12-30, as a day number.
const int64_t EPOCH_DAY = days_from_civil(1899, 12, 30);

int64_t days_in_month(int64_t y, int64_t m) {
  static constexpr int64_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

bool valid_date(int64_t y, int64_t m, int64_t d) {
  return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= days_in_month(y, m);
}

TDateTime encode(int64_t y, int64_t m, int64_t d, int64_t ms_of_day) {
  return static_cast<double>(days_from_civil(y, m, d) - EPOCH_DAY) + static_cast<double>(ms_of_day) / MSECS_PER_DAY;
}

struct Decoded {
  Civil date;
  int64_t ms_of_day;
};

// Rounded to the millisecond; nothing for values outside the years 1..9999.
std::optional<Decoded> decode(TDateTime value) {
  if (!std::isfinite(value) || std::fabs(value) > 4.0e6) return std::nullopt;
  const auto total = static_cast<int64_t>(std::nearbyint(value * MSECS_PER_DAY));
  int64_t day = total / MS_PER_DAY;
  int64_t ms = total % MS_PER_DAY;
  if (ms < 0) {
    ms += MS_PER_DAY;
    --day;
  }
  const Civil c = civil_from_days(day + EPOCH_DAY);
  if (c.y < 1 || c.y > 9999) return std::nullopt;
  return Decoded{c, ms};
}

// The same day and time months later; a day past the month's end becomes its last day.
std::optional<TDateTime> add_months(TDateTime value, int64_t months) {
  const auto dec = decode(value);
  if (!dec) return std::nullopt;
  const int64_t index = dec->date.y * 12 + (dec->date.m - 1) + months;
  const int64_t y = index / 12, m = index % 12 + 1;
  if (y < 1 || y > 9999) return std::nullopt;
  const int64_t d = std::min(dec->date.d, days_in_month(y, m));
  return encode(y, m, d, dec->ms_of_day);
}

std::vector<std::string> time_fields(std::string_view text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (TIMEDELIM.find(c) != std::string_view::npos) fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

int32_t field_value(const std::vector<std::string>& fields, size_t n) {
  return str_to_int(n <= fields.size() ? std::string_view(fields[n - 1]) : std::string_view{});
}

[[noreturn]] void time_error() { throw EConvertError("Invalid argument to time encode"); }

enum class Repeat { Yearly, Weekly, Again, Once, Monthly, Minute, Hourly, Daily };

struct RepeatWord {
  std::string_view key; // first two letters
  Repeat repeat;
};

// In the order they are tested.
constexpr RepeatWord REPEAT_WORDS[] = {
    {"ye", Repeat::Yearly}, {"we", Repeat::Weekly}, {"re", Repeat::Again},  {"on", Repeat::Once},
    {"mo", Repeat::Monthly}, {"mi", Repeat::Minute}, {"ho", Repeat::Hourly}, {"da", Repeat::Daily},
};

std::optional<Repeat> repeat_of(const std::string& word) {
  const std::string key = TRIMSTR(word, 2);
  for (const RepeatWord& r : REPEAT_WORDS)
    if (r.key == key) return r.repeat;
  return std::nullopt;
}

// The first of next + k * period (k >= 1) that lies after now.
TDateTime next_after(TDateTime next, double period, TDateTime now) {
  double k = std::floor((now - next) / period) + 1.0;
  if (!(k >= 1.0)) k = 1.0;
  TDateTime result = next + k * period;
  while (result <= now) result += period;
  return result;
}

// The first of next + k * months (k >= 1) that lies after now; nothing past the year 9999.
std::optional<TDateTime> next_month_after(TDateTime next, int64_t months, TDateTime now) {
  const auto a = decode(next), b = decode(now);
  int64_t k = 1;
  if (a && b) {
    const int64_t gap = (b->date.y - a->date.y) * 12 + (b->date.m - a->date.m);
    if (gap / months > 1) k = gap / months - 1;
  }
  for (;; ++k) {
    const auto result = add_months(next, k * months);
    if (!result || *result > now) return result;
  }
}

void empty_slot(TTriggerRec& t) {
  t.NEXTTIME = 0.0;
  t.TIDBIT.clear();
  t.KIND = 't';
}

// Moves a slot that is due now on to its next time. A slot overdue by several periods
// fires once and goes to its next time after now, not once per missed period.
void reschedule(TTriggerRec& t, TDateTime t0, TDateTime now) {
  const auto repeat = repeat_of(t.REPEATSTR);
  if (!repeat) {
    t.NEXTTIME = 0.0; // never armed by TRIGGERCHG; kept from firing at every check
    return;
  }
  std::optional<TDateTime> next;
  switch (*repeat) {
  case Repeat::Once: empty_slot(t); return;
  case Repeat::Again:
    try {
      next = t0 + STR2DATETIME(t.INTERVALSTR, 'c');
    } catch (const EConvertError&) {
      next = std::nullopt; // a trigger has no interval to repeat
    }
    break;
  case Repeat::Minute: next = next_after(t.NEXTTIME, 1.0 / 1440.0, now); break;
  case Repeat::Hourly: next = next_after(t.NEXTTIME, 1.0 / 24.0, now); break;
  case Repeat::Daily: next = next_after(t.NEXTTIME, 1.0, now); break;
  case Repeat::Weekly: next = next_after(t.NEXTTIME, 7.0, now); break;
  case Repeat::Monthly: next = next_month_after(t.NEXTTIME, 1, now); break;
  case Repeat::Yearly: next = next_month_after(t.NEXTTIME, 12, now); break;
  }
  t.NEXTTIME = next.value_or(0.0);
}

} // namespace

TDateTime STR2DATETIME(const std::string& text, char kind) {
  const std::vector<std::string> fields = time_fields(text);
  if (kind == 't') {
    const int32_t h = field_value(fields, 1), m = field_value(fields, 2), s = field_value(fields, 3);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) time_error();
    const int64_t ms = (static_cast<int64_t>(h) * 3600 + m * 60 + s) * 1000;
    if (text.find('/') != std::string::npos && text.find('-') != std::string::npos) {
      const int32_t y = field_value(fields, 4), mo = field_value(fields, 5), d = field_value(fields, 6);
      if (!valid_date(y, mo, d)) throw EConvertError("Invalid argument to date encode");
      return encode(y, mo, d, ms);
    }
    return std::floor(Now()) + static_cast<double>(ms) / MSECS_PER_DAY;
  }
  if (kind == 'c') {
    if (fields.size() > 3) time_error();
    int32_t h = 0, m = 0, s = 0;
    if (fields.size() == 3) h = field_value(fields, 1);
    if (fields.size() >= 2) m = field_value(fields, fields.size() - 1);
    s = field_value(fields, fields.size());
    if (h < 0 || m < 0 || m > 59 || s < 0 || s > 59) time_error();
    return static_cast<double>(static_cast<int64_t>(h) * 3600 + m * 60 + s) / 86400.0;
  }
  return 0.0;
}

std::string TIMEDATESTR(TDateTime value, const std::string& mode) {
  const std::string m = lower_str(mode);
  const bool time = m == "time" || m == "both", date = m == "date" || m == "both";
  if (!time && !date) return {};
  const auto dec = decode(value);
  if (!dec) return {};
  const int64_t ms = dec->ms_of_day;
  const std::string time_text = int_to_str(ms / 3600000) + ":" + int_to_str(ms / 60000 % 60) + ":" +
                                int_to_str(ms / 1000 % 60) + ":" + int_to_str(ms % 1000);
  const std::string date_text =
      int_to_str(dec->date.y) + ":" + int_to_str(dec->date.m) + ":" + int_to_str(dec->date.d);
  if (time && date) return time_text + "-" + date_text;
  return time ? time_text : date_text;
}

void TRIGGERCHG(const std::string& line, const std::string& slot, const std::string& op) {
  const TDateTime now = Now();
  // The quoted command keeps its words: a name in it may hold "for" or "to".
  const std::string s = blank_words_outside_quotes(line, {" for ", " to ", " do "});
  const std::string w2 = lower_str(GETWORD(2, s));
  const char k = w2.empty() ? 't' : w2[0];
  const int32_t n = str_to_int(slot);
  if (op != "S" && op != "G") return;
  TTriggerRec* t = trigger_slot(n);
  if (!t) {
    add_message("Slot can only be 1 to " + int_to_str(TRIGGER_SLOTS));
    return;
  }

  if (op == "G") {
    add_message(std::string(t->KIND == 'c' ? "Countdown " : "Trigger ") + slot + " at " +
                TIMEDATESTR(t->NEXTTIME, "both") + " " + t->REPEATSTR + ", do " + t->TIDBIT);
    return;
  }

  const std::string when = GETWORD(4, s);
  if (when.empty()) {
    *t = TTriggerRec{};
    return;
  }
  const std::string repeat = lower_str(GETWORD(5, s));
  if (!repeat_of(repeat)) {
    // Refused rather than armed to fire at every check.
    t->NEXTTIME = 0.0;
    add_message("Repeat can only be once, repeat, minute, hourly, daily, weekly, monthly or yearly");
    return;
  }
  t->KIND = k == 'c' ? 'c' : 't';
  t->REPEATSTR = repeat;
  t->TIDBIT = replace_all(UNQUOTESTR(GETWORD(6, s)), "'", "\"");
  try {
    if (t->KIND == 'c') {
      t->INTERVALSTR = when;
      t->NEXTTIME = now + STR2DATETIME(when, 'c');
    } else {
      t->NEXTTIME = STR2DATETIME(when, 't');
    }
  } catch (const EConvertError&) {
    // The new command must not fire at the slot's old time.
    t->NEXTTIME = 0.0;
    throw;
  }
}

void CHECKTRIGGERS() {
  // A fired command may pump events that run the check again; the inner run would
  // find the same slots due and fire them a second time.
  if (trigger_table.checking) return;
  const ScopedSet checking(trigger_table.checking, true);

  const TDateTime t0 = Now();
  for (int32_t n = 1; n <= TRIGGER_SLOTS; ++n) {
    CNTR = n;
    TTriggerRec& t = *trigger_slot(n);
    const TDateTime now = Now();
    // NEXTTIME 0 is an unarmed slot, e.g. one whose time was refused.
    if (t.TIDBIT.empty() || t.NEXTTIME == 0.0 || t.NEXTTIME > now) continue;
    // Re-armed before it runs, so a command that fails (or sets this slot anew)
    // leaves a consistent slot behind.
    const std::string command = t.TIDBIT;
    reschedule(t, t0, now);
    RUNTIDBITCMD(command);
  }
}

} // namespace cuebench
