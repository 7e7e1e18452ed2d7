#include "link/udp_component.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>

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

} // namespace

TLUdp::TLUdp() = default;
TLUdp::~TLUdp() = default;

bool TLUdp::connected() const { return socket_ && socket_->state() == QAbstractSocket::BoundState; }

uint16_t TLUdp::local_port() const { return connected() ? socket_->localPort() : 0; }

void TLUdp::report(const std::string& message) {
  if (OnError) OnError(message);
}

bool TLUdp::Connect(const std::string& host, uint16_t port, bool search) {
  const QHostAddress addr = resolve(host);
  if (addr.isNull()) {
    report("Cannot resolve " + host);
    return false;
  }
  if (!connected()) {
    socket_ = std::make_unique<QUdpSocket>();
    QObject::connect(socket_.get(), &QUdpSocket::readyRead, [this] {
      if (OnDatagramReady) OnDatagramReady();
    });
    if (!socket_->bind(QHostAddress::AnyIPv4, 0)) {
      report(socket_->errorString().toStdString());
      socket_.reset();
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
  searching_ = false;
}

bool TLUdp::SendMessage(const std::string& bytes) {
  if (!connected() || peer_port_ == 0) return false;
  const qint64 sent = socket_->writeDatagram(bytes.data(), static_cast<qint64>(bytes.size()),
                                             QHostAddress(QString::fromStdString(peer_host_)), peer_port_);
  if (sent != static_cast<qint64>(bytes.size())) {
    report(socket_->errorString().toStdString());
    return false;
  }
  return true;
}

bool TLUdp::drain() {
  bool any = false;
  while (socket_ && socket_->hasPendingDatagrams()) {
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
    queue_.emplace_back(data.constData(), static_cast<size_t>(data.size()));
    any = true;
  }
  return any;
}

void TLUdp::CallAction() {
  if (!connected() || in_receive_) return;
  bool any = !queue_.empty() || drain();
  if (!any && timeout_ms_ > 0) {
    QElapsedTimer timer;
    timer.start();
    while (!any) {
      const qint64 left = timeout_ms_ - timer.elapsed();
      if (left <= 0 || !socket_->waitForReadyRead(static_cast<int>(left))) {
        any = drain();
        break;
      }
      any = drain();
    }
  }
  if (!any || !OnReceive) return;
  in_receive_ = true;
  OnReceive();
  in_receive_ = false;
}

int32_t TLUdp::GetMessage(std::string& out) {
  if (queue_.empty()) drain();
  if (queue_.empty()) {
    out.clear();
    return 0;
  }
  out = std::move(queue_.front());
  queue_.pop_front();
  return static_cast<int32_t>(out.size());
}

std::string TLUdp::PeerAddress() const { return peer_host_; }

} // namespace cuebench
