// The receive decoder: every datagram from the console becomes the current message.
#pragma once

#include <string>
#include <string_view>

#include "link/osc_codec.h"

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

// Decodes one datagram into the current message and shows it (steps of one
// datagram, without the waits); used by LTOSCRECEIVE and the fuzz target. With
// may_answer false (it was waiting before the last send) an expected address is
// shown but its values do not reach the current message.
DecodeStatus decode_datagram(std::string_view datagram, bool may_answer = true);
// Starts a receive event: clears the current message and the first-argument flags.
void begin_receive_event();

} // namespace cuebench
