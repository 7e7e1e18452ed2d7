#include "fx/fx_request_tables.h"

#include <array>

#include "fx/fx_types.h"

namespace cuebench {

namespace {

// Each type's map joins here by its catalogue number, beside its reply table.
constexpr std::array<FxRequestMap, FX_CATALOGUE_SIZE> kMaps{};

} // namespace

std::span<const FxRequestMap> fx_request_maps() { return kMaps; }

} // namespace cuebench
