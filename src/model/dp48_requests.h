// The settings the X32 shares with its DP48 personal mixers, as data. The processor
// (DP48PROCESS) is declared with the other area processors.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace cuebench {

// A bitmap of four switches: 1 group names, 2 assignments, 4 levels, 8 pans.
inline constexpr std::string_view DP48_SCOPE = "/config/dp48/scope";
inline constexpr int32_t DP48_SCOPE_ALL = 15;
inline constexpr std::string_view DP48_BROADCAST = "/config/dp48/broadcast/"; // with its trailing "/"
inline constexpr int32_t DP48_BROADCAST_LAST = 2;                           // 0, a 1, b 2

enum class Dp48Kind : uint8_t {
  scope,     // the whole scope: all or none
  scope_bit, // one switch of the scope
  numbered,  // a group name or a channel assignment when word 4 is a number, else a switch
  broadcast, // the broadcast mode
};

struct Dp48Setting {
  std::array<std::string_view, 2> words; // the setting word cut to four letters
  Dp48Kind kind;
  int32_t group = 0;          // the scope switch: bit group - 1
  std::string_view prefix{};  // numbered: the address before the two-digit number
  bool text = false;          // numbered: the value is a text (a name), else an integer
};

inline constexpr Dp48Setting DP48_SETTINGS[] = {
    {{"scop"}, Dp48Kind::scope},
    {{"pan"}, Dp48Kind::scope_bit, 4},
    {{"name", "grou"}, Dp48Kind::numbered, 1, "/config/dp48/grpname/", true},
    {{"leve"}, Dp48Kind::scope_bit, 3},
    {{"broa"}, Dp48Kind::broadcast},
    {{"assi"}, Dp48Kind::numbered, 2, "/config/dp48/assign/", false},
};

} // namespace cuebench
