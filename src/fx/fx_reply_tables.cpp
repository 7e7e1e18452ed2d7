#include "fx/fx_reply_tables.h"

#include <array>

#include "fx/fx_catalogue.h"

namespace cuebench {

namespace {

// Each type's reply table by its catalogue number.
constexpr std::array<FxTypeTable, FX_CATALOGUE_SIZE> kTables = fx_catalogue_column(&FxCatalogueRow::replies);

} // namespace

std::span<const FxTypeTable> fx_reply_tables() { return kTables; }

} // namespace cuebench
