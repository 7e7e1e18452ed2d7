// The UDP socket component: one socket, one console peer, synchronous dispatch.
//
// Peer rule: after a connect to an address, only datagrams from that address and
// port are taken; after a search (a connect in search mode, normally to the
// broadcast address), the first sender that answers from the searched port becomes
// the peer. Everything else is dropped before anyone sees it.
//
// Load rule: empty datagrams are dropped, and the queue keeps the newest
// RECEIVE_QUEUE_LIMIT datagrams; older ones are dropped and counted, so a flood can
// never hold the program for hours of stale replies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class QUdpSocket;

namespace cuebench {

// The largest payload of one UDP datagram over IPv4.
inline constexpr size_t MAX_DATAGRAM_BYTES = 65507;
// Datagrams the component keeps waiting for the decoder.
inline constexpr size_t RECEIVE_QUEUE_LIMIT = 1024;
// Dispatches that may run inside one another (a command started while the decoder
// pumps events); deeper ones leave their datagrams for the next dispatch.
inline constexpr int32_t MAX_DISPATCH_DEPTH = 4;

class TLUdp {
public:
  TLUdp();
  ~TLUdp();
  TLUdp(const TLUdp&) = delete;
  TLUdp& operator=(const TLUdp&) = delete;

  void set_timeout(int32_t ms) { timeout_ms_ = ms < 0 ? 0 : ms; }
  int32_t timeout() const { return timeout_ms_; }
  // Test seam: a smaller queue, so that a test can overflow it with few datagrams.
  void set_queue_limit(size_t n) { queue_limit_ = n == 0 ? 1 : n; }
  size_t queue_limit() const { return queue_limit_; }

  // Sets the destination; binds an ephemeral local port when not yet bound. In search
  // mode the destination may be a broadcast address and the first answer picks the peer.
  bool Connect(const std::string& host, uint16_t port, bool search = false);
  void Disconnect();
  bool connected() const;

  // Sends one datagram with exactly these bytes to the peer; false when it could not.
  // After a failed send the socket is opened afresh (a Qt socket with an error closes
  // itself at its next wait); when that fails too, the link is lost (OnLinkLost).
  bool SendMessage(const std::string& bytes);

  // Takes what has arrived (waiting up to the time-out when nothing is pending) and,
  // when anything was taken, fires OnReceive synchronously.
  void CallAction();
  // Fires OnReceive for what has arrived already; never waits.
  void dispatch_arrived();
  // After a query: dispatches what arrives until answered() holds or the time-out
  // has passed since the call.
  void await_reply(const std::function<bool()>& answered);

  // Inside OnReceive: the next datagram; returns its length, 0 when none is left.
  int32_t GetMessage(std::string& out);
  // Whether the datagram GetMessage returned last arrived after the last send, so it
  // may be the answer to it; one that was waiting before the send never is.
  bool message_after_send() const { return message_seq_ > sent_seq_; }
  // Where the last send fell among the arrivals; a command run inside a receive event
  // moves it with its own sends, so the interrupted event puts it back.
  int64_t& send_mark() { return sent_seq_; }
  // Datagrams waiting in the queue.
  size_t waiting() const { return queue_.size(); }
  // Datagrams dropped as the oldest of a full queue since the last call; the count
  // is reset by the call.
  int64_t take_dropped_old();

  // Address of the peer (after a search: the console that answered).
  std::string PeerAddress() const;
  // Local port the socket is bound to (0 when closed).
  uint16_t local_port() const;
  // Datagrams dropped since the component was made because they came from someone
  // other than the peer; the decoder never sees them.
  int64_t dropped_from_strangers() const { return dropped_from_strangers_; }

  std::function<void()> OnReceive;
  std::function<void(const std::string&)> OnError;
  // The socket is gone and could not be opened again: nothing is sent or received
  // until the next connect.
  std::function<void()> OnLinkLost;
  // Called from the event loop when a datagram arrives, so an idle hook can run.
  std::function<void()> OnDatagramReady;
  // Test seam: when set and it returns false, binding a socket fails as though the
  // system refused it.
  std::function<bool()> may_bind;

private:
  struct Arrived {
    std::string bytes;
    int64_t seq;
  };
  // Moves readable datagrams from the accepted peer into the queue; true if any.
  bool drain();
  // Waits up to ms for a datagram from the peer; true when one was queued.
  bool wait_for_datagram(int64_t ms);
  // Fires OnReceive once for what is queued, unless dispatches run too deep.
  void dispatch();
  bool open_socket(uint16_t local_port);
  // Opens the socket afresh on the same local port (or any port); on failure the
  // link is lost. True when the socket is bound again.
  bool renew();
  void report(const std::string& message);

  std::unique_ptr<QUdpSocket> socket_;
  std::deque<Arrived> queue_;
  std::string peer_host_;
  uint16_t peer_port_ = 0;
  uint16_t bound_port_ = 0;
  bool searching_ = false;
  int32_t timeout_ms_ = 100;
  size_t queue_limit_ = RECEIVE_QUEUE_LIMIT;
  int32_t depth_ = 0;
  int64_t next_seq_ = 0;    // sequence number of the next datagram queued
  int64_t sent_seq_ = -1;   // the last sequence number queued before the last send
  int64_t message_seq_ = -1;
  int64_t dropped_from_strangers_ = 0;
  int64_t dropped_old_ = 0;
};

} // namespace cuebench
