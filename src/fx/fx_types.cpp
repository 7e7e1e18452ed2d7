/*
 * Holds the name tables shown for FX slot type and source replies, and turns console type numbers
 * into catalogue numbers. Slots 1 to 4 report types already in catalogue numbering and index
 * FXTYPE1 directly. Slots 5 to 8 use their own numbering: it indexes FXTYPE2 for names and goes
 * through SLOTTYPE2FXTYPE for anything keyed on the catalogue. Compile-time checks tie the two
 * numberings together, and every lookup checks slot and index, answering -1 or an empty name
 * instead of reading outside a table.
 */
#include "fx/fx_types.h"

#include "fx/fx_catalogue.h"

namespace cuebench {

// The catalogue's names, by type.
constexpr std::array<std::string_view, FX_CATALOGUE_SIZE> FXTYPE1 = fx_catalogue_column(&FxCatalogueRow::name);

// Indexed by the console's slot 5-8 type number. The check below requires each name to equal the
// catalogue name it maps to: index 12, Stereo Fair Compressor, maps to 12 + 29 = 41, and index 30,
// Stereo Phaser, maps to 15.
constexpr std::array<std::string_view, 34> FXTYPE2 = {
    // 0
    "Dual Graphics EQ", "Stereo Graphics EQ", "Dual TruEQ", "Stereo TruEQ", "Dual DeEsser",
    // 5
    "Stereo DeEsser", "Stereo XTec EQ1", "Dual XTec EQ1", "Stereo XTec EQ5", "Dual XTec EQ5",
    // 10
    "Wave Designer", "Precision Limiter", "Stereo Fair Compressor", "M/S Fair Compressor", "Dual Fair Compressor",
    // 15
    "Stereo Leisure Compressor", "Dual Leisure Compressor", "Stereo Ultimo Compressor", "Dual Ultimo Compressor", "Dual Enhancer",
    // 20
    "Stereo Enhancer", "Dual Exciter", "Stereo Exciter", "Stereo Imager", "Edison EX1",
    // 25
    "Sound Maxer", "Dual Guitar Amp", "Stereo Guitar Amp", "Dual Tube Stage", "Stereo Tube Stage",
    // 30
    "Stereo Phaser", "Mood Filter", "Tremola/Panner", "Suboctaver",
};

constexpr std::array<std::string_view, 18> FXSOURCE1 = {
    // 0
    "Insert", "Bus 01", "Bus 02", "Bus 03", "Bus 04", "Bus 05",
    // 6
    "Bus 06", "Bus 07", "Bus 08", "Bus 09", "Bus 10", "Bus 11",
    // 12
    "Bus 12", "Bus 13", "Bus 14", "Bus 15", "Bus 16", "Main MC",
};

// Index 0 is Off and channels 1 to 32 sit at their own numbers, so Bus 01 is 33.
constexpr std::array<std::string_view, 57> FXSOURCE2 = {
    // 0
    "Off", "Ch 01", "Ch 02", "Ch 03", "Ch 04", "Ch 05", "Ch 06", "Ch 07",
    // 8
    "Ch 08", "Ch 09", "Ch 10", "Ch 11", "Ch 12", "Ch 13", "Ch 14", "Ch 15",
    // 16
    "Ch 16", "Ch 17", "Ch 18", "Ch 19", "Ch 20", "Ch 21", "Ch 22", "Ch 23",
    // 24
    "Ch 24", "Ch 25", "Ch 26", "Ch 27", "Ch 28", "Ch 29", "Ch 30", "Ch 31",
    // 32
    "Ch 32", "Bus 01", "Bus 02", "Bus 03", "Bus 04", "Bus 05", "Bus 06", "Bus 07",
    // 40
    "Bus 08", "Bus 09", "Bus 10", "Bus 11", "Bus 12", "Bus 13", "Bus 14", "Bus 15",
    // 48
    "Bus 16", "Matrix 1", "Matrix 2", "Matrix 3", "Matrix 4", "Matrix 5", "Matrix 6", "Main LR",
    // 56
    "Main MC",
};

namespace {

// Every slot 5-8 type is a catalogue type of the same name.
constexpr bool slot_types_match_catalogue() {
  for (size_t n = 0; n < FXTYPE2.size(); ++n) {
    const int32_t t = SLOTTYPE2FXTYPE(static_cast<int32_t>(n));
    // The range test comes before indexing FXTYPE1, so an unmapped number fails the check instead
    // of reading outside the table.
    if (t < 0 || t >= FX_CATALOGUE_SIZE || FXTYPE2[n] != FXTYPE1[static_cast<size_t>(t)]) return false;
  }
  return true;
}
static_assert(slot_types_match_catalogue());

template <size_t N>
constexpr bool none_empty(const std::array<std::string_view, N>& names) {
  for (std::string_view s : names)
    if (s.empty()) return false;
  return true;
}
// This keeps an empty name free to mean "no entry", which is what entry and the name lookups
// return.
static_assert(none_empty(FXTYPE1) && none_empty(FXTYPE2) && none_empty(FXSOURCE1) && none_empty(FXSOURCE2));

template <size_t N>
std::string_view entry(const std::array<std::string_view, N>& names, int32_t n) {
  return n >= 0 && static_cast<size_t>(n) < N ? names[static_cast<size_t>(n)] : std::string_view{};
}

bool valid_slot(int32_t slot) { return slot >= 1 && slot <= 8; }

} // namespace

int32_t fx_address_slot(std::string_view address) {
  // Only the fifth character is read: /fx/3/par/01 gives 3, while /fx/9/... or a string shorter
  // than five characters gives 0.
  if (address.size() < 5 || address[4] < '1' || address[4] > '8') return 0;
  return address[4] - '0';
}

int32_t fx_catalogue_type(int32_t slot, int32_t type) {
  if (!valid_slot(slot)) return -1;
  if (slot > 4) return SLOTTYPE2FXTYPE(type);
  return type >= 0 && type < FX_CATALOGUE_SIZE ? type : -1;
}

std::string_view fx_type_name(int32_t slot, int32_t type) {
  if (!valid_slot(slot)) return {};
  return slot <= 4 ? entry(FXTYPE1, type) : entry(FXTYPE2, type);
}

std::string_view fx_source_name(int32_t slot, int32_t source) {
  if (!valid_slot(slot)) return {};
  return slot <= 4 ? entry(FXSOURCE1, source) : entry(FXSOURCE2, source);
}

} // namespace cuebench
