#include "model/request_dispatcher.h"

namespace cuebench {

void GETSETCHGCMD(const std::string&) { report_not_available("request"); }

} // namespace cuebench
