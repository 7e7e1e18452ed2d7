// The strip processor: the rest of a request line about one strip (channel, bus,
// aux, FX return or send, matrix, main, mono, DCA, headamp) becomes one message.
#pragma once

#include <cstdint>
#include <string>

namespace cuebench {

// The words of a strip request as the processor reads them.
struct StripWords {
  std::string prefix; // OSC address of the strip
  std::string line;
  std::string index;  // index text; empty for strips without one
  std::string area;   // first four letters of word 2, lower case
  std::string param;  // the parameter word as written
  std::string key;    // its first five letters, lower case
  std::string v1, v2, v3;
};

// Headamp feeding channel ch, or -1 when none (or when the console did not say).
int32_t GETHANO(int32_t ch);

// Rows for gates, compressors, EQ and sends; true when key is one of theirs.
bool strip_dynamics_eq_sends(const StripWords& w);

} // namespace cuebench
