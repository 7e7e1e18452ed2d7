// The Wing forms of the fade and the two-sided fade (node paths without padding, "/fdr"
// and "/lvl" leaves, levels sent in dB), and the Wing's player transport.
#include <string_view>

#include "language/commands.h"
#include "language/fades.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"

namespace cuebench {

namespace {

constexpr LineRewrite WING_FADE_REWRITES[] = {{"  ", " "}, {" lr", " main"}, {" mixbus", " bus"}, {" buses", " bus"}};
constexpr LineRewrite WING_XFADE_REWRITES[] = {
    {"  ", " "}, {" lr", " main"}, {" mixbus", " bus"}, {" buses", " bus"}, {" fade ", " "},
};

// The Wing's bottom; the fader law holds it at its own end.
constexpr float WING_INFINITY_DB = -144.0f;

// Send paths by the keyword of word 4; the first row that fits is taken.
struct WingSendPath {
  std::string_view keyword;  // first four letters of word 4
  std::string_view area;     // empty: any area
  bool upper_buses;          // only for a strip range that starts above 8, which then loses 8
  std::string_view path;
};

constexpr WingSendPath WING_SEND_PATHS[] = {
    {"send", "main", false, "/send/MX"},
    {"send", "bus", true, "/send/MX"},
    {"send", "", false, "/send/"},
    {"mtx", "", false, "/send/MX"},
    {"matr", "", false, "/send/MX"},
    {"main", "", false, "/send/main/"},
};

const WingSendPath* wing_send_path(std::string_view keyword, std::string_view area, int32_t first_strip) {
  for (const WingSendPath& p : WING_SEND_PATHS) {
    if (p.keyword != keyword || (!p.area.empty() && p.area != area)) continue;
    if (p.upper_buses && first_strip <= 8) continue;
    return &p;
  }
  return nullptr;
}

// Player actions: the action word (cut to eight letters) and, for "play", the next word.
struct WingPlayerAction {
  std::string_view action;
  std::string_view next;     // empty: any next word
  std::string_view address;
  std::string_view value;    // empty: the action word itself
};

constexpr WingPlayerAction WING_PLAYER_ACTIONS[] = {
    {"rewi", "", "/play/$action", "rewind"},
    {"rew", "", "/play/$action", "rewind"},
    {"reco", "", "/rec/", ""},
    {"rec", "", "/rec/", ""},
    {"play", "previ", "/play/$action", "previous"},
    {"play", "prev", "/play/$action", "previous"},
    {"play", "next", "/play/$action", "next"},
    {"play", "", "/play/$action", "play"},
    {"ff", "", "/play/$action", "fast"},
    {"fast", "", "/play/$action", "fast"},
};

} // namespace

void WFADECMD(const std::string& input) {
  const std::string line = apply_rewrites(input, WING_FADE_REWRITES);
  const std::string area = TRIMSTR(GETWORD(2, line), 4);
  const std::optional<std::string_view> prefix = wing_area_prefix(area);
  if (area.empty() || !prefix) {
    report_missing_parameters();
    return;
  }
  FadeRange range;
  fade_range(GETWORD(3, line), range.lo, range.hi);
  const std::string word4 = GETWORD(4, line);
  int32_t whole = 0;
  const WingSendPath* send = try_str_to_int(word4, whole) ? nullptr : wing_send_path(TRIMSTR(word4, 4), area, range.lo);
  if (send) {
    fade_range(GETWORD(5, line), range.send_lo, range.send_hi);
    if (send->upper_buses) {
      range.lo -= 8;
      range.hi -= 8;
    }
  }
  const int32_t first = send ? 6 : 4;
  const std::string level_word = GETWORD(NEWFADE ? first : first + 1, line);
  const std::string time_word = GETWORD(NEWFADE ? first + 1 : first, line);
  if (!range_fits(range, WFADE_STRIPS)) return;
  const std::optional<int64_t> steps = fade_steps(time_word);
  if (!steps) return;
  const std::string strip_prefix(*prefix);
  run_fade(WFADE_STRIPS, range, fade_target(level_word, 0.0f), *steps, true, [&](int32_t strip, int32_t to) {
    const std::string node = strip_prefix + int_to_str(strip);
    return send ? node + std::string(send->path) + int_to_str(to) + "/lvl" : node + "/fdr";
  });
}

void WXFADECMD(const std::string& input) {
  const std::string line = apply_rewrites(input, WING_XFADE_REWRITES);
  const std::string area_a = TRIMSTR(GETWORD(2, line), 4);
  const std::string area_b = TRIMSTR(GETWORD(5, line), 4);
  const std::optional<std::string_view> prefix_a = wing_area_prefix(area_a), prefix_b = wing_area_prefix(area_b);
  int32_t index_a = 0, index_b = 0;
  if (!prefix_a || !try_str_to_int(GETWORD(3, line), index_a) || index_a == 0 || !prefix_b ||
      area_b.find('-') != std::string::npos || !try_str_to_int(GETWORD(6, line), index_b) || index_b == 0) {
    report_missing_parameters();
    return;
  }
  if (!range_fits(FadeRange{index_a, index_a}, WFADE_STRIPS) || !range_fits(FadeRange{index_b, index_b}, WFADE_STRIPS))
    return;
  const std::optional<int64_t> steps = fade_steps(GETWORD(8, line));
  if (!steps) return;
  XFadeSide a, b;
  a.address = std::string(*prefix_a) + int_to_str(index_a) + "/fdr";
  b.address = std::string(*prefix_b) + int_to_str(index_b) + "/fdr";
  // Kept as the command always read them: a level A that is no number is 0 dB, B the bottom.
  a.target = xfade_target(GETWORD(4, line), WING_INFINITY_DB, 0.75f);
  b.target = xfade_target(GETWORD(7, line), WING_INFINITY_DB, 0.0f);
  run_xfade(a, b, *steps, true);
}

void WUSBCMD(const std::string& input) {
  const std::string line = replace_all_nocase(input, " player ", " ");
  const std::string action = TRIMSTR(GETWORD(2, line), 8);
  const std::string next = TRIMSTR(GETWORD(3, line), 8);
  COMMANDSTR = "/play/$action";
  TYPESTR = "s";
  SVALUE = action;
  for (const WingPlayerAction& a : WING_PLAYER_ACTIONS) {
    if (a.action != action || (!a.next.empty() && a.next != next)) continue;
    COMMANDSTR = a.address;
    if (!a.value.empty()) SVALUE = a.value;
    break;
  }
  if (!SVALUE.empty()) OSCSENDMSG();
}

} // namespace cuebench
