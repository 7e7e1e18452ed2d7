#include "language/interpreter.h"

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/numtext.h"

namespace cuebench {

std::string STRIPWCMDSTR(const std::string& line) { return line; }
std::string STRIPCMDSTR(const std::string& line) { return STRIPCMD ? STRIPWCMDSTR(line) : line; }

void RUNTIDBITCMD(const std::string& line) {
  const std::string s = STRIPCMDSTR(line);
  const std::string verb = TRIMSTR(GETWORD(1, s), 5);
  if (verb == "delay") DTIME = str_to_int(GETWORD(2, s));
  else if (verb == "buffe") FADEDELAY = str_to_int(GETWORD(2, s)) + 90;
}

} // namespace cuebench
