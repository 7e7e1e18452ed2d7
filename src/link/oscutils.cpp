#include "link/oscutils.h"

#include <bit>
#include <cmath>

namespace cuebench {

// Each segment is computed in single precision in exactly this order of operations;
// the constants are the ones the results depend on bit for bit.
float LEVEL2OSC(float x) {
  if (std::isnan(x) || x <= -90.0f) return 0.0f;
  if (x <= -60.0f) return (x + 90.0f) / 3000.0f * 6.25f + 0.0f;
  if (x <= -30.0f) return (x + 60.0f) / 300.0f * 1.875f + 0.0625f;
  if (x <= -10.0f) return (x + 30.0f) / 200.0f * 2.5f + 0.25f;
  if (x <= 10.0f) return (x + 10.0f) / 200.0f * 5.0f + 0.5f;
  return 1.0f;
}

float OSC2LEVEL(float f) {
  if (std::isnan(f) || f <= 0.0f) return -90.0f;
  if (f <= 0.0625f) return f * 3000.0f / 6.25f + (-90.0f);
  if (f <= 0.25f) return (f - 0.0625f) * 300.0f / 1.875f + (-60.0f);
  if (f <= 0.5f) return (f - 0.25f) * 200.0f / 2.5f + (-30.0f);
  if (f <= 1.0f) return (f - 0.5f) * 200.0f / 5.0f + (-10.0f);
  return 10.0f;
}

float OSC2LIN(float f, float min, float max) { return (max - min) * f + min; }

float LIN2OSC(float v, float min, float max) { return std::fabs(v - min) / (max - min); }

// The logarithmic pair forms its ratios in single precision and the rest in extended
// precision, rounding to single once at the end.
float OSC2LOG(float f, float min, float max) {
  const float ratio = max / min;
  const long double r = static_cast<long double>(min) *
                        std::exp(static_cast<long double>(f) * std::log(static_cast<long double>(ratio)));
  return static_cast<float>(r);
}

float LOG2OSC(float v, float min, float max) {
  const float a = v / min;
  const float b = max / min;
  const long double r = std::log(static_cast<long double>(a)) / std::log(static_cast<long double>(b));
  return static_cast<float>(std::fabs(r));
}

bool PARSEINT(OscReader& r, int32_t& out) {
  if (r.left() < 4) {
    r.pos = r.data.size();
    return false;
  }
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u = (u << 8) | static_cast<unsigned char>(r.data[r.pos + static_cast<size_t>(i)]);
  r.pos += 4;
  out = static_cast<int32_t>(u);
  return true;
}

bool PARSEFLOAT(OscReader& r, float& out) {
  int32_t bits = 0;
  if (!PARSEINT(r, bits)) return false;
  out = std::bit_cast<float>(bits);
  return true;
}

std::string STRTOHEX(std::string_view data, std::string_view prefix, std::string_view separator) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(data.size() * (2 + prefix.size() + separator.size()));
  for (size_t i = 0; i < data.size(); ++i) {
    if (i) out += separator;
    out += prefix;
    const auto b = static_cast<unsigned char>(data[i]);
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

} // namespace cuebench
