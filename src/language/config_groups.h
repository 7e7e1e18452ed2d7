// The console preference addresses that *store N misc* and its kin store, by family
// and group word, in the order in which they are stored.
#pragma once

#include <span>
#include <string_view>

namespace cuebench {

// The addresses of a group for the X32 family (x32 true) or every other family; empty
// for a group word the family does not have. The word is compared exactly
// ("remo", "netw", "misc", "glob", "conf").
std::span<const std::string_view> config_group(bool x32, std::string_view group);

// The groups of *store N allconfig*, in the order in which they are stored.
std::span<const std::string_view> all_config_groups(bool x32);

} // namespace cuebench
