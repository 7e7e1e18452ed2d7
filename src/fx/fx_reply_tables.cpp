#include "fx/fx_reply_tables.h"

#include <array>

#include "fx/fx_types.h"

namespace cuebench {

namespace {

// Each type's table joins here by its catalogue number; until then the type's
// parameter replies keep their raw values.
constexpr std::array<FxTypeTable, FX_CATALOGUE_SIZE> kTables{};

} // namespace

std::span<const FxTypeTable> fx_reply_tables() { return kTables; }

} // namespace cuebench
