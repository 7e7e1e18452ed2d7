// The area catalogue: every area word of the X32 and X-Air requests and fades, one row
// per area in the order the dispatcher tests them, with what each family makes of it:
// the processor, the strip address, the index text, the last index, the pair link,
// the solo name and the fade addresses.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace cuebench {

// What the dispatcher runs for an area in one family.
enum class AreaRun : uint8_t {
  none,        // nothing: the family has no such area
  strip,       // the strip processor on prefix + index text (the prefix alone without indexes)
  headamp,     // the strip processor on the prefix, with the index text beside it
  mute_group,  // the processor frame, then the group's on/off at prefix + index text
  fx_slot,     // the FX slot processor with the index text
  xlive,
  usb,
  rta,
  x32_routing,
  air_routing,
  x32_global,
  air_global,
  dp48,
  config,
};

// An area in one family.
struct AreaColumn {
  AreaRun run = AreaRun::none;
  std::string_view prefix{}; // strip address; the index text follows where the area has indexes
  // Index text: index n in this many digits; 0 takes the family's own width (two digits
  // on X32, n as it is elsewhere).
  int8_t digits = 0;
  bool from_zero = false;  // the index text counts from 0 (X32 headamps: 1 is "000")
  // Highest index, from 1; 0: one strip, whose parameter is word 3 (or no strip at all:
  // FX sends outside X-Air).
  int32_t last = 0;
  int8_t fade_digits = 0;  // index digits of the fade addresses; 0: one strip, no index
  int8_t solo_digits = 0;  // number of the solo name in this many digits; 0: the index text
};

// What a word of a row is taken for, one bit each.
enum AreaUse : uint8_t {
  area_request = 1 << 0, // an area word of the requests
  area_strip = 1 << 1,   // the strip's own name, not a synonym: its solo name and link address
  area_fade = 1 << 2,    // an area word of the X32 and X-Air fades
  area_wing = 1 << 3,    // an area word of the Wing fades and of the level swap
};

struct AreaWord {
  std::string_view word{}; // first four letters, lower case; a shorter word stands for itself
  uint8_t uses = 0;        // AreaUse bits; an empty slot has none
};

struct AreaRow {
  std::array<AreaWord, 3> words{};
  AreaColumn x32{};
  AreaColumn others{};      // every family but X32
  bool xair_only = false;   // of the other families only X-Air runs the row (FX sends)
  std::string_view link{};  // pair link query prefix of its strips; empty: not linked in pairs
  std::string_view solo{};  // solo name, before its number
  std::string_view wing{};  // Wing node prefix
  std::string_view fader = "/mix/fader"; // fader leaf of the fade addresses
};

// The rows in the dispatcher's order.
std::span<const AreaRow> area_catalogue();

// The first row with word (an area word as cut) for use; nothing for an empty word.
const AreaRow* find_area(std::string_view word, AreaUse use);

// The row's column of the family (X32 or not).
const AreaColumn& area_column(const AreaRow& row, bool x32);

// Pair link query prefix of the strips named by word 2 (by its first three letters, as
// cut, which are those of a linked row's words); empty for strips not linked in pairs.
std::string_view pair_link_prefix(std::string_view letters);

// True for the strip address of an area without indexes ("/main/st", "/lr", ...).
bool strip_without_index(std::string_view prefix);

} // namespace cuebench
