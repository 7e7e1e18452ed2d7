#include "language/tidbit_files.h"

namespace cuebench {

bool SENDTIDBITFILE(const std::string&) { return false; }
void STRIPFILECMD(const std::string&) {}

} // namespace cuebench
