/*
 * Runs a UDP peer on loopback that reads OSC datagrams on its own thread and records each one. It
 * answers like a console: identity queries, /node queries, and bare-address queries from stored
 * values, and it stores the arguments of any other packet. Test-side calls share the record and
 * maps with the serving thread under mutex_, and arrived_ wakes waiters whenever a packet or sync
 * mark is read. Readers of the record first call settle(), which sends a one-byte mark from a
 * second socket and waits until serve has counted it. The constructor starts the thread, and the
 * destructor joins it before closing both sockets.
 */
#include "support/fake_console.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace cuebench::test {

namespace {

// Writes v big-endian, as OSC requires: 0x01020304 becomes the bytes 01 02 03 04.
void put_u32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}
// Appends 1 to 4 NULs so the length reaches a multiple of 4 with at least one terminator: "abc"
// gets one NUL, "abcd" gets four.
void put_str(std::string& out, const std::string& s) {
  out += s;
  out.append(4 - s.size() % 4, '\0');
}
// Reads four bytes big-endian from pos; callers check beforehand that pos + 4 fits.
uint32_t get_u32(const std::string& b, size_t pos) {
  uint32_t v = 0;
  for (size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(b[pos + k]);
  return v;
}
// Moves pos to the next multiple of 4 past the NUL: a NUL at 5 gives (5 + 4) & ~3 = 8. Returns
// false when there is no NUL or the padded end lies past the data.
bool get_str(const std::string& b, size_t& pos, std::string& out) {
  const size_t nul = b.find('\0', pos);
  if (nul == std::string::npos) return false;
  out = b.substr(pos, nul - pos);
  pos = (nul + 4) & ~size_t{3};
  return pos <= b.size();
}

} // namespace

// Each builder fills only the member its type letter uses and leaves the others zero or empty.
OscArg arg_i(int32_t v) { return OscArg{'i', v, 0.0f, {}}; }
OscArg arg_f(float v) { return OscArg{'f', 0, v, {}}; }
OscArg arg_s(std::string v) { return OscArg{'s', 0, 0.0f, std::move(v)}; }

// The type tag is written exactly as given, whether or not it matches the args. An arg whose
// letter is not i, f or s adds no bytes.
std::string osc_bytes_raw(const std::string& address, const std::string& types, const std::vector<OscArg>& args) {
  std::string out;
  put_str(out, address);
  put_str(out, "," + types);
  for (const OscArg& a : args) {
    if (a.type == 'i') put_u32(out, static_cast<uint32_t>(a.i));
    else if (a.type == 'f') put_u32(out, std::bit_cast<uint32_t>(a.f));
    else if (a.type == 's') put_str(out, a.s);
  }
  return out;
}

std::string osc_bytes(const std::string& address, const std::vector<OscArg>& args) {
  std::string types;
  for (const OscArg& a : args) types += a.type;
  return osc_bytes_raw(address, types, args);
}

// out is reset and keeps the raw bytes even on failure, so handle can still record a malformed
// packet, with its address when one was read.
bool parse_osc(const std::string& b, OscPacket& out) {
  out = OscPacket{};
  out.bytes = b;
  if (b.size() % 4 != 0) return false;
  size_t pos = 0;
  if (!get_str(b, pos, out.address)) return false;
  // An address with nothing after it is a valid packet without a type tag and without args.
  if (pos >= b.size()) return true;
  std::string tag;
  if (!get_str(b, pos, tag) || tag.empty() || tag[0] != ',') return false;
  out.has_type_tag = true;
  out.types = tag.substr(1);
  for (char t : out.types) {
    OscArg a;
    a.type = t;
    if (t == 'i' || t == 'f') {
      if (pos + 4 > b.size()) return false;
      const uint32_t v = get_u32(b, pos);
      pos += 4;
      if (t == 'i') a.i = static_cast<int32_t>(v);
      else a.f = std::bit_cast<float>(v);
    } else if (t == 's') {
      if (!get_str(b, pos, a.s)) return false;
    } else if (t == 'T' || t == 'F' || t == 'N' || t == 'I') {
    } else {
      return false;
    }
    out.args.push_back(a);
  }
  // Bytes left after the last argument make the packet malformed.
  return pos == b.size();
}

FakeConsole::FakeConsole(Family family, std::string model, std::string firmware)
    : family_(family), model_(std::move(model)), firmware_(std::move(firmware)) {
  if (model_.empty()) model_ = family == Family::X32 ? "X32" : family == Family::XAir ? "XR18" : "Wing";
  if (firmware_.empty()) firmware_ = family == Family::X32 ? "4.06" : family == Family::XAir ? "1.17" : "3.0.5";
  fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (fd_ < 0) throw std::runtime_error("fake console: no socket");
  // Sets go out without waiting for anything, so a burst of them must find room while
  // the serving thread waits for its turn (the system caps the size it grants).
  const int buffer_bytes = 4 << 20;
  ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &buffer_bytes, sizeof buffer_bytes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free ephemeral port, which getsockname then reads back.
  addr.sin_port = 0;
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("fake console: bind");
  socklen_t len = sizeof addr;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // The sync socket has its own ephemeral port, so serve can tell its marks from client packets by
  // source address and port.
  sync_fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in sync{};
  sync.sin_family = AF_INET;
  sync.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (sync_fd_ < 0 || ::bind(sync_fd_, reinterpret_cast<sockaddr*>(&sync), sizeof sync) != 0)
    throw std::runtime_error("fake console: sync socket");
  len = sizeof sync;
  ::getsockname(sync_fd_, reinterpret_cast<sockaddr*>(&sync), &len);
  sync_port_ = ntohs(sync.sin_port);
  // The thread starts last, after fd_ and sync_port_ are set, because serve reads both.
  thread_ = std::thread([this] { serve(); });
}

FakeConsole::~FakeConsole() {
  // serve looks at stop_ at least every 20 ms, the poll time-out, so the join waits about that
  // long plus any reply delay in progress.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  ::close(fd_);
  ::close(sync_fd_);
}

void FakeConsole::serve() {
  char buf[65536];
  while (!stop_) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    sockaddr_in from{};
    socklen_t len = sizeof from;
    const ssize_t n = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n < 0) continue;
    // Sync marks are only counted, never recorded or answered; the notify wakes settle().
    if (from.sin_addr.s_addr == htonl(INADDR_LOOPBACK) && ntohs(from.sin_port) == sync_port_) {
      {
        std::lock_guard lock(mutex_);
        ++syncs_seen_;
      }
      arrived_.notify_all();
      continue;
    }
    handle(std::string(buf, static_cast<size_t>(n)), from);
  }
}

void FakeConsole::reply(const std::string& bytes, const sockaddr_in& to) {
  // A silent console still records and stores; only the answer is dropped. The delay sleeps on the
  // serving thread, so datagrams arriving meanwhile wait in the socket buffer.
  if (silent_) return;
  if (delay_ms_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms_.load()));
  ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

void FakeConsole::handle(const std::string& bytes, const sockaddr_in& from) {
  OscPacket pkt;
  const bool ok = parse_osc(bytes, pkt);
  // A malformed packet is still recorded, under its address or "<malformed>", but it gets no
  // answer and changes no value.
  if (!ok) pkt.address = pkt.address.empty() ? std::string("<malformed>") : pkt.address;
  std::string answer;
  {
    std::lock_guard lock(mutex_);
    // Kept for send_to_client, where port 0 means the sender of the last packet.
    last_client_port_ = ntohs(from.sin_port);
    packets_.push_back(pkt);
    if (ok) {
      const bool query = pkt.args.empty();
      if (family_ == Family::Wing && pkt.address == "/?" && query) {
        answer = osc_bytes("/*", {arg_s("WING,127.0.0.1,PGM," + model_ + ",S123456," + firmware_)});
      } else if (family_ != Family::Wing && pkt.address == "/info" && query) {
        answer = osc_bytes("/info", {arg_s("V2.07"), arg_s("osc-server"), arg_s(model_), arg_s(firmware_)});
      } else if (pkt.address == "/node" && pkt.types == "s") {
        const std::string& path = pkt.args[0].s;
        // Node paths are stored and looked up without a leading "/", so "/ch" and "ch" find the
        // same text.
        auto it = nodes_.find(!path.empty() && path[0] == '/' ? path.substr(1) : path);
        if (it != nodes_.end()) answer = osc_bytes("node", {arg_s(it->second + "\n")});
      } else if (query) {
        auto it = values_.find(pkt.address);
        if (it != values_.end()) answer = osc_bytes(pkt.address, it->second);
      } else {
        // Any packet with args other than the /node form replaces the stored value, even at an
        // identity address. Echo sends back the received bytes unchanged.
        values_[pkt.address] = pkt.args;
        if (echo_) answer = bytes;
      }
    }
  }
  // The reply is sent after the lock is released, so a reply delay never blocks test threads
  // reading the record.
  arrived_.notify_all();
  if (!answer.empty()) reply(answer, from);
}

void FakeConsole::set_node(const std::string& path, std::string text) {
  std::lock_guard lock(mutex_);
  nodes_[!path.empty() && path[0] == '/' ? path.substr(1) : path] = std::move(text);
}

void FakeConsole::set_value(const std::string& address, std::vector<OscArg> args) {
  std::lock_guard lock(mutex_);
  values_[address] = std::move(args);
}

std::vector<OscArg> FakeConsole::value(const std::string& address) const {
  settle();
  std::lock_guard lock(mutex_);
  auto it = values_.find(address);
  return it == values_.end() ? std::vector<OscArg>{} : it->second;
}

void FakeConsole::send_to_client(const std::string& bytes, uint16_t port) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  {
    std::lock_guard lock(mutex_);
    to.sin_port = htons(port ? port : last_client_port_);
  }
  ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

void FakeConsole::settle() const {
  // The console's socket reads in arrival order, so once a mark sent now has been
  // read, so has everything sent to it before.
  std::lock_guard sync_lock(sync_mutex_);
  // Marks count up from 1 for the fixture's whole life, so the wait ends once serve has counted
  // this mark. sync_mutex_ makes concurrent callers send in number order.
  const uint64_t mark = ++syncs_sent_;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  to.sin_port = htons(port_);
  const char byte = 0;
  ::sendto(sync_fd_, &byte, 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  std::unique_lock lock(mutex_);
  // If the mark is not counted within 2 s the call returns anyway, and the record may then lack
  // packets still in flight.
  arrived_.wait_for(lock, std::chrono::milliseconds(2000), [&] { return syncs_seen_ >= mark; });
}

void FakeConsole::send_to_client(const std::vector<std::string>& datagrams, uint16_t port) {
  for (const std::string& d : datagrams) send_to_client(d, port);
}

std::vector<OscPacket> FakeConsole::packets() const {
  settle();
  std::lock_guard lock(mutex_);
  return packets_;
}

std::vector<OscPacket> FakeConsole::writes() const {
  std::vector<OscPacket> out;
  // Filters a settled copy of the record: queries, identity requests and notes have no args and
  // drop out.
  for (const OscPacket& p : packets())
    if (!p.args.empty()) out.push_back(p);
  return out;
}

void FakeConsole::clear() {
  settle(); // nothing sent before the clear may land in the record after it
  std::lock_guard lock(mutex_);
  packets_.clear();
}

void FakeConsole::mark(const std::string& note) {
  settle(); // the note goes after everything sent before it
  OscPacket pkt;
  pkt.address = note;
  {
    std::lock_guard lock(mutex_);
    packets_.push_back(std::move(pkt));
  }
  arrived_.notify_all();
}

// Unlike packets(), this does not settle: it counts what serve has recorded so far, notes from
// mark included, and returns false when the time runs out.
bool FakeConsole::wait_for(size_t n, int timeout_ms) const {
  std::unique_lock lock(mutex_);
  return arrived_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return packets_.size() >= n; });
}

} // namespace cuebench::test
