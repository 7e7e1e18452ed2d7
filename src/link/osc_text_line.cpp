/*
 * Turns a raw text line "address ,types values" into the current message globals (COMMANDSTR,
 * TYPESTR, SVALUE and the typed value fields), which OSCSENDMSG then encodes. OSCSNDREC parses,
 * sends, and renders what the globals hold afterwards as a text line again, so STRTOOSC must
 * succeed before any send.
 */
#include "link/osc_text_line.h"

#include <cmath>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/oscutils.h"
#include "link/osctxrx.h"

namespace cuebench {

std::string_view rest_after_second_space(std::string_view line) {
  const size_t first = line.find(' ');
  if (first == std::string_view::npos) return {};
  const size_t second = line.find(' ', first + 1);
  if (second == std::string_view::npos) return {};
  return line.substr(second + 1);
}

bool STRTOOSC(std::string_view input) {
  OSCCLEARVALUES();
  std::string line;
  line.reserve(input.size() + 1);
  for (char c : input)
    if (c != '\n') line += c;
  // The X32's node lines are written without the leading slash.
  if (TRIMSTR(line, 4) == "node") line = "/node" + line.substr(4);
  // OSCCLEARVALUES has already run, so a refused line still leaves the current message cleared.
  if (line.empty() || line[0] != '/') return false;

  COMMANDSTR = GETWORD(1, line);
  std::string type = GETWORD(2, line);
  if (!type.empty() && type[0] == ',') type.erase(0, 1);
  TYPESTR = type;
  const std::string_view rest = rest_after_second_space(line);
  SVALUE = GETWORD(3, line);

  // With several type letters the whole rest stays one text, which encode_several later splits
  // into value words.
  if (type.size() > 1) {
    SVALUE = std::string(rest);
    return true;
  }
  if (type.empty()) return true;

  switch (type[0]) {
    case 'i':
      return try_str_to_int(SVALUE, IVALUE);
    case 'f':
      return try_str_to_float(SVALUE, FVALUE);
    case 's':
      // An "s" line with no value word drops its type, so the bare address goes out as a read.
      if (SVALUE.empty()) TYPESTR.clear();
      SVALUE = std::string(rest);
      return true;
    case 't': {
      SVALUE = std::string(rest);
      const std::string w1 = GETWORD(1, rest), w2 = GETWORD(2, rest);
      int32_t a = 0, b = 0;
      // Range words: "3 9" gives TMIN 3 and TMAX 9; a single "5" fails as the second word, giving
      // TMIN 0 and TMAX 5; no word at all gives 0..1.
      if (try_str_to_int(w2, b)) {
        TMAX = b; // kept when the first word then fails, like every field set before a failure
        if (!try_str_to_int(w1, a)) return false;
        TMIN = a;
        return true;
      }
      TMIN = 0;
      TMAX = try_str_to_int(w1, a) ? a : 1;
      return true;
    }
    case 'p':
      return try_str_to_float(SVALUE, PVALUE);
    case 'd':
      return try_str_to_float(SVALUE, DVALUE);
    case 'l': {
      SVALUE = std::string(rest);
      if (!try_str_to_float(GETWORD(1, rest), LVALUE) || !try_str_to_float(GETWORD(2, rest), MINVALUE) ||
          !try_str_to_float(GETWORD(3, rest), MAXVALUE))
        return false;
      // An empty range or a position that is not a number is never sent.
      return MINVALUE != MAXVALUE && std::isfinite(LIN2OSC(LVALUE, MINVALUE, MAXVALUE));
    }
    // A bitmap such as "101" becomes IVALUE 5 and is sent as an "i".
    case '%':
      if (!TRYBITMAP2INT(SVALUE, IVALUE)) return false;
      TYPESTR = "i";
      return true;
    default:
      return false;
  }
}

std::string OSCSNDREC(std::string_view line) {
  if (!STRTOOSC(line)) return {};
  // Cleared before the send so no earlier value text carries into the returned line.
  VALUESTR.clear();
  OSCSENDMSG();
  if (FAMSTR == "Wing" && SUSPENDMULTI) TYPESTR = "s";
  return COMMANDSTR + " ," + TYPESTR + " " + VALUESTR;
}

} // namespace cuebench
