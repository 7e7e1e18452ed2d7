#include "request/processor_frame.h"

#include "link/appvars.h"
#include "link/osctxrx.h"

namespace cuebench {

void processor_frame(const char* set_type) {
  CONVOK = true;
  COMMANDSTR.clear();
  IVALUE = 0;
  if (STYPE == "T" || STYPE == "I") TYPESTR = "t";
  else if (STYPE == "S") TYPESTR = set_type;
  else if (STYPE == "D") TYPESTR = "r";
  else TYPESTR.clear(); // "G", "O", and "C", which on these families reads like a get
}

} // namespace cuebench
