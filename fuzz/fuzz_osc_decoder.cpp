// Fuzzes the receive decoder with raw datagrams, as anyone on the network could send
// them. Each input is decoded as the expected reply under every family and display
// setting, twice in one receive event, and the status must tell what the decoder did.
// No socket is opened and nothing is sent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine.h"
#include "link/appvars.h"
#include "link/osc_codec.h"
#include "link/osc_receive.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"

namespace {

using namespace cuebench;

// Shows nothing, but lets the decoder build every log format.
class NullView : public ReceiveView {
public:
  void set_reply_labels(const std::string&, const std::string&, const std::string&) override {}
  void add_log_line(const std::string&) override {}
  int record_format() const override { return format; }
  void add_chat_line(const std::string&) override {}
  void pump_events() override {}
  int format = 0;
};

struct Setup {
  const char* family;
  bool real_values;
  bool suspend_multi;
  int format;
  bool chat;
};

constexpr Setup kSetups[] = {
    {"X-Air", false, false, 0, false}, {"X-Air", true, false, 1, true}, {"X32", true, false, 2, false},
    {"Wing", false, false, 0, false},  {"Wing", false, true, 1, false},
};

void check(bool ok) {
  if (!ok) std::abort();
}

// The number of arguments the decoder keeps values of.
size_t value_letters(std::string_view types) {
  size_t n = 0;
  for (char c : types) n += c == 'i' || c == 'f' || c == 's';
  return n;
}

// The address as the decoder reads it, so that the values are decoded too.
std::string address_of(std::string_view datagram) {
  std::string address(datagram.substr(0, datagram.find('\0')));
  return address == "node" ? "/node" : address;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view datagram(reinterpret_cast<const char*>(data), size);
  static NullView view;
  for (const Setup& s : kSetups) {
    // The start-up state creates the link's component but opens no socket.
    reset_shared_state();
    apply_window_settings(WindowSettings{});
    set_receive_view(&view);
    FAMSTR = s.family;
    REALVALUES = s.real_values;
    SUSPENDMULTI = s.suspend_multi;
    CHATMODE = s.chat;
    view.format = s.format;
    begin_receive_event();
    EXPECTEDCMD = address_of(datagram);
    const DecodeStatus first = decode_datagram(datagram);
    // Refused for its address, the datagram left nothing in the cleared message.
    const bool dropped = COMMANDSTR.empty();
    check(decode_datagram(datagram) == first);
    check(first >= DecodeStatus::accepted && first <= DecodeStatus::unknown_letter);
    OscDatagram parsed;
    check(parse_datagram(datagram, parsed) == first);
    check(parsed.address.empty() == dropped);
    check(!dropped || first != DecodeStatus::accepted);
    // Accepted means every argument was read.
    if (first == DecodeStatus::accepted) check(parsed.values.size() == value_letters(parsed.types));
  }
  if (LUDP && LUDP->connected()) std::abort();
  return 0;
}
