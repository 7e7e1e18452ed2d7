#include "language/recorder_transport.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "language/commands.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"

namespace cuebench {

namespace {

bool takes(const TransportRow& row, const std::string& next) {
  switch (row.when) {
    case NextWord::any: return true;
    case NextWord::none: return next.empty();
    case NextWord::other: return !next.empty();
    case NextWord::is: return next == row.next;
  }
  return false;
}

void send_int(std::string_view address, int32_t value) {
  COMMANDSTR = std::string(address);
  TYPESTR = "i";
  IVALUE = value;
  OSCSENDMSG();
}

// Reads the recorder's state and sends its toggle. Without a reply nothing goes out:
// the toggle cannot know which way to go.
void toggle_state(const TransportRow& row) {
  COMMANDSTR = std::string(row.address);
  TYPESTR.clear();
  IVALUE = 0;
  if (!send_query()) {
    if (SENDOSC) report_no_reply(std::string(row.address));
    return;
  }
  if (IVALUE < 0 || IVALUE >= static_cast<int32_t>(row.toggle->size())) return; // a state it does not know
  send_int(row.address, (*row.toggle)[static_cast<size_t>(IVALUE)]);
}

void run_transport(std::span<const TransportRow> rows, const std::string& input) {
  const std::string line = replace_all_nocase(input, " player ", " ");
  const std::string action = TRIMSTR(GETWORD(2, line), 4), next = TRIMSTR(GETWORD(3, line), 4);
  for (const TransportRow& row : rows) {
    if (row.action != action || !takes(row, next)) continue;
    if (row.toggle) {
      toggle_state(row);
    } else if (row.query) {
      COMMANDSTR = std::string(row.address);
      TYPESTR.clear();
      OSCSENDMSG();
    } else {
      send_int(row.address, row.value);
    }
    return;
  }
}

// Sends a delay time of the tap window, as the 0..1 position of its 0..3000 ms.
void send_delay(const std::string& slot, float value) {
  COMMANDSTR = "/fx/" + slot + "/par/" + TAPPARNO;
  TYPESTR = "f";
  FVALUE = std::clamp(value, 0.0f, 1.0f);
  OSCSENDMSG();
}

} // namespace

void USBCMD(const std::string& line) { run_transport(USB_TRANSPORT, line); }

void XLIVECMD(const std::string& line) { run_transport(XLIVE_TRANSPORT, line); }

void TAPTEMPOCMD(const std::string& slot, const std::string& value) {
  CURTIME = Now();
  const double span = std::fabs(CURTIME - STARTTIME) * MSECS_PER_DAY;
  if (span > TAP_WINDOW_MS || !value.empty()) {
    const int32_t type = GETFXTYPE(slot);
    if (type < 0) {
      // No type, no rule: no window starts, so the next tap asks again.
      if (SENDOSC) report_no_reply("/fx/" + slot + "/type");
      return;
    }
    TAPMIN = type == RHYTHM_DELAY_TYPE ? 3 : 2;
    TAPPARNO = type == STEREO_DELAY_TYPE ? "02" : "01";
    if (value.empty()) {
      TAPCOUNT = 1;
      STARTTIME = CURTIME;
      return;
    }
    float tempo = 0.0f;
    if (!try_str_to_float(value, tempo) || !(tempo > 0.0f)) return; // no tempo, and never a division by 0
    send_delay(slot, 20.0f / tempo);
    return;
  }
  if (TAPCOUNT < INT32_MAX) ++TAPCOUNT;
  if (TAPCOUNT < TAPMIN || TAPCOUNT < 2) return;
  const double mean = span / static_cast<double>(TAPCOUNT - 1);
  send_delay(slot, static_cast<float>(mean / TAP_DELAY_RANGE_MS));
}

} // namespace cuebench
