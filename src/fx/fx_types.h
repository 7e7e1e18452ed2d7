// The four name tables of the FX slots and the mapping of X32 slot 5-8 type numbers
// onto the catalogue numbering that every per-type table of the effects model is
// keyed on (fx_catalogue.h).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace cuebench {

inline constexpr int32_t FX_CATALOGUE_SIZE = 61;

// Type names of slots 1 to 4, in catalogue numbering: the catalogue's names.
extern const std::array<std::string_view, FX_CATALOGUE_SIZE> FXTYPE1;
// Type names of X32 slots 5 to 8, in the console's numbering for those slots.
extern const std::array<std::string_view, 34> FXTYPE2;
// Source names of slots 1 to 4 and of slots 5 to 8.
extern const std::array<std::string_view, 18> FXSOURCE1;
extern const std::array<std::string_view, 57> FXSOURCE2;

// Catalogue number of a slot 5-8 type number; -1 for a number the slots do not use.
constexpr int32_t SLOTTYPE2FXTYPE(int32_t type) {
  if (type >= 0 && type <= 11) return type + 27;
  if (type >= 12 && type <= 29) return type + 29;
  switch (type) {
    case 30: return 15;
    case 31: return 17;
    case 32: return 19;
    case 33: return 20;
    default: return -1;
  }
}

// Catalogue number of a type number as the console reports it for slot (1 to 8):
// unmapped for slots 1 to 4, through SLOTTYPE2FXTYPE above. -1 for another slot or
// a number outside the catalogue.
int32_t fx_catalogue_type(int32_t slot, int32_t type);

// The FX slot of an address, from its fifth character ("/fx/N/..."); 0 for anything
// but 1 to 8.
int32_t fx_address_slot(std::string_view address);

// Names shown for a type or source reply of slot (1 to 8); empty for another slot or
// for a number outside the slot's table (the console numbers are never trusted).
std::string_view fx_type_name(int32_t slot, int32_t type);
std::string_view fx_source_name(int32_t slot, int32_t source);

} // namespace cuebench
