// The UDP socket component: one socket, one console peer, synchronous dispatch.
//
// Peer rule: after a connect to an address, only datagrams from that address and
// port are taken; after a search (a connect in search mode, normally to the
// broadcast address), the first sender that answers from the searched port becomes
// the peer. Everything else is dropped before anyone sees it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class QUdpSocket;

namespace cuebench {

class TLUdp {
public:
  TLUdp();
  ~TLUdp();
  TLUdp(const TLUdp&) = delete;
  TLUdp& operator=(const TLUdp&) = delete;

  void set_timeout(int32_t ms) { timeout_ms_ = ms < 0 ? 0 : ms; }
  int32_t timeout() const { return timeout_ms_; }

  // Sets the destination; binds an ephemeral local port when not yet bound. In search
  // mode the destination may be a broadcast address and the first answer picks the peer.
  bool Connect(const std::string& host, uint16_t port, bool search = false);
  void Disconnect();
  bool connected() const;

  // Sends one datagram with exactly these bytes to the peer; false when it could not.
  bool SendMessage(const std::string& bytes);

  // Takes what has arrived (waiting up to the time-out when nothing is pending) and,
  // when anything was taken, fires OnReceive synchronously.
  void CallAction();

  // Inside OnReceive: the next datagram; returns its length, 0 when none is left.
  int32_t GetMessage(std::string& out);

  // Address of the peer (after a search: the console that answered).
  std::string PeerAddress() const;
  uint16_t PeerPort() const { return peer_port_; }
  // Local port the socket is bound to (0 when closed).
  uint16_t local_port() const;
  // Datagrams dropped since the component was made because they came from someone
  // other than the peer; the decoder never sees them.
  int64_t dropped_from_strangers() const { return dropped_from_strangers_; }

  std::function<void()> OnReceive;
  std::function<void(const std::string&)> OnError;
  // Called from the event loop when a datagram arrives, so an idle hook can run.
  std::function<void()> OnDatagramReady;

private:
  // Moves readable datagrams from the accepted peer into the queue; true if any.
  bool drain();
  void report(const std::string& message);

  std::unique_ptr<QUdpSocket> socket_;
  std::deque<std::string> queue_;
  std::string peer_host_;
  uint16_t peer_port_ = 0;
  bool searching_ = false;
  int32_t timeout_ms_ = 100;
  bool in_receive_ = false;
  int64_t dropped_from_strangers_ = 0;
};

} // namespace cuebench
