// Raw OSC lines that stand for many messages: "#" placeholders are replaced by each
// index of the range list that ends the line (/ch/##/mix/on ,i 0 1-8,10), one message
// per index. Used by the custom buttons, the chat, the Testing page and the automix.
#pragma once

#include <string>

namespace cuebench {

// Sends the line once, or once per index when it holds "#". A line the text-line
// parser refuses is skipped silently; a range item that spans too many indexes is
// refused with an error line.
void OSCSENDRANGEMSG(const std::string& line);

} // namespace cuebench
