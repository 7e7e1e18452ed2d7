// The row arrays of the per-type FX request maps, one array per type that has rows
// of its own; the catalogue (fx_catalogue.h) joins them by type, where types with the
// same words share one array.
#pragma once

#include <array>

#include "request/request_row.h"

namespace cuebench {

// fx_request_tables_reverb.cpp
extern const std::array<RequestRow, 12> kHallRequests;
// Each array is defined constexpr in the file named above its group. A namespace-scope constexpr
// variable is const, and so has internal linkage unless an extern declaration is seen first. Each
// defining file must therefore include this header before its definitions, or these names link to
// nothing. The sizes here must match those definitions.
extern const std::array<RequestRow, 10> kAmbienceRequests;
extern const std::array<RequestRow, 20> kRichPlateReverbRequests;
extern const std::array<RequestRow, 20> kRoomReverbRequests;
extern const std::array<RequestRow, 16> kChamberReverbRequests;
extern const std::array<RequestRow, 13> kPlateReverbRequests;
extern const std::array<RequestRow, 10> kVintageReverbRequests;
extern const std::array<RequestRow, 16> kVintageRoomRequests;
extern const std::array<RequestRow, 12> kGatedReverbRequests;
extern const std::array<RequestRow, 11> kReverseReverbRequests;
// fx_request_tables_delay_mod.cpp
extern const std::array<RequestRow, 14> kStereoDelayRequests;
// The 3 Tap Delay's 15 rows map one to one onto 01 to 15, with "gain", "pan" and "fact" told apart
// by the word after them.
extern const std::array<RequestRow, 15> k3TapDelayRequests;
extern const std::array<RequestRow, 15> kRhythmDelayRequests;
extern const std::array<RequestRow, 13> kStereoChorusRequests;
extern const std::array<RequestRow, 14> kStereoFlangerRequests;
extern const std::array<RequestRow, 12> kStereoPhaserRequests;
// The Dimensional Chorus rows begin at parameter 02, where "mode" and "ster" both land, so 7 rows
// cover 02 to 07.
extern const std::array<RequestRow, 7> kDimensionalChorusRequests;
extern const std::array<RequestRow, 14> kMoodFilterRequests;
// Sizes count request rows, not parameters: the Rotary Speaker has 9 rows for 8 parameters because
// "fast" and "slow" both address 08, the second inverted.
extern const std::array<RequestRow, 9> kRotarySpeakerRequests;
extern const std::array<RequestRow, 11> kTremolaPannerRequests;
// The Suboctaver rows address 02 to 05 and 07 to 10, each under an "a" or "b" qualifier; 01 and 06
// have no request word.
extern const std::array<RequestRow, 10> kSuboctaverRequests;
extern const std::array<RequestRow, 13> kDelayChamberRequests;
extern const std::array<RequestRow, 13> kChorusChamberRequests;
extern const std::array<RequestRow, 13> kFlangerChamberRequests;
extern const std::array<RequestRow, 13> kDelayChorusRequests;
extern const std::array<RequestRow, 14> kDelayFlangerRequests;
extern const std::array<RequestRow, 14> kModulationDelayRequests;
// fx_request_tables_eq.cpp
extern const std::array<RequestRow, 5> kDualGraphicsEQRequests;
extern const std::array<RequestRow, 5> kStereoGraphicsEQRequests;
extern const std::array<RequestRow, 8> kDualDeEsserRequests;
extern const std::array<RequestRow, 8> kStereoDeEsserRequests;
extern const std::array<RequestRow, 19> kStereoXTecEQ1Requests;
extern const std::array<RequestRow, 20> kDualXTecEQ1Requests;
extern const std::array<RequestRow, 15> kStereoXTecEQ5Requests;
extern const std::array<RequestRow, 16> kDualXTecEQ5Requests;
// fx_request_tables_dynamics.cpp
extern const std::array<RequestRow, 6> kWaveDesignerRequests;
extern const std::array<RequestRow, 8> kPrecisionLimiterRequests;
extern const std::array<RequestRow, 10> kStereoCombinatorRequests;
extern const std::array<RequestRow, 20> kDualCombinatorRequests;
extern const std::array<RequestRow, 3> kStereoFairCompressorRequests;
extern const std::array<RequestRow, 4> kMSFairCompressorRequests;
extern const std::array<RequestRow, 2> kStereoLeisureCompressorRequests;
extern const std::array<RequestRow, 4> kDualLeisureCompressorRequests;
extern const std::array<RequestRow, 1> kStereoUltimoCompressorRequests;
extern const std::array<RequestRow, 2> kDualUltimoCompressorRequests;

} // namespace cuebench
