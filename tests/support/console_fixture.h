// A fixture that points the link at a fake console of one family.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/udp_component.h"
#include "link/osctxrx.h"
#include "support/answer_timeout.h"
#include "support/fake_console.h"

namespace cuebench::test {

class ConsoleFixture {
public:
  explicit ConsoleFixture(FakeConsole::Family family) : console(family) {
    DTIME = 0;
    // Loaded machines (sanitizers, parallel tests) need the margin.
    LUDP->set_timeout(ANSWER_TIMEOUT_MS);
    LUDP->Connect("127.0.0.1", console.port());
    FAMSTR = family == FakeConsole::Family::X32 ? "X32" : family == FakeConsole::Family::XAir ? "X-Air" : "Wing";
    MIXERSTR = family == FakeConsole::Family::X32 ? "X32" : family == FakeConsole::Family::XAir ? "XR18" : "Wing";
  }
  // Packets that carry values, as "address ,types value..." texts.
  std::vector<std::string> written() const {
    std::vector<std::string> out;
    for (const OscPacket& p : console.writes()) out.push_back(describe(p));
    return out;
  }
  std::vector<std::string> all() const {
    std::vector<std::string> out;
    for (const OscPacket& p : console.packets()) out.push_back(describe(p));
    return out;
  }
  static std::string describe(const OscPacket& p);

  FakeConsole console;
};

// One command line, the packets it sends and the message list it leaves.
struct LineCase {
  std::string line;
  std::vector<std::string> wire;
  StringList messages = {};
};

// Which packets a case checks: those that carry values, or every packet, queries included.
enum class Packets { written, all };

// Runs each line from a cleared console and message list and checks what it left.
void run_line_cases(ConsoleFixture& f, const std::vector<LineCase>& cases, Packets packets = Packets::written);

// One line that reads the integer at address, which holds before, and sends sent there.
struct StepCase {
  std::string line;
  std::string address;
  int32_t before;
  int32_t sent;
};

// Runs each line from a cleared console and message list, with TMIN..TMAX holding a
// range that an earlier request might have left (2..3), so a step that does not set
// its own range shows; checks that it sends "address ,i sent" alone and reports nothing.
void run_step_cases(ConsoleFixture& f, const std::vector<StepCase>& cases);

} // namespace cuebench::test
