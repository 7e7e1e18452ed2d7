// Areas that are not built yet: each says so in one error line and prepares nothing.
#include "link/commonutils.h"
#include "link/osctxrx.h"
#include "model/area_processors.h"

namespace cuebench {

// Used by every area that is not built yet. CONVOK set to false marks the conversion as failed,
// and no message is prepared.
void report_area_not_available(const std::string& area) {
  add_message("Error: The " + area + " area is not available yet");
  CONVOK = false;
}

// Each processor ignores its input and reports only its area word.
void XLIVEPROCESS(const std::string&) { report_area_not_available("xlive"); }
void USBPROCESS(const std::string&) { report_area_not_available("usb"); }
// X32 and X-Air routing share the word "routing", so both families show the same message.
void X32ROUTINGPROCESS(const std::string&) { report_area_not_available("routing"); }
void AIRROUTINGPROCESS(const std::string&) { report_area_not_available("routing"); }
// Both global configuration processors report "global".
void X32GLOBALCONFIGPROCESS(const std::string&) { report_area_not_available("global"); }
void AIRGLOBALCONFIGPROCESS(const std::string&) { report_area_not_available("global"); }
void DP48PROCESS(const std::string&) { report_area_not_available("dp48"); }
void CONFIGPROCESS(const std::string&) { report_area_not_available("config"); }

} // namespace cuebench
