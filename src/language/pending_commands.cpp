// Routines of subsystems that are not built yet: each says so in one error line.
#include "language/commands.h"

#include "link/commonutils.h"

namespace cuebench {

void report_not_available(const std::string& what) {
  add_message("Error: The " + what + " command is not available yet");
}

void USBCMD(const std::string&) { report_not_available("usb"); }
void XLIVECMD(const std::string&) { report_not_available("xlive"); }
void TAPTEMPOCMD(const std::string&, const std::string&) { report_not_available("taptempo"); }

} // namespace cuebench
