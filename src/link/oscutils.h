// Value conversions between console positions 0..1 and real-world units, the
// datagram field readers, and hexadecimal rendering.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cuebench {

// Fader law: four straight segments between -90 dB and +10 dB. Inputs outside the
// law clamp to its ends; NaN gives the bottom end.
float LEVEL2OSC(float level);
float OSC2LEVEL(float f);
float OSC2LIN(float f, float min, float max);
float LIN2OSC(float v, float min, float max);
float OSC2LOG(float f, float min, float max);
float LOG2OSC(float v, float min, float max);

// Reads OSC fields from a datagram; every read checks its length first and leaves
// the position at the end when the data runs out.
struct OscReader {
  std::string_view data;
  size_t pos = 0;
  bool at_end() const { return pos >= data.size(); }
  size_t left() const { return pos >= data.size() ? 0 : data.size() - pos; }
};

// Four bytes big-endian; false (and nothing read) when fewer than four are left.
bool PARSEINT(OscReader& r, int32_t& out);
bool PARSEFLOAT(OscReader& r, float& out);

std::string STRTOHEX(std::string_view data, std::string_view prefix, std::string_view separator);

} // namespace cuebench
