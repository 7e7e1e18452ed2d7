// The row arrays of the per-type FX reply tables, one array per type that has rows
// of its own; the catalogue (fx_catalogue.h) joins them by type, with the repeats of
// the Dual types. Shared here so that one type can read another's rows.
#pragma once

#include <array>
#include <string_view>

#include "fx/fx_reply_text.h"

namespace cuebench {

// Option lists that more than one theme uses.
inline constexpr std::string_view kOffOn[] = {"Off", "On"};
inline constexpr std::string_view kStereoMidSide[] = {"Stereo", "Mid/Side"};

// fx_reply_tables_reverb.cpp
extern const std::array<FxReplyRow, 12> kHallRows;
// Each declared size must equal its definition's, and the defining files include this header, so
// adding or dropping a row there breaks the build until the size here follows.
extern const std::array<FxReplyRow, 10> kAmbienceRows;
extern const std::array<FxReplyRow, 16> kRichPlateReverbRows;
extern const std::array<FxReplyRow, 16> kRoomReverbRows;
extern const std::array<FxReplyRow, 16> kChamberReverbRows;
extern const std::array<FxReplyRow, 12> kPlateReverbRows;
extern const std::array<FxReplyRow, 10> kVintageReverbRows;
extern const std::array<FxReplyRow, 13> kVintageRoomRows;
extern const std::array<FxReplyRow, 10> kGatedReverbRows;
extern const std::array<FxReplyRow, 9> kReverseReverbRows;
// fx_reply_tables_delay_mod.cpp
extern const std::array<FxReplyRow, 12> kStereoDelayRows;
extern const std::array<FxReplyRow, 15> k3TapDelayRows;
extern const std::array<FxReplyRow, 15> kRhythmDelayRows;
extern const std::array<FxReplyRow, 11> kStereoChorusRows;
extern const std::array<FxReplyRow, 12> kStereoFlangerRows;
extern const std::array<FxReplyRow, 12> kStereoPhaserRows;
extern const std::array<FxReplyRow, 7> kDimensionalChorusRows;
extern const std::array<FxReplyRow, 14> kMoodFilterRows;
extern const std::array<FxReplyRow, 8> kRotarySpeakerRows;
extern const std::array<FxReplyRow, 9> kTremolaPannerRows;
extern const std::array<FxReplyRow, 10> kSuboctaverRows;
extern const std::array<FxReplyRow, 12> kDelayChamberRows;
extern const std::array<FxReplyRow, 12> kChorusChamberRows;
extern const std::array<FxReplyRow, 12> kFlangerChamberRows;
extern const std::array<FxReplyRow, 12> kDelayChorusRows;
extern const std::array<FxReplyRow, 12> kDelayFlangerRows;
extern const std::array<FxReplyRow, 12> kModulationDelayRows;
// fx_reply_tables_eq.cpp
extern const std::array<FxReplyRow, 1> kBandGainRows;
extern const std::array<FxReplyRow, 6> kDualDeEsserRows;
extern const std::array<FxReplyRow, 6> kStereoDeEsserRows;
// Read by type 33, and by type 34, whose catalogue entry adds 12, 22 and 11 so that its second
// side reads these rows as NN - 11.
extern const std::array<FxReplyRow, 11> kStereoXTecEQ1Rows;
// Also read by type 36, with 10, 18 and 9 for its second side.
extern const std::array<FxReplyRow, 9> kStereoXTecEQ5Rows;
// fx_reply_tables_dynamics.cpp
extern const std::array<FxReplyRow, 6> kWaveDesignerRows;
extern const std::array<FxReplyRow, 8> kPrecisionLimiterRows;
extern const std::array<FxReplyRow, 29> kStereoCombinatorRows;
// Only type 40 reads it, with its second side read as NN - 29.
extern const std::array<FxReplyRow, 29> kDualCombinatorRows;
// Read by types 41, 42 and 43; the last two add a second side read as NN - 7.
extern const std::array<FxReplyRow, 7> kStereoFairCompressorRows;
// Read by type 44, and by type 45 with a second side read as NN - 5.
extern const std::array<FxReplyRow, 5> kStereoLeisureCompressorRows;
// Type 47 reads only the first six rows through a fixed-size subspan, which compiles only while
// this array holds at least six.
extern const std::array<FxReplyRow, 8> kStereoUltimoCompressorRows;
// fx_reply_tables_other.cpp
extern const std::array<FxReplyRow, 16> kDualEnhancerRows;
extern const std::array<FxReplyRow, 9> kStereoEnhancerRows;
// Read by types 50 and 51; only type 50 adds a second side.
extern const std::array<FxReplyRow, 7> kDualExciterRows;
extern const std::array<FxReplyRow, 7> kStereoImagerRows;
extern const std::array<FxReplyRow, 8> kEdisonEX1Rows;
extern const std::array<FxReplyRow, 8> kSoundMaxerRows;
extern const std::array<FxReplyRow, 10> kDualGuitarAmpRows;
extern const std::array<FxReplyRow, 9> kStereoGuitarAmpRows;
// Type 58 reads the first 13 rows, and the size declared here lets that bound be checked at
// compile time.
extern const std::array<FxReplyRow, 20> kDualTubeStageRows;
extern const std::array<FxReplyRow, 12> kDualPitchShifterRows;
extern const std::array<FxReplyRow, 6> kStereoPitchShifterRows;

} // namespace cuebench
