// The request maps of every FX type, indexed by catalogue number: which parameter
// words (with which qualifiers) address which parameter of the loaded effect.
#pragma once

#include <span>

#include "fx/fx_request_row.h"

namespace cuebench {

using FxRequestMap = std::span<const RequestRow>;

// FX_CATALOGUE_SIZE maps; a type whose map is empty has no parameter words.
std::span<const FxRequestMap> fx_request_maps();

} // namespace cuebench
