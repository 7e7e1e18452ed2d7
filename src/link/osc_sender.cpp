#include "link/osc_sender.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_format.h"
#include "link/number_parse.h"
#include "link/osc_codec.h"
#include "link/oscutils.h"
#include "link/osctxrx.h"
#include "link/scoped_value.h"
#include "link/udp_component.h"

namespace cuebench {

SenderState sender_state;

namespace {

// Set by send_query for its one message: the send waits for the answer even when the
// message carries arguments, as the node query "/node ,s path" does. The first send
// takes it, so the set that follows a read-then-compute's read does not wait.
bool answer_awaited = false;

} // namespace

void osc_delay_wait(int32_t ms) {
  // A negative or huge delay must never freeze the program.
  if (ms <= 0) return;
  sleep_ms(ms > 65535 ? 65535 : ms);
}

void report_no_reply(const std::string& address) { add_message("Error: No reply from the console to " + address); }

bool send_query() {
  const int64_t before = EXPECTED_REPLIES;
  {
    const ScopedSet awaited(answer_awaited, true);
    OSCSENDMSG();
  }
  return EXPECTED_REPLIES != before;
}

namespace {

bool fits_one_datagram(const std::string& packet) {
  if (packet.size() <= MAX_DATAGRAM_BYTES) return true;
  add_message("Error: The message of " + int_to_str(static_cast<int64_t>(packet.size())) +
              " bytes is too large to send; one datagram holds at most " +
              int_to_str(static_cast<int64_t>(MAX_DATAGRAM_BYTES)));
  return false;
}

} // namespace

void send_and_dispatch(const std::string& packet) {
  const bool awaited = std::exchange(answer_awaited, false);
  if (!SENDOSC || !LUDP || !fits_one_datagram(packet)) return;
  const int64_t before = EXPECTED_REPLIES;
  LUDP->SendMessage(packet);
  osc_delay_wait(DTIME);
  // No console answers a set: what has come meanwhile is shown, and a late reply to an
  // earlier query waits for the next dispatch. Only a query waits for its answer.
  if (awaited || is_query_packet(packet)) LUDP->await_reply([before] { return EXPECTED_REPLIES != before; });
  else LUDP->dispatch_arrived();
}

namespace {

// The read query of the read-then-compute types: the bare address, no type tag.
// True when the console answered. With sending off nothing goes out.
bool read_query(const std::string& padded_address) {
  TYPESTR.clear();
  EXPECTEDCMD = COMMANDSTR;
  if (!SENDOSC) return false;
  const int64_t before = EXPECTED_REPLIES;
  send_and_dispatch(padded_address);
  return EXPECTED_REPLIES != before;
}


// Takes the next value word for a letter of a several-letter type from at on; false
// when none is left. The position moves on, so splitting a line costs its length once.
bool take_value_word(std::string_view text, size_t& at, std::string& word) {
  if (at >= text.size()) return false;
  if (text[at] == '"') {
    const size_t close = text.find('"', at + 1);
    if (close == std::string_view::npos) {
      word = text.substr(at + 1);
      at = text.size();
      return true;
    }
    word = text.substr(at + 1, close - at - 1);
    at = close + 1;
    if (at < text.size() && text[at] == ' ') ++at;
    return true;
  }
  const size_t sp = text.find(' ', at);
  word = text.substr(at, sp == std::string_view::npos ? std::string_view::npos : sp - at);
  at = sp == std::string_view::npos ? text.size() : sp + 1;
  return true;
}

// The encoder's lines go to the message list, and the current message keeps the last
// "i" and "f" values the words gave. The packet is the whole message or, when a word
// was missing or did not convert, the bare address, which the console takes as a
// harmless read; a refused message must not go out at all.
EncodedWords::Outcome take_encoded(EncodedWords encoded, std::string& packet) {
  for (std::string& line : encoded.errors) add_message(std::move(line));
  if (encoded.last_int) IVALUE = *encoded.last_int;
  if (encoded.last_float) FVALUE = *encoded.last_float;
  packet = std::move(encoded.packet);
  return encoded.outcome;
}

// The value words of SVALUE for several type letters. Type letters that alone would
// not fit one datagram are refused with one line, before any value is read, so a
// careless line cannot fill the message list with a line per letter.
bool encode_several(std::string& packet) {
  if (packet.size() + PADSTR("," + TYPESTR).size() > MAX_DATAGRAM_BYTES) {
    add_message("Error: The type letters ," + TYPESTR.substr(0, 16) + "... are too many for one datagram");
    return false;
  }
  std::vector<std::string> words;
  std::string word;
  for (size_t at = 0; take_value_word(SVALUE, at, word);) words.push_back(word);
  return take_encoded(encode_words(COMMANDSTR, TYPESTR, words), packet) != EncodedWords::Outcome::refused;
}

bool address_sendable() {
  if (COMMANDSTR.empty()) return false;
  // An OSC string ends at its first NUL: the console would read another message.
  if (COMMANDSTR.find('\0') != std::string::npos) {
    add_message("Error: The address holds a NUL character");
    return false;
  }
  return true;
}

void finish_send(const std::string& packet, bool sendable) {
  OSCCOMMANDSTR = packet;
  if (!SENDOSC || !sendable) return;
  if (COMMANDSTR == "/meters") {
    const size_t cut = SVALUE.find_first_of(STRDELIM);
    EXPECTEDCMD = SVALUE.substr(0, cut);
  } else {
    EXPECTEDCMD = COMMANDSTR;
  }
  send_and_dispatch(packet);
}

// The program's read-then-compute types "t", "r", "p", "d" and "w": the value the
// reply will replace starts from zero, the bare address goes out as a read, and the
// new value is computed from the reply and appended as an "i", "f" or "s". False
// when the console did not answer (sending on): nothing is made up from a zero.
bool read_then_compute(char letter, const std::string& address, std::string& packet) {
  const char sent = letter == 't' || letter == 'r' ? 'i' : letter == 'w' ? 's' : 'f';
  double delta = 0.0; // "w": the change, read before the reply overwrites SVALUE
  if (sent == 'i') IVALUE = 0;
  else if (sent == 'f') FVALUE = 0.0f;
  else {
    if (!try_str_to_double(SVALUE, delta)) delta = 0.0;
    SVALUE.clear();
  }

  // The decoder leaves the address of the last datagram it showed in COMMANDSTR, which
  // may be a late reply to an earlier message: the line and the send name the parameter.
  const std::string asked = COMMANDSTR;
  const bool answered = read_query(address);
  COMMANDSTR = asked;
  if (!answered && SENDOSC) {
    report_no_reply(asked);
    // A percentage keeps the read's empty type, as when it has nothing to change.
    if (letter != 'p') TYPESTR = std::string(1, sent);
    return false;
  }

  switch (letter) {
    case 't':
      IVALUE = IVALUE == INT32_MAX ? TMIN : IVALUE + 1;
      if (IVALUE > TMAX) IVALUE = TMIN;
      break;
    case 'r':
      IVALUE = IVALUE == INT32_MIN ? TMAX : IVALUE - 1;
      if (IVALUE < TMIN) IVALUE = TMAX;
      break;
    case 'p':
      // A parameter at 0 cannot change by a percentage: the bare address goes out as a read.
      if (FVALUE == 0.0f || !std::isfinite(FVALUE)) return true;
      if (PVALUE > 1.0f || PVALUE < -1.0f) PVALUE = PVALUE / 100.0f;
      FVALUE = std::clamp(FVALUE * PVALUE + FVALUE, 0.0f, 1.0f);
      break;
    case 'd': {
      float level = OSC2LEVEL(FVALUE) + DVALUE;
      if (!(level >= -90.0f)) level = -90.0f;
      if (level > 10.0f) level = 10.0f;
      FVALUE = LEVEL2OSC(level);
      break;
    }
    case 'w': {
      double current = 0.0;
      if (!try_str_to_double(SVALUE, current)) current = 0.0;
      SVALUE = shortest_number_text(STYPE == "I" ? current + delta : current - delta);
      break;
    }
  }
  TYPESTR = std::string(1, sent);
  packet += type_tag(sent);
  packet += sent == 'i' ? int_be(IVALUE) : sent == 'f' ? float_be(FVALUE) : PADSTR(SVALUE);
  return true;
}

} // namespace

void OSCSENDMSG() {
  if (!address_sendable()) return;
  const std::string address = PADSTR(COMMANDSTR);
  std::string packet = address;
  bool sendable = true;

  if (TYPESTR.empty()) {
    packet += std::string{',', '\0', '\0', '\0'};
  } else if (TYPESTR.size() == 1) {
    switch (TYPESTR[0]) {
      case 'i':
        packet += type_tag('i') + int_be(IVALUE);
        break;
      case 'f':
        if (!std::isfinite(FVALUE)) {
          add_message("Error: Value does not match the type");
          sendable = false;
          break;
        }
        packet += type_tag('f') + float_be(FVALUE);
        break;
      case 's': {
        // The console's own command line "/" keeps its quotes (not on Wing).
        const std::string v = (COMMANDSTR == "/" && FAMSTR != "Wing") ? SVALUE : UNQUOTESTR(SVALUE);
        if (v.find('\0') != std::string::npos) {
          add_message("Error: Value does not match the type");
          sendable = false;
          break;
        }
        packet += type_tag('s') + PADSTR(v);
        break;
      }
      case 't':
      case 'r':
      case 'p':
      case 'd':
        sendable = read_then_compute(TYPESTR[0], address, packet);
        break;
      case 'l': {
        // A position lies within 0..1 whatever the value or the order of the range's
        // ends: the value is held to the range, and a range given high to low counts
        // from its first end.
        const float lo = std::min(MINVALUE, MAXVALUE), hi = std::max(MINVALUE, MAXVALUE);
        const float v = std::isnan(LVALUE) ? LVALUE : std::clamp(LVALUE, lo, hi);
        FVALUE = std::fabs(LIN2OSC(v, MINVALUE, MAXVALUE));
        TYPESTR = "f";
        if (!std::isfinite(FVALUE)) {
          add_message("Error: Value does not match the type");
          sendable = false;
          break;
        }
        packet += type_tag('f') + float_be(FVALUE);
        break;
      }
      case 'w':
        sendable = read_then_compute('w', address, packet);
        break;
      default:
        break; // an unknown letter goes as the bare address, which the console reads as a query
    }
  } else {
    sendable = encode_several(packet);
  }
  finish_send(packet, sendable);
}

void send_value_words(const std::string& address, const std::string& types, const std::vector<std::string>& words) {
  COMMANDSTR = address;
  TYPESTR = types;
  if (!address_sendable()) return;
  // Words the program composed itself go out whole or not at all.
  std::string packet;
  const bool sendable = take_encoded(encode_words(COMMANDSTR, types, words), packet) == EncodedWords::Outcome::whole;
  finish_send(packet, sendable);
}

std::optional<int32_t> OSCBITMAPCHANGE(const std::string& address, int32_t bit, int32_t value) {
  COMMANDSTR = address;
  bool answered = false;
  {
    const ScopedSet query(TYPESTR, std::string{});
    answered = send_query();
  }
  if (!answered) {
    if (SENDOSC) report_no_reply(address);
    return std::nullopt;
  }
  uint64_t v = static_cast<uint64_t>(static_cast<int64_t>(IVALUE));
  const auto b = static_cast<uint8_t>(static_cast<uint32_t>(bit) & 0xFF);
  if (STYPE == "T" || STYPE == "I" || STYPE == "D") {
    if (GETBIT(v, b)) CLEARBIT(v, b);
    else SETBIT(v, b);
  } else if (STYPE == "S") {
    if (value == 0) CLEARBIT(v, b);
    else if (value == 1) SETBIT(v, b);
  }
  return static_cast<int32_t>(static_cast<uint32_t>(v & 0xFFFFFFFFu));
}

int32_t GETFXTYPE(const std::string& slot) {
  const ScopedValues saved(COMMANDSTR, TYPESTR, IVALUE, FVALUE);
  COMMANDSTR = "/fx/" + slot + "/type";
  TYPESTR.clear();
  IVALUE = 0;
  return send_query() ? IVALUE : -1;
}

} // namespace cuebench
