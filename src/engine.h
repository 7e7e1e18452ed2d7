// The engine's one reset: every layer's shared state back to its start-up values, in
// the fixed start-up order, with the hooks by which a lower layer reaches a higher one.
#pragma once

namespace cuebench {

// Puts every shared value of every layer and the test seams (clock, sleeper, receive
// view) back to their start-up values and installs the hooks. The window's settings
// step (apply_window_settings) comes after it. The search's broadcast address is a
// parameter of the link, not start-up state: the reset leaves it alone.
void reset_shared_state();

} // namespace cuebench
