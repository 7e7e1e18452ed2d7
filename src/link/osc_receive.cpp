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

// Skips the data of a type that the console may send but the program does not show;
// false when its size is unknown or the data runs out.
bool skip_argument(OscReader& r, char letter) {
  switch (letter) {
    case 'T': case 'F': case 'N': case 'I': case '[': case ']':
      return true;
    case 'c': case 'r': case 'm': {
      int32_t dummy;
      return PARSEINT(r, dummy);
    }
    case 'h': case 't': case 'd': {
      int32_t dummy;
      return PARSEINT(r, dummy) && PARSEINT(r, dummy);
    }
    case 'S': {
      bool ok = false;
      PARSESTR(r, &ok);
      return ok;
    }
    case 'b': {
      int32_t size = 0;
      if (!PARSEINT(r, size) || size < 0 || static_cast<size_t>(size) > r.left()) return false;
      const size_t padded = (static_cast<size_t>(size) + 3) & ~size_t{3};
      r.pos = padded > r.left() ? r.data.size() : r.pos + padded;
      return true;
    }
    default:
      return false;
  }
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

void decode_datagram(std::string_view datagram) {
  RECEIVESTR = std::string(datagram);
  RECLENGTH = static_cast<int32_t>(datagram.size());
  TILDESTR = tilde(datagram);
  OscReader r{datagram, 0};

  bool ok = false;
  std::string address = PARSESTR(r, &ok);
  // Bundles and datagrams without a proper address are dropped.
  if (!ok || address.empty()) return;
  if (address == "node") address = "/node";
  if (address[0] != '/') return;
  COMMANDSTR = address;

  // The type tag is optional in practice: some consoles answer "/info" without one.
  std::string types;
  const size_t after_address = r.pos;
  if (!r.at_end() && datagram[r.pos] == ',') {
    const std::string tag = PARSESTR(r, &ok);
    for (char c : tag)
      if (c != ',') types += c;
  }
  TYPESTR = types;
  const bool has_tag = r.pos != after_address;

  if (COMMANDSTR == "/info") {
    VALUESTR = std::string(datagram.substr(has_tag ? r.pos : after_address));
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

  if (COMMANDSTR == EXPECTEDCMD) {
    ++EXPECTED_REPLIES;
    const bool brackets = wing && !SUSPENDMULTI;
    const bool only_first = wing && SUSPENDMULTI && (TYPESTR == "sff" || TYPESTR == "sfi");
    for (char letter : TYPESTR) {
      if (r.at_end() && letter != 'T' && letter != 'F' && letter != 'N' && letter != 'I') break;
      if (letter == 'f') {
        float v = 0;
        if (!PARSEFLOAT(r, v)) break;
        std::string text = reply_float_text(v);
        if (receive_state.first_float) FVALUE = v, receive_state.first_float = false;
        add_value_text(brackets ? "[" + text + "]" : text, only_first);
      } else if (letter == 'i') {
        int32_t v = 0;
        if (!PARSEINT(r, v)) break;
        std::string text = int_to_str(v);
        if (receive_state.first_int) IVALUE = v, receive_state.first_int = false;
        add_value_text(brackets ? "[" + text + "]" : text, only_first);
      } else if (letter == 's') {
        bool str_ok = false;
        std::string v = PARSESTR(r, &str_ok);
        if (!str_ok) break; // a string cut off by the datagram's end is not a value
        if (receive_state.first_str) SVALUE = v, receive_state.first_str = false;
        add_value_text(v, only_first);
      } else if (!skip_argument(r, letter)) {
        break;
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
}

void LTOSCRECEIVE() {
  if (!LUDP) return;
  begin_receive_event();
  sleep_ms(20);
  std::string datagram;
  while (LUDP->GetMessage(datagram) != 0) {
    decode_datagram(datagram);
    osc_delay_wait(static_cast<int32_t>(static_cast<uint16_t>(DTIME + 10)));
    if (receive_state.view) receive_state.view->pump_events();
  }
}

void LTOSCERROR(const std::string& message) {
  if (receive_state.view) receive_state.view->add_log_line("Error: " + message);
}

} // namespace cuebench
