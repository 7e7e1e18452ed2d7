// Area processors the dispatcher hands a request line to. Each starts with the
// processor frame and leaves one prepared message for the dispatcher, but for two:
// RTACONFIGPROCESS prepares nothing, and X32ROUTINGPROCESS hands output targets to
// X32ROUTOUTPROCESS, which sends or stores each message itself and leaves CONVOK false.
#pragma once

#include <string>

namespace cuebench {

void CHSTRIPPROCESS(const std::string& prefix, const std::string& line, const std::string& index);
void XLIVEPROCESS(const std::string& line);
void USBPROCESS(const std::string& line);
void RTACONFIGPROCESS(const std::string& line);
void X32ROUTINGPROCESS(const std::string& line);
void AIRROUTINGPROCESS(const std::string& line);
void X32GLOBALCONFIGPROCESS(const std::string& line);
void AIRGLOBALCONFIGPROCESS(const std::string& line);
void DP48PROCESS(const std::string& line);
void CONFIGPROCESS(const std::string& line);
// Wing lines, which the dispatcher hands over whole.
void WGETSETCHGCMD(const std::string& line);

} // namespace cuebench
