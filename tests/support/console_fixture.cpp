#include "support/console_fixture.h"

#include <charconv>

namespace cuebench::test {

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

} // namespace cuebench::test
