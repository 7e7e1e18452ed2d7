#include "link/osc_receive.h"

#include <charconv>
#include <cmath>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_format.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/oscutils.h"
#include "link/osctxrx.h"
#include "link/scoped_value.h"
#include "link/udp_component.h"

namespace cuebench {

ReceiveState receive_state;

namespace {

ReplyTextStep g_reply_text_step = nullptr;

std::string tilde(std::string_view data) {
  std::string out(data);
  for (char& c : out)
    if (c == '\0') c = '~';
  return out;
}

void add_value_text(const std::string& text, bool only_first) {
  if (VALUESTR.empty()) VALUESTR = text;
  else if (!only_first) VALUESTR += " " + text;
}

} // namespace

void set_receive_view(ReceiveView* view) { receive_state.view = view; }
ReceiveView* receive_view() { return receive_state.view; }

void set_reply_text_step(ReplyTextStep step) { g_reply_text_step = step; }
ReplyTextStep reply_text_step() { return g_reply_text_step; }

void begin_receive_event() {
  OSCCLEARVALUES();
  UDPCONNECTED = true;
  receive_state.first_int = receive_state.first_float = receive_state.first_str = true;
}

DecodeStatus decode_datagram(std::string_view datagram, bool may_answer) {
  RECEIVESTR = std::string(datagram);
  RECLENGTH = static_cast<int32_t>(datagram.size());
  TILDESTR = tilde(datagram);

  OscDatagram d;
  parse_datagram(datagram, d);
  // Bundles and datagrams without a proper address are dropped.
  if (d.address.empty()) return d.status;
  COMMANDSTR = d.address == "node" ? std::string("/node") : std::string(d.address);
  TYPESTR = d.types;

  if (COMMANDSTR == "/info") {
    VALUESTR = std::string(datagram.substr(d.args_at));
    for (char& c : VALUESTR)
      if (c == '\0') c = ' ';
    const std::string trimmed = trim_str(VALUESTR);
    VERSTR = trim_str(trimmed.size() > 6 ? std::string_view(trimmed).substr(trimmed.size() - 6) : trimmed);
    if (FAMSTR == "X-Air") {
      for (const char* m : {"XR12", "XR16", "XR18", "X18", "MR12", "MR18"})
        if (find_nocase(VALUESTR, m) != std::string::npos) MIXERSTR = m;
    } else if (FAMSTR == "X32") {
      for (const char* m : {"X32", "M32"})
        if (find_nocase(VALUESTR, m) != std::string::npos) MIXERSTR = m;
    }
  } else {
    VALUESTR.clear();
  }

  const bool wing = FAMSTR == "Wing";
  if (wing) {
    if (COMMANDSTR == "/*") EXPECTEDCMD = "/*";
    else if (COMMANDSTR == "/") EXPECTEDCMD = "/";
    MIXERSTR = "Wing";
  }

  // A datagram that was waiting before the last send is shown, but it cannot be the
  // answer to that send: its values would be stale.
  if (COMMANDSTR == EXPECTEDCMD && may_answer) {
    ++EXPECTED_REPLIES;
    const bool brackets = wing && !SUSPENDMULTI;
    const bool only_first = wing && SUSPENDMULTI && (TYPESTR == "sff" || TYPESTR == "sfi");
    for (const OscDatagram::Value& v : d.values) {
      if (v.letter == 'f') {
        std::string text = reply_float_text(v.f);
        if (receive_state.first_float) FVALUE = v.f, receive_state.first_float = false;
        add_value_text(brackets ? "[" + text + "]" : text, only_first);
      } else if (v.letter == 'i') {
        std::string text = int_to_str(v.i);
        if (receive_state.first_int) IVALUE = v.i, receive_state.first_int = false;
        add_value_text(brackets ? "[" + text + "]" : text, only_first);
      } else {
        if (receive_state.first_str) SVALUE = std::string(v.s), receive_state.first_str = false;
        add_value_text(std::string(v.s), only_first);
      }
    }
  }

  if (REALVALUES && !wing && g_reply_text_step) {
    g_reply_text_step();
    if (!REALSTR.empty()) VALUESTR = REALSTR;
  }

  if (receive_state.view) {
    receive_state.view->set_reply_labels(COMMANDSTR, "," + TYPESTR, VALUESTR);
    switch (receive_state.view->record_format()) {
      case 1:
        receive_state.view->add_log_line("Recd: " + TILDESTR);
        receive_state.view->add_log_line("Value: " + VALUESTR);
        break;
      case 2:
        receive_state.view->add_log_line("Recd: " + STRTOHEX(RECEIVESTR, "", " "));
        receive_state.view->add_log_line("Value: " + VALUESTR);
        break;
      default:
        receive_state.view->add_log_line("Recd: " + COMMANDSTR + " ," + TYPESTR + " " + VALUESTR);
        break;
    }
    if (CHATMODE) {
      receive_state.view->add_chat_line("Value returned is: " + VALUESTR);
      CHATMODE = false;
    }
  }
  return d.status;
}

namespace {

// True when the decoder dropped the datagram whole: it was refused for its address.
bool dropped_whole(DecodeStatus status, std::string_view datagram) {
  switch (status) {
    case DecodeStatus::empty:
    case DecodeStatus::no_address:
    case DecodeStatus::bundle:
      return true;
    case DecodeStatus::no_terminator:
      return datagram.find('\0') == std::string_view::npos; // the address itself never ended
    default:
      return false;
  }
}

// Lets the window's pending events run. A click handled there may run a whole command
// that sends and receives on its own; the receive event, and the command waiting on it,
// then go on with the current message, the helper values and the count of answers they
// had, so nothing the other command decoded passes for their own answer.
void pump_events_keeping_the_message() {
  const ScopedValues message(COMMANDSTR, TYPESTR, SVALUE, IVALUE, FVALUE, VALUESTR, EXPECTEDCMD, STYPE, REALSTR);
  const ScopedValues helpers(PVALUE, DVALUE, LVALUE, MINVALUE, MAXVALUE, TMIN, TMAX, BITNUM, CHRANGE, CONVOK,
                             FXTYPEIDX, fx_type_slot);
  const ScopedValues event(receive_state.first_int, receive_state.first_float, receive_state.first_str,
                           EXPECTED_REPLIES, LUDP->send_mark());
  receive_state.view->pump_events();
}

} // namespace

void LTOSCRECEIVE() {
  if (!LUDP) return;
  begin_receive_event();
  sleep_ms(20);
  std::string datagram;
  // One event takes at most a queue's worth; the rest waits for the next dispatch.
  for (size_t taken = 0; taken < LUDP->queue_limit() && LUDP->GetMessage(datagram) != 0; ++taken) {
    const DecodeStatus status = decode_datagram(datagram, LUDP->message_after_send());
    // A datagram dropped whole showed nothing, so there is nothing to pace.
    if (dropped_whole(status, datagram)) continue;
    osc_delay_wait(static_cast<int32_t>(static_cast<uint16_t>(DTIME + 10)));
    if (receive_state.view) pump_events_keeping_the_message();
  }
  if (const int64_t dropped = LUDP->take_dropped_old(); dropped > 0 && receive_state.view)
    receive_state.view->add_log_line("Error: " + int_to_str(dropped) + " old datagrams were dropped; the link keeps " +
                                     int_to_str(static_cast<int64_t>(LUDP->queue_limit())) + " at most");
}

void LTOSCERROR(const std::string& message) {
  if (receive_state.view) receive_state.view->add_log_line("Error: " + message);
}

void link_lost() {
  UDPCONNECTED = false;
  if (receive_state.view) receive_state.view->show_link_lost();
}

} // namespace cuebench
