/*
 * Builds and reads OSC packets. For sending, PADSTR, int_be and float_be make the wire fields, and
 * encode_words walks the type letters, turning each data word into a field and collecting error
 * lines that decide between the whole packet, the bare address and a refusal. For reading,
 * parse_datagram resets its output, reads the address and an optional type tag, then one argument
 * per letter through read_argument, which keeps i, f and s values and passes other letters to
 * skip_argument. Each reader advances the shared OscReader position and returns a DecodeStatus;
 * the first fault is the one kept.
 */
#include "link/osc_codec.h"

#include <algorithm>
#include <bit>

#include "link/number_parse.h"
#include "link/oscutils.h"

namespace cuebench {

std::string PADSTR(std::string_view s) {
  std::string out(s);
  // 4 - size % 4 always adds 1 to 4 NULs, so the string is always terminated: "abc" gets one,
  // "abcd" gets four.
  out.append(4 - (s.size() % 4), '\0');
  return out;
}

std::string int_be(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  std::string out(4, '\0');
  // Most significant byte first: 0x01020304 becomes 01 02 03 04.
  for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<char>((u >> (24 - 8 * i)) & 0xFF);
  return out;
}

std::string float_be(float v) { return int_be(std::bit_cast<int32_t>(v)); }

std::string type_tag(char letter) { return std::string{',', letter, '\0', '\0'}; }

EncodedWords encode_words(std::string_view address, std::string_view types, const std::vector<std::string>& words) {
  EncodedWords out;
  out.packet = PADSTR(address);
  std::string args;
  size_t next = 0;
  bool missing = false, mismatch = false, unsupported = false;
  for (char letter : types) {
    // These letters consume no word; an unsupported letter is flagged but also consumes none, so
    // later words keep their letters.
    if (letter == 'T' || letter == 'F' || letter == 'N' || letter == 'I') continue;
    if (letter != 'i' && letter != 'f' && letter != 's') {
      unsupported = true;
      continue;
    }
    if (next >= words.size()) {
      missing = true;
      out.errors.emplace_back("Error: One of the values seems to be missing");
      continue;
    }
    const std::string& word = words[next++];
    if (letter == 'i') {
      int32_t v = 0;
      // last_int and last_float follow every successful conversion, so they are set even when the
      // message later ends as a bare address.
      if (try_str_to_int(word, v)) args += int_be(v), out.last_int = v;
      else mismatch = true;
    } else if (letter == 'f') {
      float v = 0.0f;
      if (try_str_to_float(word, v)) args += float_be(v), out.last_float = v;
      else mismatch = true;
    } else if (word.find('\0') != std::string::npos) {
      mismatch = true;
    } else {
      args += PADSTR(word);
    }
  }
  // One mismatch line however many words failed; it is added before the unsupported check so both
  // lines can be reported.
  if (mismatch) out.errors.emplace_back("Error: One of the values do not match one of the types");
  if (unsupported) {
    out.errors.push_back("Error: The type letters ," + std::string(types) + " hold a type that cannot be sent");
    out.outcome = EncodedWords::Outcome::refused;
    return out;
  }
  if (missing || mismatch) {
    out.outcome = EncodedWords::Outcome::bare_address;
    return out;
  }
  // Example: address "/a", types "i", words {"1"} give "/a\0\0", then ",i\0\0", then 00 00 00 01.
  out.packet += PADSTR("," + std::string(types));
  out.packet += args;
  return out;
}

bool is_query_packet(std::string_view packet) {
  // The address runs to its first NUL and is padded to a multiple of 4.
  const size_t nul = packet.find('\0');
  if (nul == std::string_view::npos) return false;
  // (nul + 4) & ~3 is the first multiple of 4 past the NUL, so a NUL at 5 gives 8; min keeps
  // substr within the packet.
  const std::string_view rest = packet.substr(std::min(packet.size(), (nul + 4) & ~size_t{3}));
  return rest.empty() || rest == std::string_view(",\0\0\0", 4);
}

namespace {

// The next string of the datagram, up to its NUL; the position moves past the NUL and
// its padding. A fault when the datagram ends first.
DecodeStatus read_string(OscReader& r, std::string_view& out) {
  out = {};
  if (r.at_end()) return DecodeStatus::truncated;
  const size_t nul = r.data.find('\0', r.pos);
  if (nul == std::string_view::npos) {
    out = r.data.substr(r.pos);
    r.pos = r.data.size();
    return DecodeStatus::no_terminator;
  }
  out = r.data.substr(r.pos, nul - r.pos);
  // Same rounding past the NUL; when the datagram ends inside the padding, the position stops at
  // the end instead of the read being refused.
  const size_t next = (nul + 4) & ~size_t{3};
  r.pos = next > r.data.size() ? r.data.size() : next;
  return DecodeStatus::accepted;
}

DecodeStatus read_int(OscReader& r, int32_t& out) {
  return PARSEINT(r, out) ? DecodeStatus::accepted : DecodeStatus::truncated;
}

// Steps over the data of a type that the console may send but the program does not
// show.
DecodeStatus skip_argument(OscReader& r, char letter) {
  int32_t dummy = 0;
  switch (letter) {
    case 'T': case 'F': case 'N': case 'I': case '[': case ']':
      return DecodeStatus::accepted;
    case 'c': case 'r': case 'm':
      return read_int(r, dummy);
    case 'h': case 't': case 'd':
      if (const DecodeStatus s = read_int(r, dummy); s != DecodeStatus::accepted) return s;
      return read_int(r, dummy);
    case 'S': {
      std::string_view symbol;
      return read_string(r, symbol);
    }
    case 'b': {
      int32_t size = 0;
      // The size is checked against the bytes left before anything moves; a negative size counts
      // as truncated.
      if (!PARSEINT(r, size) || size < 0 || static_cast<size_t>(size) > r.left()) return DecodeStatus::truncated;
      const size_t padded = (static_cast<size_t>(size) + 3) & ~size_t{3};
      // The data is rounded up to whole 4-byte words, so a size of 5 steps 8; padding missing at
      // the very end is tolerated.
      r.pos = padded > r.left() ? r.data.size() : r.pos + padded;
      return DecodeStatus::accepted;
    }
    default:
      return DecodeStatus::unknown_letter;
  }
}

DecodeStatus read_argument(OscReader& r, char letter, OscDatagram& out) {
  OscDatagram::Value v{letter, 0, 0.0f, {}};
  DecodeStatus s = DecodeStatus::accepted;
  if (letter == 'i') s = read_int(r, v.i);
  else if (letter == 'f') s = PARSEFLOAT(r, v.f) ? DecodeStatus::accepted : DecodeStatus::truncated;
  else if (letter == 's') s = read_string(r, v.s);
  else return skip_argument(r, letter);
  if (s == DecodeStatus::accepted) out.values.push_back(v);
  return s;
}

} // namespace

std::string_view decode_status_name(DecodeStatus status) {
  switch (status) {
    case DecodeStatus::accepted: return "accepted";
    case DecodeStatus::empty: return "empty";
    case DecodeStatus::no_address: return "no address";
    case DecodeStatus::bundle: return "bundle";
    case DecodeStatus::no_terminator: return "no terminator";
    case DecodeStatus::truncated: return "truncated";
    case DecodeStatus::unknown_letter: return "unknown letter";
  }
  return "unknown status";
}

DecodeStatus parse_datagram(std::string_view datagram, OscDatagram& out) {
  out.status = DecodeStatus::accepted;
  out.address = {};
  out.types.clear();
  out.args_at = 0;
  out.values.clear();
  // The first fault found is the one reported.
  auto fault = [&out](DecodeStatus s) {
    if (out.status == DecodeStatus::accepted) out.status = s;
  };
  if (datagram.empty()) return out.status = DecodeStatus::empty;

  OscReader r{datagram, 0};
  std::string_view address;
  if (const DecodeStatus s = read_string(r, address); s != DecodeStatus::accepted) return out.status = s;
  // The X32's node replies come without the slash.
  if (address.empty() || (address[0] != '/' && address != "node"))
    return out.status = address == "#bundle" ? DecodeStatus::bundle : DecodeStatus::no_address;
  // Only an address that passed its checks is stored, so a refused datagram leaves address empty.
  out.address = address;

  // The type tag is optional in practice: some consoles answer "/info" without one.
  out.args_at = r.pos;
  if (!r.at_end() && datagram[r.pos] == ',') {
    std::string_view tag;
    // A faulty tag is recorded, but reading goes on with whatever letters it held; the first fault
    // stays the reported one.
    fault(read_string(r, tag));
    for (char c : tag)
      if (c != ',') out.types += c;
    out.args_at = r.pos;
  }

  // Reading stops at the first argument that fails, and the values read before it stay in
  // out.values.
  for (char letter : out.types) {
    const DecodeStatus s = read_argument(r, letter, out);
    if (s != DecodeStatus::accepted) {
      fault(s);
      break;
    }
  }
  return out.status;
}

} // namespace cuebench
