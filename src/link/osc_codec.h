// The OSC codec: packets built from an address, type letters and values, and datagrams
// read field by field. Pure functions over their arguments: no shared state, no socket,
// no message list; a fault comes back to the caller, who reports it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cuebench {

// s followed by 1 to 4 NULs, so the length is a multiple of 4 (an OSC string).
std::string PADSTR(std::string_view s);

// Big-endian bytes of 32-bit values, as OSC puts them on the wire.
std::string int_be(int32_t v);
std::string float_be(float v);

// The type tag of one letter: "," letter NUL NUL.
std::string type_tag(char letter);

// What the word encoder made of a message of several type letters.
struct EncodedWords {
  enum class Outcome : uint8_t {
    whole,        // every letter found its word: the packet carries them all
    bare_address, // a word is missing or does not convert: the padded address alone,
                  // which the console takes as a harmless read
    refused,      // a letter the encoder cannot put on the wire: nothing may be sent
  };
  Outcome outcome = Outcome::whole;
  std::string packet;              // the whole message, or the padded address alone
  std::vector<std::string> errors; // the lines to report, in order
  // The last "i" and "f" words that converted, which the current message keeps.
  std::optional<int32_t> last_int;
  std::optional<float> last_float;
};

// Encodes address with one argument per letter of types, each "i", "f" and "s" taking the
// next word; "T", "F", "N" and "I" carry no data and take none. A string word holding a
// NUL does not match its type: it would end early and shift every later value.
EncodedWords encode_words(std::string_view address, std::string_view types, const std::vector<std::string>& words);

// A query carries no argument: the padded address alone (the read query of the
// read-then-compute types) or followed by an empty type tag (an explicit query).
bool is_query_packet(std::string_view packet);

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

// Reads a datagram (out is reused; its values are replaced). Returns out.status.
DecodeStatus parse_datagram(std::string_view datagram, OscDatagram& out);

} // namespace cuebench
