#include "fx/fx_reply_tables.h"

#include <array>

#include "fx/fx_reply_rows.h"
#include "fx/fx_types.h"

namespace cuebench {

namespace {

// A type described as another reads that type's rows (all of them, or the first ones
// through a subspan); a Dual type reads its second side as its first, NN - offset.
constexpr std::array<FxTypeTable, FX_CATALOGUE_SIZE> kTables = {{
    {kHallRows},                                                   // 0 Hall
    {kAmbienceRows},                                               // 1 Ambience
    {kRichPlateReverbRows},                                        // 2 Rich Plate Reverb
    {kRoomReverbRows},                                             // 3 Room Reverb
    {kChamberReverbRows},                                          // 4 Chamber Reverb
    {kPlateReverbRows},                                            // 5 Plate Reverb
    {kVintageReverbRows},                                          // 6 Vintage Reverb
    {kVintageRoomRows},                                            // 7 Vintage Room
    {kGatedReverbRows},                                            // 8 Gated Reverb
    {kReverseReverbRows},                                          // 9 Reverse Reverb
    {kStereoDelayRows},                                            // 10 Stereo Delay
    {k3TapDelayRows},                                              // 11 3 Tap Delay
    {kRhythmDelayRows},                                            // 12 Rhythm Delay
    {kStereoChorusRows},                                           // 13 Stereo Chorus
    {kStereoFlangerRows},                                          // 14 Stereo Flanger
    {kStereoPhaserRows},                                           // 15 Stereo Phaser
    {kDimensionalChorusRows},                                      // 16 Dimensional Chorus
    {kMoodFilterRows},                                             // 17 Mood Filter
    {kRotarySpeakerRows},                                          // 18 Rotary Speaker
    {kTremolaPannerRows},                                          // 19 Tremola/Panner
    {kSuboctaverRows},                                             // 20 Suboctaver
    {kDelayChamberRows},                                           // 21 Delay + Chamber
    {kChorusChamberRows},                                          // 22 Chorus + Chamber
    {kFlangerChamberRows},                                         // 23 Flanger + Chamber
    {kDelayChorusRows},                                            // 24 Delay + Chorus
    {kDelayFlangerRows},                                           // 25 Delay + Flanger
    {kModulationDelayRows},                                        // 26 Modulation Delay
    {kBandGainRows},                                               // 27 Dual Graphics EQ
    {kBandGainRows},                                               // 28 Stereo Graphics EQ
    {kBandGainRows},                                               // 29 Dual TruEQ
    {kBandGainRows},                                               // 30 Stereo TruEQ
    {kDualDeEsserRows},                                            // 31 Dual DeEsser
    {kStereoDeEsserRows},                                          // 32 Stereo DeEsser
    {kStereoXTecEQ1Rows},                                          // 33 Stereo XTec EQ1
    {kStereoXTecEQ1Rows, 12, 22, 11},                              // 34 Dual XTec EQ1
    {kStereoXTecEQ5Rows},                                          // 35 Stereo XTec EQ5
    {kStereoXTecEQ5Rows, 10, 18, 9},                               // 36 Dual XTec EQ5
    {kWaveDesignerRows},                                           // 37 Wave Designer
    {kPrecisionLimiterRows},                                       // 38 Precision Limiter
    {kStereoCombinatorRows},                                       // 39 Stereo Combinator
    {kDualCombinatorRows, 31, 58, 29},                             // 40 Dual Combinator
    {kStereoFairCompressorRows},                                   // 41 Stereo Fair Compressor
    {kStereoFairCompressorRows, 8, 14, 7},                         // 42 M/S Fair Compressor
    {kStereoFairCompressorRows, 8, 14, 7},                         // 43 Dual Fair Compressor
    {kStereoLeisureCompressorRows},                                // 44 Stereo Leisure Compressor
    {kStereoLeisureCompressorRows, 6, 10, 5},                      // 45 Dual Leisure Compressor
    {kStereoUltimoCompressorRows},                                 // 46 Stereo Ultimo Compressor
    {std::span(kStereoUltimoCompressorRows).first<6>(), 7, 12, 6}, // 47 Dual Ultimo Compressor
    {kDualEnhancerRows},                                           // 48 Dual Enhancer
    {kStereoEnhancerRows},                                         // 49 Stereo Enhancer
    {kDualExciterRows, 8, 14, 7},                                  // 50 Dual Exciter
    {kDualExciterRows},                                            // 51 Stereo Exciter
    {kStereoImagerRows},                                           // 52 Stereo Imager
    {kEdisonEX1Rows},                                              // 53 Edison EX1
    {kSoundMaxerRows},                                             // 54 Sound Maxer
    {kDualGuitarAmpRows, 10, 18, 9},                               // 55 Dual Guitar Amp
    {kStereoGuitarAmpRows},                                        // 56 Stereo Guitar Amp
    {kDualTubeStageRows},                                          // 57 Dual Tube Stage
    {std::span(kDualTubeStageRows).first<13>()},                   // 58 Stereo Tube Stage
    {kDualPitchShifterRows},                                       // 59 Dual Pitch Shifter
    {kStereoPitchShifterRows},                                     // 60 Stereo Pitch Shifter
}};

} // namespace

std::span<const FxTypeTable> fx_reply_tables() { return kTables; }

} // namespace cuebench
