#include "fx/fx_request_tables.h"

#include <array>

#include "fx/fx_catalogue.h"

namespace cuebench {

namespace {

// Each type's map by its catalogue number.
constexpr std::array<FxRequestMap, FX_CATALOGUE_SIZE> kMaps = fx_catalogue_column(&FxCatalogueRow::requests);

} // namespace

std::span<const FxRequestMap> fx_request_maps() { return kMaps; }

} // namespace cuebench
