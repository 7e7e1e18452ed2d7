// A fake console for tests: a real UDP socket on 127.0.0.1 with an ephemeral port,
// served by its own thread. It answers the identity query like an X32, X-Air or
// Wing, remembers the last value sent to each address and answers a bare-address
// query with it, can stay silent or answer late, and records every packet.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sockaddr_in;

namespace cuebench::test {

struct OscArg {
  char type = 0;
  int32_t i = 0;
  float f = 0.0f;
  std::string s;
  bool operator==(const OscArg&) const = default;
};

// A packet as the console read it (decoded by the fake's own reader, not ours).
struct OscPacket {
  std::string bytes;
  std::string address;
  bool has_type_tag = false;
  std::string types; // without the comma
  std::vector<OscArg> args;
};

OscArg arg_i(int32_t v);
OscArg arg_f(float v);
OscArg arg_s(std::string v);
// Builds a datagram: address, type tag of the args' letters, the args.
std::string osc_bytes(const std::string& address, const std::vector<OscArg>& args);
std::string osc_bytes_raw(const std::string& address, const std::string& types, const std::vector<OscArg>& args);

class FakeConsole {
public:
  enum class Family { X32, XAir, Wing };
  explicit FakeConsole(Family family = Family::X32, std::string model = "", std::string firmware = "");
  ~FakeConsole();
  FakeConsole(const FakeConsole&) = delete;
  FakeConsole& operator=(const FakeConsole&) = delete;

  uint16_t port() const { return port_; }
  std::string port_text() const { return std::to_string(port_); }

  void set_silent(bool silent) { silent_ = silent; }
  void set_reply_delay_ms(int ms) { delay_ms_ = ms; }
  // Answers every value it is sent with the same message, as a console does for a
  // client that asked for updates: a sender then never waits out the link's time-out.
  void set_echo(bool echo) { echo_ = echo; }
  // The node text that "/node ,s path" gets back (path with or without its leading
  // "/"), as the X32 answers: a "node" reply holding the text and a line feed. A path
  // without a node text gets no answer.
  void set_node(const std::string& path, std::string text);
  // The value a query of address gets back (value() after what is in flight arrived).
  void set_value(const std::string& address, std::vector<OscArg> args);
  std::vector<OscArg> value(const std::string& address) const;
  // Sends a datagram to whoever sent the last packet (or to port on 127.0.0.1).
  void send_to_client(const std::string& bytes, uint16_t port = 0);

  // Every packet sent to the console before the call: the record first catches up
  // with what is still in flight (a set does not wait for anything, so its packet may
  // not have been read yet).
  std::vector<OscPacket> packets() const;
  // Packets that carry values (no queries, no identity requests).
  std::vector<OscPacket> writes() const;
  // Waits until the console has read every datagram sent to it before the call.
  void settle() const;
  // Sends each datagram to whoever sent the last packet (or to port on 127.0.0.1), in
  // order, from the console's own socket: floods, empty and malformed datagrams.
  void send_to_client(const std::vector<std::string>& datagrams, uint16_t port = 0);
  void clear();
  // Puts a note into the packet record (an address without a type tag), so a test can
  // see where something of its own, such as a wait, happened between the packets.
  void mark(const std::string& note);
  // Waits until at least n packets have arrived or 2 s have passed.
  bool wait_for(size_t n, int timeout_ms = 2000) const;

private:
  void serve();
  void handle(const std::string& bytes, const ::sockaddr_in& from);
  void reply(const std::string& bytes, const ::sockaddr_in& to);

  Family family_;
  std::string model_, firmware_;
  int fd_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> silent_{false};
  std::atomic<bool> echo_{false};
  std::atomic<int> delay_ms_{0};
  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::vector<OscPacket> packets_;
  std::map<std::string, std::vector<OscArg>> values_;
  std::map<std::string, std::string> nodes_;
  uint16_t last_client_port_ = 0;
  // The socket that settle() sends its marks from; they are counted, not recorded.
  int sync_fd_ = -1;
  uint16_t sync_port_ = 0;
  mutable uint64_t syncs_sent_ = 0;
  uint64_t syncs_seen_ = 0;
  mutable std::mutex sync_mutex_;
  std::thread thread_;
};

// Reads a datagram the way an OSC peer would; false when malformed.
bool parse_osc(const std::string& bytes, OscPacket& out);

} // namespace cuebench::test
