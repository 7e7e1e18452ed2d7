/*
 * Turns numbers into display texts, every digit coming from std::to_chars, so no locale is
 * consulted. Two private helpers do the reshaping: general_text rebuilds to_chars scientific
 * output into a significant-digit form with or without exponent, and fixed_text groups the integer
 * digits of to_chars fixed output by three and appends a unit. The public functions pick the digit
 * count or decimals and delegate, or call to_chars directly.
 */
#include "link/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "link/appvars.h" // FLOATDIGITS

namespace cuebench {

namespace {

// Below this every value still rounds to a 64-bit integer without overflow.
constexpr double kLargestRounded = 9223372036854775808.0; // 2^63

// Worked example, 1250.5 with 10 digits: to_chars gives "1.250500000e+03", the mantissa becomes
// "12505" once the point and trailing zeros go, the exponent is 3, and the plain branch splits
// four integer digits from the rest, giving "1250.5".
std::string general_text(double v, int digits) {
  if (!std::isfinite(v)) return {};
  if (v == 0.0) return "0"; // -0 too
  char buf[64];
  // d.ddd...e±XX, correctly rounded to the requested significant digits.
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
  if (res.ec != std::errc{}) return {};
  const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  const size_t e = sci.find('e');
  if (e == std::string_view::npos) return {};
  const bool negative = sci.front() == '-';
  std::string mant;
  // Collects the mantissa digits without sign or point; the next loop trims trailing zeros but
  // keeps at least one digit, so "1.000e+00" leaves "1".
  for (char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
    if (c != '.') mant += c;
  while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
  int exp = 0;
  std::string_view es = sci.substr(e + 1);
  if (!es.empty() && es.front() == '+') es.remove_prefix(1);
  std::from_chars(es.data(), es.data() + es.size(), exp);

  std::string out = negative ? "-" : "";
  // Plain form for exponents from -5 to digits-1: 0.00001 (exponent -5) stays plain, 1.5e-7
  // (exponent -7) goes to exponent form.
  if (exp >= -5 && exp < digits) {
    if (exp < 0) {
      out += "0.";
      // Exponent -3 with mantissa "25" gives "0." plus two zeros plus "25": "0.0025".
      out.append(static_cast<size_t>(-exp - 1), '0');
      out += mant;
    } else {
      const auto int_digits = static_cast<size_t>(exp) + 1;
      if (mant.size() <= int_digits) {
        out += mant;
        out.append(int_digits - mant.size(), '0');
      } else {
        out.append(mant, 0, int_digits);
        out += '.';
        out.append(mant, int_digits);
      }
    }
    return out;
  }
  // Exponent form: one digit, the point only when more digits follow, then "E" and the exponent
  // written by to_chars as a plain int, so no "+" and no leading zeros.
  out += mant.front();
  if (mant.size() > 1) {
    out += '.';
    out.append(mant, 1);
  }
  out += 'E';
  char eb[8];
  const auto er = std::to_chars(eb, eb + sizeof eb, exp);
  out.append(eb, er.ptr);
  return out;
}

std::string fixed_text(float v, int decimals, std::string_view unit) {
  const double d = v;
  // The float is widened to double first; non-finite values and magnitudes of 2^63 or more give
  // the empty text.
  if (!std::isfinite(d) || std::fabs(d) >= kLargestRounded) return {};
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, decimals);
  if (res.ec != std::errc{}) return {};
  std::string_view num(buf, static_cast<size_t>(res.ptr - buf));
  const bool negative = num.front() == '-';
  if (negative) num.remove_prefix(1);
  // A result made only of zeros and the point, such as "-0.00" from -0.001, loses its sign.
  const bool zero = num.find_first_not_of("0.") == std::string_view::npos;
  const size_t point = num.find('.');
  const std::string_view int_part = num.substr(0, point);

  std::string out = negative && !zero ? "-" : "";
  for (size_t i = 0; i < int_part.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it: "1250" gets one
    // before the "2", giving "1,250".
    if (i > 0 && (int_part.size() - i) % 3 == 0) out += ',';
    out += int_part[i];
  }
  if (point != std::string_view::npos) out += num.substr(point);
  out += unit;
  return out;
}

} // namespace

std::string general_float_text(float v) { return general_text(v, 10); }

std::string general_double_text(double v) { return general_text(v, 15); }

std::string integer_text(float v, std::string_view unit) {
  const double d = v;
  if (!std::isfinite(d) || std::fabs(d) >= kLargestRounded) return {};
  // nearbyint rounds halves to even; the cast is safe below 2^63 and drops a "-0".
  const auto n = static_cast<int64_t>(std::nearbyint(d));
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, n);
  std::string out(buf, res.ptr);
  out += unit;
  return out;
}

std::string decimal1_text(float v, std::string_view unit) { return fixed_text(v, 1, unit); }

std::string decimal2_text(float v, std::string_view unit) { return fixed_text(v, 2, unit); }

std::string reply_float_text(float v) {
  if (std::isnan(v)) return "Nan";
  if (std::isinf(v)) return v > 0 ? "+Inf" : "-Inf";
  const int digits = FLOATDIGITS < 0 ? 0 : (FLOATDIGITS > 20 ? 20 : FLOATDIGITS);
  char buf[128];
  // Twelve significant digits before the point at most; beyond that, exponent form.
  const auto fmt = std::fabs(static_cast<double>(v)) >= 1e12 ? std::chars_format::scientific : std::chars_format::fixed;
  // In scientific form, 11 decimals after the first digit make twelve significant digits.
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), fmt,
                                 fmt == std::chars_format::fixed ? digits : 11);
  (void)ec;
  std::string out(buf, ptr);
  if (fmt == std::chars_format::scientific)
    for (char& c : out)
      if (c == 'e') c = 'E';
  return out;
}

std::string shortest_number_text(double v) {
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc{} ? std::string(buf, ptr) : std::string{};
}

std::string plain_decimal1_text(long double v) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
  return ec == std::errc{} ? std::string(buf, end) : std::string{};
}

} // namespace cuebench
