// Fuzzes the command interpreter with raw tidbit lines, sending switched off and no
// link component at all, so nothing can reach a socket. Waits are skipped: a line may
// take no longer than its own work.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine.h"
#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"

namespace {

using namespace cuebench;

// Verbs that write files named by the line; a fuzzer must not write anywhere it likes.
bool writes_files(const std::string& line) {
  const std::string verb = TRIMSTR(GETWORD(1, STRIPWCMDSTR(rewrite_informal_verbs(line))), 5);
  return verb == "strip" || verb == "expor" || verb == "recal" || verb == "save";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  if (writes_files(line)) return 0;
  for (const char* family : {"X32", "X-Air", "Wing"}) {
    reset_shared_state();
    apply_window_settings(WindowSettings{});
    set_sleeper([](int64_t) {}); // after the reset, which puts the real delay back
    delete LUDP;
    LUDP = nullptr;
    SENDOSC = false;
    FAMSTR = family;
    try {
      RUNTIDBITCMD(line);
    } catch (const EConvertError&) {
      // the run time's conversion error ends the line; the window reports it
    }
  }
  return 0;
}
