// Fuzzes the range sender with raw lines, as custom buttons, the chat and the Testing
// page hold them: sending off, no OSC delay and no link component, so nothing can
// reach a socket. Whatever the line, it never fails, reports only error lines, and
// no FX type is made up (nothing ever answers the type query).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_range_sender.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"

namespace {

using namespace cuebench;

void check(bool ok) {
  if (!ok) std::abort();
}

// A button's line is short; a longer one only repeats the same work.
constexpr size_t MAX_LINE = 256;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > MAX_LINE) return 0;
  const std::string line(reinterpret_cast<const char*>(data), size);
  for (const bool real_values : {false, true}) {
    reset_shared_state();
    apply_window_settings(WindowSettings{});
    delete LUDP;
    LUDP = nullptr;
    SENDOSC = false;
    DTIME = 0;
    FAMSTR = "X32";
    REALVALUES = real_values;
    OSCSENDRANGEMSG(line);
    check(FXTYPEIDX == -1);
    for (const std::string& message : MESSAGESSL) check(message.starts_with("Error: "));
  }
  return 0;
}
