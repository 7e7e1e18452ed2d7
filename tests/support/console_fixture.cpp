/*
 * Turns what the fake console recorded into comparable text and runs tables of command lines
 * through the interpreter against it. Each case clears the console's record and MESSAGESSL, then
 * runs its line with RUNTIDBITCMD. It then compares the packets, written as "address ,types args",
 * and the messages left behind.
 */
#include "support/console_fixture.h"

#include <charconv>

#include "language/interpreter.h"

namespace cuebench::test {

// A packet that ended after its address, such as a note from mark, shows as its address alone.
// Floats go through to_chars, which prints the shortest text that reads back as the same float, so
// 0.5 shows as "0.5".
std::string ConsoleFixture::describe(const OscPacket& p) {
  std::string out = p.address;
  if (!p.has_type_tag) return out;
  out += " ," + p.types;
  for (const OscArg& a : p.args) {
    out += ' ';
    if (a.type == 'i') {
      out += std::to_string(a.i);
    } else if (a.type == 'f') {
      char buf[32];
      auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, a.f);
      (void)ec;
      out.append(buf, ptr);
    } else if (a.type == 's') {
      out += a.s;
    }
  }
  return out;
}

void run_line_cases(ConsoleFixture& f, const std::vector<LineCase>& cases, Packets packets) {
  for (const LineCase& c : cases) {
    // Some lines are many kilobytes long; the start says which one failed.
    SCOPED_TRACE(c.line.size() > 80 ? c.line.substr(0, 80) + "..." : c.line);
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(c.line);
    EXPECT_EQ(packets == Packets::all ? f.all() : f.written(), c.wire);
    EXPECT_EQ(MESSAGESSL, c.messages);
  }
}

void run_step_cases(ConsoleFixture& f, const std::vector<StepCase>& cases) {
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.line + " from " + std::to_string(c.before));
    TMIN = 2;
    TMAX = 3;
    f.console.set_value(c.address, {arg_i(c.before)});
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(c.line);
    EXPECT_EQ(f.written(), std::vector<std::string>{c.address + " ,i " + std::to_string(c.sent)});
    EXPECT_EQ(MESSAGESSL, StringList{});
  }
}

} // namespace cuebench::test
