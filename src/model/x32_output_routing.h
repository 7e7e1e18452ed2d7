// Routing requests about the outputs of an X32-family console: source and tap,
// polarity, delay and the iQ speaker settings of each output of a range.
#pragma once

#include <string>

namespace cuebench {

// line is the lower-cased request line, prefix "/outputs/main/", "/outputs/aux/",
// "/outputs/p16/", "/outputs/rec/" or "/outputs/aes/". Sends or stores every message
// itself and leaves CONVOK false. Leaves SPKVAL (model requests) and DELUNIT (delay
// time queries) for the reply texts.
void X32ROUTOUTPROCESS(const std::string& line, const std::string& prefix);

} // namespace cuebench
