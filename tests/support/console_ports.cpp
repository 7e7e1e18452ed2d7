#include "support/console_ports.h"

#include <QByteArray>
#include <QDir>
#include <QHostAddress>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace cuebench::test {

ConsolePortListener::ConsolePortListener(uint16_t port) {
  // One lock for all the fixed ports: a test may look on several of them in turn.
  const QByteArray lock_path = (QDir::tempPath() + "/cuebench-console-ports.lock").toLocal8Bit();
  lock_fd_ = ::open(lock_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (lock_fd_ < 0 || ::flock(lock_fd_, LOCK_EX) != 0) {
    error_ = "cannot take the lock " + lock_path.toStdString();
    return;
  }
  // Not shared: a second listener on the port must fail here, not steal datagrams.
  // A run that takes no lock may still hold the port for a moment.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!socket_.bind(QHostAddress::LocalHost, port, QAbstractSocket::DontShareAddress)) {
    if (std::chrono::steady_clock::now() > give_up) {
      error_ = "port " + std::to_string(port) + " is in use here: " + socket_.errorString().toStdString();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

ConsolePortListener::~ConsolePortListener() {
  socket_.close();
  if (lock_fd_ >= 0) ::close(lock_fd_); // releases the lock
}

std::optional<OscPacket> ConsolePortListener::next(int timeout_ms) {
  if (!bound()) return std::nullopt;
  if (!socket_.hasPendingDatagrams() && !socket_.waitForReadyRead(timeout_ms)) return std::nullopt;
  QByteArray data(static_cast<int>(socket_.pendingDatagramSize()), '\0');
  socket_.readDatagram(data.data(), data.size());
  OscPacket packet;
  if (!parse_osc(data.toStdString(), packet)) return std::nullopt;
  return packet;
}

} // namespace cuebench::test
