// The receive decoder: every datagram from the console becomes the current message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cuebench {

// What the decoder shows; the main window implements it (the Testing page's labels
// and log, the log format chosen on the Setup page, the chat log).
class ReceiveView {
public:
  virtual ~ReceiveView() = default;
  virtual void set_reply_labels(const std::string& command, const std::string& types, const std::string& values) = 0;
  virtual void add_log_line(const std::string& line) = 0;
  // 0 "Tidbit", 1 "Tilde", 2 "Hex".
  virtual int record_format() const = 0;
  virtual void add_chat_line(const std::string& line) = 0;
  // Lets pending user-interface events run.
  virtual void pump_events() = 0;
  // The socket is gone (UDPCONNECTED is false already): the window shows the link down.
  virtual void show_link_lost() {}
};

// The view in use; nullptr shows nothing. Not owned.
void set_receive_view(ReceiveView* view);
ReceiveView* receive_view();

// The decoder's own values: the view seam, and which kinds of value the receive
// event has stored already (only the first integer, float and string of an event are).
struct ReceiveState {
  ReceiveView* view = nullptr;
  bool first_int = true;
  bool first_float = true;
  bool first_str = true;

  bool operator==(const ReceiveState&) const = default;
};

extern ReceiveState receive_state;

// The reply-text step of the decoder: sets REALSTR from the current message while
// REALVALUES is on. The texts are made above the link, so the engine's reset installs
// the step; without one the decoder shows the raw values.
using ReplyTextStep = void (*)();
void set_reply_text_step(ReplyTextStep step);
ReplyTextStep reply_text_step();

// Receive-event handler: decodes every pending datagram of LUDP.
void LTOSCRECEIVE();
// Error-event handler: logs "Error: " + message.
void LTOSCERROR(const std::string& message);
// Lost-link handler: the socket could not be opened again after an error, so the link
// is down (UDPCONNECTED false) and the view shows it; the error handler has logged why.
void link_lost();

// What the decoder made of a datagram: accepted, or refused with the first fault it
// met. A datagram refused for its address (empty, no address, a bundle, an address
// without its NUL) is dropped whole. A fault after the address ends the reading
// there: the message and the values before the fault still count, so a reply cut
// short still shows what it holds.
enum class DecodeStatus : uint8_t {
  accepted,
  empty,          // no bytes at all
  no_address,     // the first string is empty or does not begin with "/"
  bundle,         // "#bundle": consoles never send one, and its messages are not read
  no_terminator,  // a string (address, type tag or argument) runs to the end without its NUL
  truncated,      // the datagram ends inside an argument, or a blob is longer than the rest
  unknown_letter, // a type letter whose size is unknown: nothing after it can be read
};

std::string_view decode_status_name(DecodeStatus status);

// One datagram as the wire holds it, read field by field, every length checked against
// the end first. The views point into the datagram.
struct OscDatagram {
  struct Value {
    char letter; // 'i', 'f' or 's'
    int32_t i = 0;
    float f = 0.0f;
    std::string_view s;
  };
  DecodeStatus status = DecodeStatus::accepted;
  std::string_view address; // empty when the datagram was refused for its address
  std::string types;        // the type letters without commas; empty with no type tag
  size_t args_at = 0;       // where the arguments begin
  std::vector<Value> values; // the "i", "f" and "s" arguments before any fault, in order
};

// Reads a datagram without touching the shared state (out is reused; its values are
// replaced). Returns out.status.
DecodeStatus parse_datagram(std::string_view datagram, OscDatagram& out);

// Decodes one datagram into the current message and shows it (steps of one
// datagram, without the waits); used by LTOSCRECEIVE and the fuzz target. With
// may_answer false (it was waiting before the last send) an expected address is
// shown but its values do not reach the current message.
DecodeStatus decode_datagram(std::string_view datagram, bool may_answer = true);
// Starts a receive event: clears the current message and the first-argument flags.
void begin_receive_event();

} // namespace cuebench
