// The per-type reply tables of every FX type, indexed by catalogue number: the
// catalogue's reply column.
#pragma once

#include <span>

#include "fx/fx_reply_text.h"

namespace cuebench {

// FX_CATALOGUE_SIZE tables; a type whose table is empty has no parameter texts.
std::span<const FxTypeTable> fx_reply_tables();

} // namespace cuebench
