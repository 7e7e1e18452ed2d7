#include "model/reply_text.h"

#include "link/appvars.h"

namespace cuebench {

// The real-world texts arrive with the reply tables; until then a reply keeps its raw values.
void OSCRET2REALVALUE() { REALSTR.clear(); }

} // namespace cuebench
