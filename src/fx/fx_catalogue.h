// The FX type catalogue: one row per FX type, in the catalogue numbering that every
// per-type table of the effects model is keyed on (the numbering of slots 1 to 4): the
// type's name, its request map and its reply table.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "fx/fx_reply_rows.h"
#include "fx/fx_reply_text.h"
#include "fx/fx_request_maps.h"
#include "fx/fx_request_tables.h"
#include "fx/fx_types.h"

namespace cuebench {

struct FxCatalogueRow {
  std::string_view name;
  FxRequestMap requests; // empty: the type has no parameter words
  FxTypeTable replies;   // empty: the type has no parameter texts
};

// A type whose words are another's reads that type's map. A type described as another
// reads that type's reply rows (all of them, or the first ones through a subspan); a
// Dual type reads its second side as its first, NN - offset.
inline constexpr std::array<FxCatalogueRow, FX_CATALOGUE_SIZE> FX_CATALOGUE = {{
    {"Hall", kHallRequests, {kHallRows}}, // 0
    {"Ambience", kAmbienceRequests, {kAmbienceRows}}, // 1
    {"Rich Plate Reverb", kRichPlateReverbRequests, {kRichPlateReverbRows}}, // 2
    {"Room Reverb", kRoomReverbRequests, {kRoomReverbRows}}, // 3
    {"Chamber Reverb", kChamberReverbRequests, {kChamberReverbRows}}, // 4
    {"Plate Reverb", kPlateReverbRequests, {kPlateReverbRows}}, // 5
    {"Vintage Reverb", kVintageReverbRequests, {kVintageReverbRows}}, // 6
    {"Vintage Room", kVintageRoomRequests, {kVintageRoomRows}}, // 7
    {"Gated Reverb", kGatedReverbRequests, {kGatedReverbRows}}, // 8
    {"Reverse Reverb", kReverseReverbRequests, {kReverseReverbRows}}, // 9
    {"Stereo Delay", kStereoDelayRequests, {kStereoDelayRows}}, // 10
    {"3 Tap Delay", k3TapDelayRequests, {k3TapDelayRows}}, // 11
    {"Rhythm Delay", kRhythmDelayRequests, {kRhythmDelayRows}}, // 12
    {"Stereo Chorus", kStereoChorusRequests, {kStereoChorusRows}}, // 13
    {"Stereo Flanger", kStereoFlangerRequests, {kStereoFlangerRows}}, // 14
    {"Stereo Phaser", kStereoPhaserRequests, {kStereoPhaserRows}}, // 15
    {"Dimensional Chorus", kDimensionalChorusRequests, {kDimensionalChorusRows}}, // 16
    {"Mood Filter", kMoodFilterRequests, {kMoodFilterRows}}, // 17
    {"Rotary Speaker", kRotarySpeakerRequests, {kRotarySpeakerRows}}, // 18
    {"Tremola/Panner", kTremolaPannerRequests, {kTremolaPannerRows}}, // 19
    {"Suboctaver", kSuboctaverRequests, {kSuboctaverRows}}, // 20
    {"Delay + Chamber", kDelayChamberRequests, {kDelayChamberRows}}, // 21
    {"Chorus + Chamber", kChorusChamberRequests, {kChorusChamberRows}}, // 22
    {"Flanger + Chamber", kFlangerChamberRequests, {kFlangerChamberRows}}, // 23
    {"Delay + Chorus", kDelayChorusRequests, {kDelayChorusRows}}, // 24
    {"Delay + Flanger", kDelayFlangerRequests, {kDelayFlangerRows}}, // 25
    {"Modulation Delay", kModulationDelayRequests, {kModulationDelayRows}}, // 26
    {"Dual Graphics EQ", kDualGraphicsEQRequests, {kBandGainRows}}, // 27
    {"Stereo Graphics EQ", kStereoGraphicsEQRequests, {kBandGainRows}}, // 28
    {"Dual TruEQ", kDualGraphicsEQRequests, {kBandGainRows}}, // 29
    {"Stereo TruEQ", kStereoGraphicsEQRequests, {kBandGainRows}}, // 30
    {"Dual DeEsser", kDualDeEsserRequests, {kDualDeEsserRows}}, // 31
    {"Stereo DeEsser", kStereoDeEsserRequests, {kStereoDeEsserRows}}, // 32
    {"Stereo XTec EQ1", kStereoXTecEQ1Requests, {kStereoXTecEQ1Rows}}, // 33
    {"Dual XTec EQ1", kDualXTecEQ1Requests, {kStereoXTecEQ1Rows, 12, 22, 11}}, // 34
    {"Stereo XTec EQ5", kStereoXTecEQ5Requests, {kStereoXTecEQ5Rows}}, // 35
    {"Dual XTec EQ5", kDualXTecEQ5Requests, {kStereoXTecEQ5Rows, 10, 18, 9}}, // 36
    {"Wave Designer", kWaveDesignerRequests, {kWaveDesignerRows}}, // 37
    {"Precision Limiter", kPrecisionLimiterRequests, {kPrecisionLimiterRows}}, // 38
    {"Stereo Combinator", kStereoCombinatorRequests, {kStereoCombinatorRows}}, // 39
    {"Dual Combinator", kDualCombinatorRequests, {kDualCombinatorRows, 31, 58, 29}}, // 40
    {"Stereo Fair Compressor", kStereoFairCompressorRequests, {kStereoFairCompressorRows}}, // 41
    {"M/S Fair Compressor", kMSFairCompressorRequests, {kStereoFairCompressorRows, 8, 14, 7}}, // 42
    {"Dual Fair Compressor", kMSFairCompressorRequests, {kStereoFairCompressorRows, 8, 14, 7}}, // 43
    {"Stereo Leisure Compressor", kStereoLeisureCompressorRequests, {kStereoLeisureCompressorRows}}, // 44
    {"Dual Leisure Compressor", kDualLeisureCompressorRequests, {kStereoLeisureCompressorRows, 6, 10, 5}}, // 45
    {"Stereo Ultimo Compressor", kStereoUltimoCompressorRequests, {kStereoUltimoCompressorRows}}, // 46
    {"Dual Ultimo Compressor", kDualUltimoCompressorRequests, {std::span(kStereoUltimoCompressorRows).first<6>(), 7, 12, 6}}, // 47
    {"Dual Enhancer", {}, {kDualEnhancerRows}}, // 48
    {"Stereo Enhancer", {}, {kStereoEnhancerRows}}, // 49
    {"Dual Exciter", {}, {kDualExciterRows, 8, 14, 7}}, // 50
    {"Stereo Exciter", {}, {kDualExciterRows}}, // 51
    {"Stereo Imager", {}, {kStereoImagerRows}}, // 52
    {"Edison EX1", {}, {kEdisonEX1Rows}}, // 53
    {"Sound Maxer", {}, {kSoundMaxerRows}}, // 54
    {"Dual Guitar Amp", {}, {kDualGuitarAmpRows, 10, 18, 9}}, // 55
    {"Stereo Guitar Amp", {}, {kStereoGuitarAmpRows}}, // 56
    {"Dual Tube Stage", {}, {kDualTubeStageRows}}, // 57
    {"Stereo Tube Stage", {}, {std::span(kDualTubeStageRows).first<13>()}}, // 58
    {"Dual Pitch Shifter", {}, {kDualPitchShifterRows}}, // 59
    {"Stereo Pitch Shifter", {}, {kStereoPitchShifterRows}}, // 60
}};

// One column of the catalogue, by type.
template <typename T>
constexpr std::array<T, FX_CATALOGUE_SIZE> fx_catalogue_column(T FxCatalogueRow::*member) {
  std::array<T, FX_CATALOGUE_SIZE> column{};
  for (size_t type = 0; type < column.size(); ++type) column[type] = FX_CATALOGUE[type].*member;
  return column;
}

} // namespace cuebench
