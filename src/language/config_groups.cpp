/*
 * Lists the console preference addresses that make up each named configuration group, separately
 * for X32 consoles and for the other family. A group is looked up by the family flag together with
 * its word, because the words netw and misc name different address lists in the two families. A
 * word the family does not have gives an empty span. all_config_groups gives the words that make
 * up the whole configuration, in the order the caller receives them.
 */
#include "language/config_groups.h"

namespace cuebench {

namespace {

constexpr std::string_view X32_REMOTE[] = {
    "/-prefs/remote/enable", "/-prefs/remote/ioenable", "/-prefs/remote/port",
    "/-prefs/remote/protocol",
};

// Each address octet, gateway part and mask part is its own address, /0 to /3, so this group holds
// 13 entries.
constexpr std::string_view X32_NETWORK[] = {
    "/-prefs/ip/addr/0", "/-prefs/ip/addr/1", "/-prefs/ip/addr/2", "/-prefs/ip/addr/3",
    "/-prefs/ip/dhcp", "/-prefs/ip/gateway/0", "/-prefs/ip/gateway/1", "/-prefs/ip/gateway/2",
    "/-prefs/ip/gateway/3", "/-prefs/ip/mask/0", "/-prefs/ip/mask/1", "/-prefs/ip/mask/2",
    "/-prefs/ip/mask/3",
};

constexpr std::string_view X32_MISC[] = {
    "/-prefs/haflags", "/-prefs/lamp", "/-prefs/lampon", "/-prefs/lcdbright", "/-prefs/lcdcont",
    "/-prefs/rta/autogain", "/-prefs/rta/decay", "/-prefs/rta/det", "/-prefs/rta/gain",
    "/-prefs/rta/mode", "/-prefs/rta/option", "/-prefs/rta/peakhold", "/-prefs/rta/pos",
    "/-prefs/rta/source", "/-prefs/rta/visibility", "/-prefs/style", "/-prefs/bright",
    "/-prefs/iQ/01", "/-prefs/iQ/02", "/-prefs/iQ/03", "/-prefs/iQ/04", "/-prefs/iQ/05",
    "/-prefs/iQ/06", "/-prefs/iQ/07", "/-prefs/iQ/08", "/-prefs/iQ/09", "/-prefs/iQ/10",
    "/-prefs/iQ/11", "/-prefs/iQ/12", "/-prefs/iQ/13", "/-prefs/iQ/14", "/-prefs/iQ/15",
    "/-prefs/iQ/16", "/-prefs/iQ/01/iQmodel", "/-prefs/iQ/02/iQmodel", "/-prefs/iQ/03/iQmodel",
    "/-prefs/iQ/04/iQmodel", "/-prefs/iQ/05/iQmodel", "/-prefs/iQ/06/iQmodel",
    "/-prefs/iQ/07/iQmodel", "/-prefs/iQ/08/iQmodel", "/-prefs/iQ/09/iQmodel",
    "/-prefs/iQ/10/iQmodel", "/-prefs/iQ/11/iQmodel", "/-prefs/iQ/12/iQmodel",
    "/-prefs/iQ/13/iQmodel", "/-prefs/iQ/14/iQmodel", "/-prefs/iQ/15/iQmodel",
    "/-prefs/iQ/16/iQmodel", "/-prefs/card/ADATsync", "/-prefs/card/ADATwc", "/-prefs/card/MADIin",
    "/-prefs/card/MADImode", "/-prefs/card/MADIout", "/-prefs/card/MADIsrc", "/-prefs/card/UFifc",
    "/-prefs/card/UFmode", "/-prefs/card/USBmode",
};

// /-prefs/clockrate also sits in the other family's misc group; the two lists are separate, so
// editing one does not change the other.
constexpr std::string_view X32_GLOBAL[] = {
    "/-prefs/clockrate", "/-prefs/clocksource",
};

constexpr std::string_view X32_CONFIRM[] = {
    "/-prefs/confirm_general", "/-prefs/confirm_overwrite", "/-prefs/confirm_sceneload",
    "/-prefs/viewrtn", "/-prefs/selfollowsbank", "/-prefs/autosel", "/-prefs/sceneadvance",
    "/-prefs/clockmode", "/-prefs/safe_masterlevels", "/-prefs/hardmute", "/-prefs/dcamute",
    "/-prefs/invertmute", "/-prefs/show_control",
};

constexpr std::string_view OTHER_NETWORK[] = {
    "/-prefs/ap/channel", "/-prefs/ap/key", "/-prefs/ap/security", "/-prefs/ap/ssid",
    "/-prefs/is/addr/0", "/-prefs/is/addr/1", "/-prefs/is/addr/2", "/-prefs/is/addr/3",
    "/-prefs/is/gateway/0", "/-prefs/is/gateway/1", "/-prefs/is/gateway/2", "/-prefs/is/gateway/3",
    "/-prefs/is/key", "/-prefs/is/mask/0", "/-prefs/is/mask/1", "/-prefs/is/mask/2",
    "/-prefs/is/mask/3", "/-prefs/is/mode", "/-prefs/is/security", "/-prefs/is/ssid",
    "/-prefs/lan/addr/0", "/-prefs/lan/addr/1", "/-prefs/lan/addr/2", "/-prefs/lan/addr/3",
    "/-prefs/lan/gateway/0", "/-prefs/lan/gateway/1", "/-prefs/lan/gateway/2",
    "/-prefs/lan/gateway/3", "/-prefs/lan/mask/0", "/-prefs/lan/mask/1", "/-prefs/lan/mask/2",
    "/-prefs/lan/mask/3", "/-prefs/lan/mode",
};

constexpr std::string_view OTHER_MISC[] = {
    "/-prefs/clockrate", "/-prefs/dcamute", "/-prefs/hardmute", "/-prefs/midiconfig",
    "/-prefs/name", "/-prefs/playnext", "/-prefs/ponmute", "/-prefs/rta/decay", "/-prefs/rta/det",
    "/-prefs/usbifcmode", "/-prefs/x/osc",
};
// The word is compared whole and exactly, so a caller must pass the four-letter cut: network finds
// nothing, while netw finds the network list.
struct ConfigGroup {
  bool x32;
  std::string_view word;
  std::span<const std::string_view> addresses;
};

// Each pair of family flag and word appears once, so the first match in config_group is the only
// one and the row order does not matter.
constexpr ConfigGroup CONFIG_GROUPS[] = {
    {true, "remo", X32_REMOTE},     {true, "netw", X32_NETWORK},    {true, "misc", X32_MISC},
    {true, "glob", X32_GLOBAL},     {true, "conf", X32_CONFIRM},    {false, "netw", OTHER_NETWORK},
    {false, "misc", OTHER_MISC},
};

// Each word here has a row for its family in CONFIG_GROUPS, so config_group never comes back empty
// for one of them; note that this order differs from the table's.
constexpr std::string_view X32_ALL_CONFIG[] = {"glob", "conf", "remo", "netw", "misc"};
constexpr std::string_view OTHER_ALL_CONFIG[] = {"netw", "misc"};

} // namespace

// For example, (false, remo) matches no row, since remo is an X32 group only, and returns an empty
// span.
std::span<const std::string_view> config_group(bool x32, std::string_view group) {
  for (const ConfigGroup& g : CONFIG_GROUPS)
    if (g.x32 == x32 && g.word == group) return g.addresses;
  return {};
}

std::span<const std::string_view> all_config_groups(bool x32) {
  if (x32) return X32_ALL_CONFIG;
  return OTHER_ALL_CONFIG;
}

} // namespace cuebench
