// The row arrays of the per-type FX request maps, one array per type that has rows
// of its own; fx_request_tables.cpp joins them by catalogue number, where types with
// the same words share one array.
#pragma once

#include <array>

#include "fx/fx_request_row.h"

namespace cuebench {

// fx_request_tables_reverb.cpp
extern const std::array<RequestRow, 12> kHallRequests;
extern const std::array<RequestRow, 10> kAmbienceRequests;
extern const std::array<RequestRow, 20> kRichPlateReverbRequests;
extern const std::array<RequestRow, 20> kRoomReverbRequests;
extern const std::array<RequestRow, 16> kChamberReverbRequests;
extern const std::array<RequestRow, 13> kPlateReverbRequests;
extern const std::array<RequestRow, 10> kVintageReverbRequests;
extern const std::array<RequestRow, 16> kVintageRoomRequests;
extern const std::array<RequestRow, 12> kGatedReverbRequests;
extern const std::array<RequestRow, 11> kReverseReverbRequests;
// fx_request_tables_eq.cpp
extern const std::array<RequestRow, 5> kDualGraphicsEQRequests;
extern const std::array<RequestRow, 5> kStereoGraphicsEQRequests;

} // namespace cuebench
