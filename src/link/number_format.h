// The number texts of the real-world replies, one helper per form so that every
// table writes numbers alike. "." is always the decimal point; no locale is read.
// A NaN, an infinity or a value too large to round gives the empty text, never a
// made-up number.
#pragma once

#include <string>
#include <string_view>

namespace cuebench {

// General float text of a single-precision value: ten significant digits, trailing
// zeros and a trailing point dropped, no thousands separator (0.5 -> "0.5",
// 0.6f -> "0.6000000238"). Magnitudes from 0.00001 up to 10^10 are written without
// exponent; outside that span the same digits go in exponent form, "E" and the
// exponent without "+" or leading zeros ("1.5E-7", "3.402823466E38"). Zero is "0".
std::string general_float_text(float v);
// The same general text with fifteen significant digits, for values computed in
// double precision; the span without exponent then reaches up to 10^15.
std::string general_double_text(double v);

// The fixed forms of the FX texts, each followed by unit exactly as given (the
// tables keep the unit's leading blank: " ms"). Rounding is to nearest, an exact half
// going to the even neighbour; a value that rounds to zero is never "-0". Magnitudes
// of 2^63 and above give the empty text.
// Integer: plain digits, no thousands separator (1250 -> "1250").
std::string integer_text(float v, std::string_view unit = {});
// One and two decimals, the integer digits grouped by three with ","
// (1250.5 -> "1,250.50", 20 -> "20.0").
std::string decimal1_text(float v, std::string_view unit = {});
std::string decimal2_text(float v, std::string_view unit = {});

// Raw float values of a decoded reply: FLOATDIGITS decimals ("0.7500"); twelve
// significant digits before the point at most, beyond that exponent form.
std::string reply_float_text(float v);
// The shortest text that reads back as the same double ("-2.25"), for numbers the
// console keeps as text.
std::string shortest_number_text(double v);
// One decimal, no grouping ("171.3"), for delay times shown in a unit.
std::string plain_decimal1_text(long double v);

} // namespace cuebench
