// Number texts, independent of the locale: "." is always the decimal separator.
//
// Accepted integer texts: an optional "+" or "-" followed by one or more decimal
// digits, nothing before or after, within the 32-bit signed range. Hexadecimal or
// other base prefixes and blanks are refused: users write decimal, and so does the
// program itself.
//
// Accepted float texts: an optional sign, decimal digits with an optional "." (at
// least one digit on either side), an optional exponent ("e" or "E", optional
// sign, digits). "inf", "nan", hexadecimal floats and values beyond the single
// range are refused; values too small for single precision read as zero (beyond
// the double range they are refused too).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cuebench {

// The run time's conversion error. It ends the line and the running tidbit; every
// entry point of the window catches it and reports what() the way the application's
// default handler would.
class EConvertError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// True when a user would take s for a number: a decimal number by the grammar above
// (one beyond the float range included), or "nan", "inf" or "infinity" in any case
// with an optional sign. A value word of that form that does not convert is refused,
// not read as the absence of a value.
bool looks_like_number(std::string_view s);

bool try_str_to_int(std::string_view s, int32_t& out);
bool try_str_to_int64(std::string_view s, int64_t& out);
bool try_str_to_float(std::string_view s, float& out);
bool try_str_to_double(std::string_view s, double& out);

// Throw EConvertError with the run time's wording on a text that is not a number.
int32_t str_to_int(std::string_view s);   // "\"x\" is an invalid integer"
float str_to_float(std::string_view s);   // "\"x\" is an invalid float"

std::string int_to_str(int64_t v);

} // namespace cuebench
