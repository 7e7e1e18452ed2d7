// Routing requests of the X-Air family: sources and taps of the USB, Ultranet and
// aux outputs, the main and phones sources, the USB pairs of the returns and the
// input sources of the channels. AIRROUTINGPROCESS (area_processors.h) is the entry.
#pragma once

#include <string>

#include "model/area_processors.h"

namespace cuebench {

// Source and tap of each output of the range in word 4; prefix is "/routing/usb/",
// "/routing/p16/" or "/routing/aux/". Sends or stores its messages itself.
void AIRROUTSUBPROCESS(const std::string& line, const std::string& prefix);

} // namespace cuebench
