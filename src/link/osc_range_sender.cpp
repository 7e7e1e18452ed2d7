#include "link/osc_range_sender.h"

#include <cstdint>
#include <string_view>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_sender.h"
#include "link/osc_text_line.h"
#include "link/osctxrx.h"

namespace cuebench {

namespace {

// An FX parameter line ("/fx/N/par...") whose replies are shown as text needs the
// slot's type; the slot is the one digit after "/fx/".
bool is_fx_parameter_line(std::string_view line) {
  return line.size() >= 9 && line.substr(0, 4) == "/fx/" && line.substr(6, 3) == "par";
}

int32_t slot_number(char c) { return c >= '1' && c <= '8' ? c - '0' : 0; }

// The placeholder of the line, chosen once: the longest run the line holds.
std::string_view placeholder_of(std::string_view line) {
  if (line.find("###") != std::string_view::npos) return "###";
  if (line.find("##") != std::string_view::npos) return "##";
  return "#";
}

} // namespace

void OSCSENDRANGEMSG(const std::string& line) {
  // Queried once for the line, but announced before every message: each FX reply
  // takes the type in hand, and every reply of a range must be shown with it.
  bool fx_type_known = false;
  int32_t fx_slot = 0, fx_type = -1;
  if (REALVALUES && is_fx_parameter_line(line)) {
    fx_type = GETFXTYPE(std::string(1, line[4])); // -1 when nothing answers: no text is made up
    fx_slot = slot_number(line[4]);
    fx_type_known = true;
  }
  auto send = [&](const std::string& text) {
    if (!STRTOOSC(text)) return;
    if (fx_type_known) set_fx_type_in_hand(fx_slot, fx_type);
    OSCSENDMSG();
  };

  if (line.find('#') == std::string::npos) {
    send(line);
    return;
  }

  const std::string last = GETLASTWORD(line);
  // Only the final word is the range list; the same text earlier in the line (a value
  // equal to the range, as in "/bus/#/mix/on ,i 1 1") stays.
  std::string base = line;
  const size_t cut = base.rfind(" " + last);
  if (cut != std::string::npos) base.erase(cut, last.size() + 1);
  const std::string_view mark = placeholder_of(line);
  const auto width = static_cast<int32_t>(mark.size());

  RANGESETUP(last);
  const StringList items = RANGESL; // a handler run during a send may parse another list
  for (const std::string& item : items) {
    if (!range_span_ok(item)) continue;
    const int64_t first = PARSERANGE(item, 1), end = PARSERANGE(item, 2);
    for (int64_t n = first; n <= end; ++n)
      send(replace_all(base, mark, ADDZEROPREFIX(static_cast<int32_t>(n), width)));
  }
}

} // namespace cuebench
