/*
 * Reads locale-independent number texts. Floats pass the strict grammar of is_decimal_float first,
 * lose their sign, and go to std::from_chars as a bare magnitude, with a second read in double to
 * tell underflow from overflow. Integers are read as an unsigned 64-bit magnitude and checked
 * against the limit for their sign; the 32-bit reader narrows that result. The throwing forms wrap
 * the try_ forms, and looks_like_number also accepts the special words the parsers refuse.
 */
#include "link/number_parse.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace cuebench {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Checks the decimal float grammar of number_parse.h; from_chars alone would also take
// "inf", "nan" and a few forms users never write.
bool is_decimal_float(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t int_digits = 0, frac_digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++int_digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++frac_digits;
  }
  // At least one digit on either side of the point: "5." and ".5" pass, while "." and a lone sign
  // do not.
  if (int_digits + frac_digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++exp_digits;
    // "1e" and "1e+" are refused; an exponent needs digits.
    if (exp_digits == 0) return false;
  }
  return i == s.size();
}

// from_chars takes neither a leading "+" nor a leading "." after a sign well in all
// versions, so hand it the bare magnitude and apply the sign ourselves.
template <typename T>
bool parse_float(std::string_view s, T& out) {
  if (!is_decimal_float(s)) return false;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  T v{};
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // A float that underflows single precision reads as zero; one that overflows is refused.
    double d{};
    auto [p2, ec2] = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
    // A magnitude below 1 means the text underflowed single precision and reads as zero; anything
    // else overflowed or failed. For a double target this second read fails the same way, so a
    // text beyond the double range is refused.
    if (ec2 != std::errc{} || std::fabs(d) >= 1.0) return false;
    v = 0;
    ptr = p2;
  } else if (ec != std::errc{}) {
    return false;
  }
  if (ptr != s.data() + s.size() || !std::isfinite(v)) return false;
  // The sign is applied after reading, so "-0" gives negative zero.
  out = negative ? -v : v;
  return true;
}

} // namespace

bool looks_like_number(std::string_view s) {
  if (is_decimal_float(s)) return true;
  // Past the grammar, only the special words remain, compared after an ASCII lowercase; "nan("
  // with any content up to a final ")" counts.
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  std::string lower(s);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower == "nan" || lower == "inf" || lower == "infinity" || (lower.starts_with("nan(") && lower.ends_with(")"));
}

bool try_str_to_int64(std::string_view s, int64_t& out) {
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  for (char c : s)
    if (!is_digit(c)) return false;
  uint64_t mag = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), mag);
  if (ec != std::errc{} || ptr != s.data() + s.size()) return false;
  // The negative side allows one more: "-9223372036854775808" is accepted, its positive
  // counterpart is not.
  const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1u : 0u);
  if (mag > limit) return false;
  // 0 - mag wraps in unsigned arithmetic, giving the two's complement of the magnitude before the
  // conversion to int64_t.
  out = negative ? static_cast<int64_t>(0 - mag) : static_cast<int64_t>(mag);
  return true;
}

bool try_str_to_int(std::string_view s, int32_t& out) {
  int64_t v = 0;
  if (!try_str_to_int64(s, v)) return false;
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(v);
  return true;
}

bool try_str_to_float(std::string_view s, float& out) { return parse_float(s, out); }
bool try_str_to_double(std::string_view s, double& out) { return parse_float(s, out); }

int32_t str_to_int(std::string_view s) {
  int32_t v = 0;
  if (!try_str_to_int(s, v)) throw EConvertError("\"" + std::string(s) + "\" is an invalid integer");
  return v;
}

float str_to_float(std::string_view s) {
  float v = 0;
  if (!try_str_to_float(s, v)) throw EConvertError("\"" + std::string(s) + "\" is an invalid float");
  return v;
}

std::string int_to_str(int64_t v) {
  // 24 bytes hold the 20 characters of the longest int64 text.
  char buf[24];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  return std::string(buf, ptr);
}

} // namespace cuebench
