#include "fx/fx_request_tables.h"

#include <array>

#include "fx/fx_request_maps.h"
#include "fx/fx_types.h"

namespace cuebench {

namespace {

// Each type's map by its catalogue number, beside its reply table; a type with no
// map has no parameter words.
constexpr std::array<FxRequestMap, FX_CATALOGUE_SIZE> kMaps = {{
    {kHallRequests},                    // 0 Hall
    {kAmbienceRequests},                // 1 Ambience
    {kRichPlateReverbRequests},         // 2 Rich Plate Reverb
    {kRoomReverbRequests},              // 3 Room Reverb
    {kChamberReverbRequests},           // 4 Chamber Reverb
    {kPlateReverbRequests},             // 5 Plate Reverb
    {kVintageReverbRequests},           // 6 Vintage Reverb
    {kVintageRoomRequests},             // 7 Vintage Room
    {kGatedReverbRequests},             // 8 Gated Reverb
    {kReverseReverbRequests},           // 9 Reverse Reverb
    {kStereoDelayRequests},             // 10 Stereo Delay
    {k3TapDelayRequests},               // 11 3 Tap Delay
    {kRhythmDelayRequests},             // 12 Rhythm Delay
    {kStereoChorusRequests},            // 13 Stereo Chorus
    {kStereoFlangerRequests},           // 14 Stereo Flanger
    {kStereoPhaserRequests},            // 15 Stereo Phaser
    {kDimensionalChorusRequests},       // 16 Dimensional Chorus
    {kMoodFilterRequests},              // 17 Mood Filter
    {kRotarySpeakerRequests},           // 18 Rotary Speaker
    {kTremolaPannerRequests},           // 19 Tremola/Panner
    {kSuboctaverRequests},              // 20 Suboctaver
    {kDelayChamberRequests},            // 21 Delay + Chamber
    {kChorusChamberRequests},           // 22 Chorus + Chamber
    {kFlangerChamberRequests},          // 23 Flanger + Chamber
    {kDelayChorusRequests},             // 24 Delay + Chorus
    {kDelayFlangerRequests},            // 25 Delay + Flanger
    {kModulationDelayRequests},         // 26 Modulation Delay
    {kDualGraphicsEQRequests},          // 27 Dual Graphics EQ
    {kStereoGraphicsEQRequests},        // 28 Stereo Graphics EQ
    {kDualGraphicsEQRequests},          // 29 Dual TruEQ
    {kStereoGraphicsEQRequests},        // 30 Stereo TruEQ
    {kDualDeEsserRequests},             // 31 Dual DeEsser
    {kStereoDeEsserRequests},           // 32 Stereo DeEsser
    {kStereoXTecEQ1Requests},           // 33 Stereo XTec EQ1
    {kDualXTecEQ1Requests},             // 34 Dual XTec EQ1
    {kStereoXTecEQ5Requests},           // 35 Stereo XTec EQ5
    {kDualXTecEQ5Requests},             // 36 Dual XTec EQ5
    {kWaveDesignerRequests},            // 37 Wave Designer
    {kPrecisionLimiterRequests},        // 38 Precision Limiter
    {kStereoCombinatorRequests},        // 39 Stereo Combinator
    {kDualCombinatorRequests},          // 40 Dual Combinator
    {kStereoFairCompressorRequests},    // 41 Stereo Fair Compressor
    {kMSFairCompressorRequests},        // 42 M/S Fair Compressor
    {kMSFairCompressorRequests},        // 43 Dual Fair Compressor
    {kStereoLeisureCompressorRequests}, // 44 Stereo Leisure Compressor
    {kDualLeisureCompressorRequests},   // 45 Dual Leisure Compressor
    {kStereoUltimoCompressorRequests},  // 46 Stereo Ultimo Compressor
    {kDualUltimoCompressorRequests},    // 47 Dual Ultimo Compressor
    {},                                 // 48 Dual Enhancer
    {},                                 // 49 Stereo Enhancer
    {},                                 // 50 Dual Exciter
    {},                                 // 51 Stereo Exciter
    {},                                 // 52 Stereo Imager
    {},                                 // 53 Edison EX1
    {},                                 // 54 Sound Maxer
    {},                                 // 55 Dual Guitar Amp
    {},                                 // 56 Stereo Guitar Amp
    {},                                 // 57 Dual Tube Stage
    {},                                 // 58 Stereo Tube Stage
    {},                                 // 59 Dual Pitch Shifter
    {},                                 // 60 Stereo Pitch Shifter
}};

} // namespace

std::span<const FxRequestMap> fx_request_maps() { return kMaps; }

} // namespace cuebench
