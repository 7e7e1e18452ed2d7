// Routines of subsystems that are not built yet: each says so in one error line.
#include "language/commands.h"

#include "link/commonutils.h"

namespace cuebench {

void report_not_available(const std::string& what) {
  add_message("Error: The " + what + " command is not available yet");
}

void IMPORTCMD(const std::string&) { report_not_available("import"); }
void EXPORTCMD(const std::string&) { report_not_available("export"); }

} // namespace cuebench
