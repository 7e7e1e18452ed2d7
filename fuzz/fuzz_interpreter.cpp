// Fuzzes the command interpreter with raw tidbit lines, sending switched off and no
// link component at all, so nothing can reach a socket. Waits only move a fake clock,
// and each run of a line gets a budget of fake time: a fade or a wave of any length
// ends when it is spent, so no input can stall the fuzzer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine.h"
#include "language/batch_update.h"
#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"

namespace {

using namespace cuebench;

// Verbs that write files named by the line, and lines that run a tidbit file named by
// it (any file, whose lines could write files); a fuzzer must not do either.
bool writes_files(const std::string& line) {
  const std::string s = STRIPWCMDSTR(rewrite_informal_verbs(line));
  const std::string verb = TRIMSTR(GETWORD(1, s), 5);
  if (verb == "launc") return TRIMSTR(GETWORD(2, s), 3) == "tid";
  if (verb == "updat") return TRIMSTR(GETWORD(2, update_line(s)), 1) == "t";
  // A recall writes a file in its tidbit and snippet modes only.
  if (verb == "recal") {
    const std::string mode = TRIMSTR(GETWORD(3, s), 1);
    return mode == "t" || mode == "s";
  }
  return verb == "strip" || verb == "expor";
}

// Slot 1 holds lines of each kind that recall and reset read, slot 2 a name and a
// query that got no answer, so those commands have something to work on.
void fill_slots() {
  *store_list(1) = {"/ch/03/mix/fader ,f 0.5000", "/headamp/002/gain ,f 0.4000", "/headamp/02/gain ,f 0.4000",
                    "/ch/07/mix/01/level ,f 0.7500", "/bus/01/mix/fader ,f 0.2500"};
  *store_list(2) = {"/ch/01/config/name ,s Vocal", "/ch/01/mix/on , ", "/ch/01/config/icon ,i 5"};
}

// Fake time one run of a line may wait; a five-second fade still ends on its own.
constexpr int64_t TIME_BUDGET_MS = 6000;
int64_t fake_ms = 0;

struct TimeBudgetSpent {};

void install_fake_clock() {
  set_clock([] { return 45000.25 + static_cast<double>(fake_ms) / MSECS_PER_DAY; });
  set_sleeper([](int64_t ms) {
    fake_ms += ms;
    if (fake_ms > TIME_BUDGET_MS) throw TimeBudgetSpent{};
  });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  if (writes_files(line)) return 0;
  for (const char* family : {"X32", "X-Air", "Wing"}) {
    reset_shared_state();
    apply_window_settings(WindowSettings{});
    install_fake_clock(); // after the reset, which puts the real clock and delay back
    delete LUDP;
    LUDP = nullptr;
    SENDOSC = false;
    FAMSTR = family;
    fake_ms = 0;
    fill_slots();
    try {
      RUNTIDBITCMD(line);
    } catch (const EConvertError&) {
      // the run time's conversion error ends the line; the window reports it
    } catch (const TimeBudgetSpent&) {
      // a timed command that would have run on
    }
  }
  return 0;
}
