// The processor frame: how every area processor starts, so that each prepares one
// message from a clean current message and leaves sending or storing to its caller.
#pragma once

namespace cuebench {

// CONVOK true, an empty address, IVALUE 0, and the type letters of the operation
// letter. set_type is the type letter of a set ("i", or "f" for the FX slot processor).
void processor_frame(const char* set_type = "i");

} // namespace cuebench
