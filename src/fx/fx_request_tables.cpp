#include "fx/fx_request_tables.h"

#include <array>

#include "fx/fx_request_maps.h"
#include "fx/fx_types.h"

namespace cuebench {

namespace {

// Each type's map by its catalogue number, beside its reply table; a type with no
// map has no parameter words.
constexpr std::array<FxRequestMap, FX_CATALOGUE_SIZE> kMaps = {{
    {kHallRequests},             // 0 Hall
    {kAmbienceRequests},         // 1 Ambience
    {kRichPlateReverbRequests},  // 2 Rich Plate Reverb
    {kRoomReverbRequests},       // 3 Room Reverb
    {kChamberReverbRequests},    // 4 Chamber Reverb
    {kPlateReverbRequests},      // 5 Plate Reverb
    {kVintageReverbRequests},    // 6 Vintage Reverb
    {kVintageRoomRequests},      // 7 Vintage Room
    {kGatedReverbRequests},      // 8 Gated Reverb
    {kReverseReverbRequests},    // 9 Reverse Reverb
    {},                          // 10 Stereo Delay
    {},                          // 11 3 Tap Delay
    {},                          // 12 Rhythm Delay
    {},                          // 13 Stereo Chorus
    {},                          // 14 Stereo Flanger
    {},                          // 15 Stereo Phaser
    {},                          // 16 Dimensional Chorus
    {},                          // 17 Mood Filter
    {},                          // 18 Rotary Speaker
    {},                          // 19 Tremola/Panner
    {},                          // 20 Suboctaver
    {},                          // 21 Delay + Chamber
    {},                          // 22 Chorus + Chamber
    {},                          // 23 Flanger + Chamber
    {},                          // 24 Delay + Chorus
    {},                          // 25 Delay + Flanger
    {},                          // 26 Modulation Delay
    {kDualGraphicsEQRequests},   // 27 Dual Graphics EQ
    {kStereoGraphicsEQRequests}, // 28 Stereo Graphics EQ
    {kDualGraphicsEQRequests},   // 29 Dual TruEQ
    {kStereoGraphicsEQRequests}, // 30 Stereo TruEQ
    {},                          // 31 Dual DeEsser
    {},                          // 32 Stereo DeEsser
    {},                          // 33 Stereo XTec EQ1
    {},                          // 34 Dual XTec EQ1
    {},                          // 35 Stereo XTec EQ5
    {},                          // 36 Dual XTec EQ5
    {},                          // 37 Wave Designer
    {},                          // 38 Precision Limiter
    {},                          // 39 Stereo Combinator
    {},                          // 40 Dual Combinator
    {},                          // 41 Stereo Fair Compressor
    {},                          // 42 M/S Fair Compressor
    {},                          // 43 Dual Fair Compressor
    {},                          // 44 Stereo Leisure Compressor
    {},                          // 45 Dual Leisure Compressor
    {},                          // 46 Stereo Ultimo Compressor
    {},                          // 47 Dual Ultimo Compressor
    {},                          // 48 Dual Enhancer
    {},                          // 49 Stereo Enhancer
    {},                          // 50 Dual Exciter
    {},                          // 51 Stereo Exciter
    {},                          // 52 Stereo Imager
    {},                          // 53 Edison EX1
    {},                          // 54 Sound Maxer
    {},                          // 55 Dual Guitar Amp
    {},                          // 56 Stereo Guitar Amp
    {},                          // 57 Dual Tube Stage
    {},                          // 58 Stereo Tube Stage
    {},                          // 59 Dual Pitch Shifter
    {},                          // 60 Stereo Pitch Shifter
}};

} // namespace

std::span<const FxRequestMap> fx_request_maps() { return kMaps; }

} // namespace cuebench
