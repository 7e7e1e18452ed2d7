// Routing requests of the X32 family: the input blocks of record and play mode, the
// AES50 and card blocks, the aux-in remap, the XLR output blocks and the user slots.
// X32ROUTINGPROCESS (area_processors.h) is the entry. Output targets go to
// X32ROUTOUTPROCESS, which sends them itself; for the others it prepares one message,
// which the dispatcher sends or stores.
#pragma once

#include <string>

#include "model/area_processors.h"

namespace cuebench {

// Each sets IVALUE from the source words of the (lower-cased) line: an 8-channel
// block, a 4-channel XLR block of outputs 1-4 or 9-12 (O) or 5-8 or 13-16 (E), the
// aux-in remap, a user slot. A word that names no source adds "Incorrect value" and
// clears CONVOK. None of them sends or changes COMMANDSTR.
void X32ROUTSUBPROCESS(const std::string& line);
void X32ROUTXLROPROCESS(const std::string& line);
void X32ROUTXLREPROCESS(const std::string& line);
void X32ROUTAUXPROCESS(const std::string& line);
void X32ROUTUSERINOUT(const std::string& line);

} // namespace cuebench
