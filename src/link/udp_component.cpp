#include "link/udp_component.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include "link/scoped_value.h"

namespace cuebench {

namespace {

QHostAddress resolve(const std::string& host) {
  QHostAddress addr;
  if (addr.setAddress(QString::fromStdString(host))) return addr;
  const QHostInfo info = QHostInfo::fromName(QString::fromStdString(host));
  for (const QHostAddress& a : info.addresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol) return a;
  return {};
}

// IPv4 addresses compare as plain IPv4 even when the socket reports them mapped.
bool same_host(const QHostAddress& a, const QHostAddress& b) {
  bool ok_a = false, ok_b = false;
  const quint32 va = a.toIPv4Address(&ok_a);
  const quint32 vb = b.toIPv4Address(&ok_b);
  if (ok_a && ok_b) return va == vb;
  return a.isEqual(b, QHostAddress::TolerantConversion);
}

// One drain reads at most this many datagrams, so a sender that never stops cannot
// hold it; the rest waits in the socket for the next one.
constexpr int MAX_READS_PER_DRAIN = 8 * static_cast<int>(RECEIVE_QUEUE_LIMIT);

} // namespace

TLUdp::TLUdp() = default;
TLUdp::~TLUdp() = default;

bool TLUdp::connected() const { return socket_ && socket_->state() == QAbstractSocket::BoundState; }

uint16_t TLUdp::local_port() const { return connected() ? socket_->localPort() : 0; }

void TLUdp::report(const std::string& message) {
  if (OnError) OnError(message);
}

bool TLUdp::open_socket(uint16_t local_port) {
  socket_ = std::make_unique<QUdpSocket>();
  QObject::connect(socket_.get(), &QUdpSocket::readyRead, [this] {
    if (OnDatagramReady) OnDatagramReady();
  });
  if ((may_bind && !may_bind()) || !socket_->bind(QHostAddress::AnyIPv4, local_port)) {
    socket_.reset();
    return false;
  }
  bound_port_ = socket_->localPort();
  return true;
}

bool TLUdp::Connect(const std::string& host, uint16_t port, bool search) {
  const QHostAddress addr = resolve(host);
  if (addr.isNull()) {
    report("Cannot resolve " + host);
    return false;
  }
  if (!connected()) {
    if (!open_socket(0)) {
      report("Cannot open a UDP socket");
      return false;
    }
  }
  queue_.clear();
  peer_host_ = addr.toString().toStdString();
  peer_port_ = port;
  searching_ = search;
  return true;
}

void TLUdp::Disconnect() {
  if (socket_) {
    socket_->close();
    socket_.reset();
  }
  queue_.clear();
  dropped_old_ = 0;
  searching_ = false;
}

bool TLUdp::renew() {
  // A socket that closed itself reports no port any more: the one it was bound to counts.
  const uint16_t port = bound_port_;
  drain(); // what has arrived already is kept
  socket_.reset();
  // The same port first, so that the console's answers still find us.
  if ((port != 0 && open_socket(port)) || open_socket(0)) return true;
  queue_.clear();
  searching_ = false;
  report("The link to the console was lost");
  if (OnLinkLost) OnLinkLost();
  return false;
}

bool TLUdp::SendMessage(const std::string& bytes) {
  if (!connected() || peer_port_ == 0) return false;
  // What is waiting now arrived before this message, so it cannot answer it.
  drain();
  sent_seq_ = next_seq_ - 1;
  const qint64 sent = socket_->writeDatagram(bytes.data(), static_cast<qint64>(bytes.size()),
                                             QHostAddress(QString::fromStdString(peer_host_)), peer_port_);
  if (sent != static_cast<qint64>(bytes.size())) {
    report(socket_->errorString().toStdString());
    renew();
    return false;
  }
  return true;
}

bool TLUdp::drain() {
  bool any = false;
  for (int reads = 0; socket_ && reads < MAX_READS_PER_DRAIN && socket_->hasPendingDatagrams(); ++reads) {
    const QNetworkDatagram dg = socket_->receiveDatagram();
    if (!dg.isValid()) break;
    const QHostAddress from = dg.senderAddress();
    const auto from_port = static_cast<uint16_t>(dg.senderPort());
    if (searching_) {
      // The first console that answers from the searched port becomes the peer.
      if (from_port != peer_port_) {
        ++dropped_from_strangers_;
        continue;
      }
      bool ok = false;
      const quint32 v4 = from.toIPv4Address(&ok);
      peer_host_ = (ok ? QHostAddress(v4) : from).toString().toStdString();
      searching_ = false;
    } else if (from_port != peer_port_ || !same_host(from, QHostAddress(QString::fromStdString(peer_host_)))) {
      ++dropped_from_strangers_;
      continue;
    }
    const QByteArray data = dg.data();
    // An empty datagram holds no message; it must not end the receive loop.
    if (data.isEmpty()) continue;
    if (queue_.size() >= queue_limit_) {
      queue_.pop_front();
      ++dropped_old_;
    }
    queue_.push_back(Arrived{std::string(data.constData(), static_cast<size_t>(data.size())), next_seq_++});
    any = true;
  }
  return any;
}

bool TLUdp::wait_for_datagram(int64_t ms) {
  QElapsedTimer timer;
  timer.start();
  while (connected()) {
    const qint64 left = ms - timer.elapsed();
    if (left <= 0) return drain();
    if (socket_->waitForReadyRead(static_cast<int>(left))) {
      if (drain()) return true;
      continue; // only strangers or empty datagrams: wait on
    }
    // A socket that met an error closes itself here; it is opened again at once.
    if (!connected() && socket_ && !renew()) return false;
    if (drain()) return true;
  }
  return false;
}

void TLUdp::dispatch() {
  if (queue_.empty() || !OnReceive) return;
  if (depth_ >= MAX_DISPATCH_DEPTH) return;
  const ScopedSet nested(depth_, depth_ + 1);
  OnReceive();
}

void TLUdp::CallAction() {
  if (!connected()) return;
  drain();
  if (queue_.empty() && timeout_ms_ > 0) wait_for_datagram(timeout_ms_);
  dispatch();
}

void TLUdp::dispatch_arrived() {
  if (!connected()) return;
  drain();
  dispatch();
}

void TLUdp::await_reply(const std::function<bool()>& answered) {
  if (!connected()) return;
  QElapsedTimer timer;
  timer.start();
  drain();
  // Too deep to dispatch: the answer waits for the next dispatch.
  if (depth_ >= MAX_DISPATCH_DEPTH) return;
  dispatch();
  while (connected() && !answered()) {
    const qint64 left = timeout_ms_ - timer.elapsed();
    if (left <= 0 || !wait_for_datagram(left)) return;
    dispatch();
  }
}

int32_t TLUdp::GetMessage(std::string& out) {
  if (queue_.empty()) drain();
  if (queue_.empty()) {
    out.clear();
    return 0;
  }
  out = std::move(queue_.front().bytes);
  message_seq_ = queue_.front().seq;
  queue_.pop_front();
  return static_cast<int32_t>(out.size());
}

int64_t TLUdp::take_dropped_old() {
  const int64_t n = dropped_old_;
  dropped_old_ = 0;
  return n;
}

std::string TLUdp::PeerAddress() const { return peer_host_; }

} // namespace cuebench
