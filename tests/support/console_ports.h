// A stand-in for a console on one of the consoles' own ports (10023, 10024, 2223): a
// plain loopback socket that answers nothing and shows what arrived there. The ports
// are fixed, so tests that listen on them must not overlap: inside one run they share
// a CTest resource lock (tests/CMakeLists.txt); the file lock taken here keeps them
// apart from the same tests of another build running at the same time.
#pragma once

#include <QUdpSocket>

#include <cstdint>
#include <optional>
#include <string>

#include "support/fake_console.h"

namespace cuebench::test {

class ConsolePortListener {
public:
  explicit ConsolePortListener(uint16_t port);
  ~ConsolePortListener();
  ConsolePortListener(const ConsolePortListener&) = delete;
  ConsolePortListener& operator=(const ConsolePortListener&) = delete;

  // Empty when the port is ours; otherwise why it is not.
  const std::string& error() const { return error_; }
  bool bound() const { return error_.empty(); }
  // The next datagram to arrive within timeout_ms, read the way an OSC peer reads it;
  // nothing when none arrives or it is malformed.
  std::optional<OscPacket> next(int timeout_ms = 2000);

private:
  int lock_fd_ = -1;
  QUdpSocket socket_;
  std::string error_;
};

} // namespace cuebench::test
