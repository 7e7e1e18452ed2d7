// Reply rows of the FX parameters of the delays, the modulation effects and
// their pairs with a reverb or each other (types 10 to 26).
#include "fx/fx_reply_rows.h"

namespace cuebench {

using enum FxTextRule;

namespace {

// The lists sit in an unnamed namespace, so only this file sees them, unlike kOffOn from
// fx_reply_rows.h. This list serves only parameter 3 of Stereo Delay, through fx_list, and it is
// the one list here written in lower case. Several types below differ in few rows. Delay + Chorus
// (24) and Delay + Flanger (25) differ only in parameter 11. Chorus + Chamber (22) and Flanger +
// Chamber (23) differ only in parameter 5. Stereo Chorus (13) and Stereo Flanger (14) share
// parameters 1 to 9. A change meant for a pair must be made in both.
constexpr std::string_view kDelayModes[] = {"stereo", "crossover", "mono"};
// Parameter 2 of Dimensional Chorus, through fx_switch; the type's other six parameters are
// switches on kOffOn, so it has no numeric row at all.
constexpr std::string_view kMonoStereo[] = {"Mono", "Stereo"};
// The filter kinds of Mood Filter parameter 5, read through fx_list; every list in this file with
// more than two entries goes through fx_list, and every two-entry list goes through fx_switch.
constexpr std::string_view kFilterKinds[] = {"LP", "HP", "BP", "Notch"};
// Waveform names for Mood Filter parameter 7. Apart from these two lists and the switches 13 and
// 14, all of that type's rows are numeric ranges.
constexpr std::string_view kWaveforms[] = {"Tri", "Sin", "Saw", "Saw-", "Rmp", "Squ", "Rnd"};
// One list serves two Suboctaver parameters, 2 and 7. The type's remaining rows are four On/Off
// switches (1, 6, 9, 10) and four percentages (3, 4, 5, 8).
constexpr std::string_view kOctaveRanges[] = {"Lo", "Mid", "Hi"};
// Modulation Delay parameter 8, a two-way choice through fx_switch. This list and kReverbKinds
// give the type's only text rows; the other ten rows are nine numeric ranges and one fx_pattern.
constexpr std::string_view kParallelSerial[] = {"Parallel", "Serial"};
// The reverb kind of Modulation Delay parameter 9. Parameter 10 beside it, a 1 to 10 range, is the
// only row in this file shown with decimals1.
constexpr std::string_view kReverbKinds[] = {"Ambience", "Club", "Hall"};

} // namespace

// 10 Stereo Delay
constexpr std::array<FxReplyRow, 12> kStereoDelayRows = {{
    fx_lin(1, 0, 100, integer, " %"),
    fx_lin(2, 0, 3000, integer, " ms"),
    fx_list(3, kDelayModes),
    fx_pattern(4, 4),
    fx_pattern(5, 4),
    fx_lin(6, -100, 100, integer, " ms"),
    fx_log(7, 10, 500, integer, " Hz"),
    fx_log(8, 200, 20000, integer, " Hz"),
    fx_log(9, 10, 500, integer, " Hz"),
    fx_lin(10, 0, 100, integer, " %"),
    fx_lin(11, 0, 100, integer, " %"),
    fx_log(12, 200, 20000, integer, " Hz"),
}};

// 11 3 Tap Delay
constexpr std::array<FxReplyRow, 15> k3TapDelayRows = {{
    fx_lin(1, 0, 3000, integer, " ms"),
    fx_lin(2, 0, 100, integer, " %"),
    fx_lin(3, -100, 100, integer, " %"),
    fx_lin(4, 0, 100, integer, " %"),
    fx_log(5, 10, 500, integer, " Hz"),
    fx_log(6, 200, 20000, integer, " Hz"),
    fx_pattern(7, 4),
    fx_lin(8, 0, 100, integer, " %"),
    fx_lin(9, -100, 100, integer, " %"),
    fx_pattern(10, 4),
    fx_lin(11, 0, 100, integer, " %"),
    fx_lin(12, -100, 100, integer, " %"),
    fx_switch(13, kOffOn),
    fx_switch(14, kOffOn),
    fx_switch(15, kOffOn),
}};

// 12 Rhythm Delay
constexpr std::array<FxReplyRow, 15> kRhythmDelayRows = {{
    fx_lin(1, 1, 3000, integer, " ms"),
    fx_lin(2, 0, 100, integer, " %"),
    fx_lin(3, 0, 100, integer, " %"),
    fx_log(4, 10, 500, integer, " Hz"),
    fx_log(5, 200, 20000, integer, " Hz"),
    fx_lin(6, 0, 6, integer),
    fx_pattern(7, 4),
    fx_lin(8, 0, 100, integer, " %"),
    fx_pattern(9, 4),
    fx_lin(10, 0, 100, integer, " %"),
    fx_pattern(11, 4),
    fx_lin(12, 0, 100, integer, " %"),
    fx_switch(13, kOffOn),
    fx_switch(14, kOffOn),
    fx_switch(15, kOffOn),
}};

// 13 Stereo Chorus
constexpr std::array<FxReplyRow, 11> kStereoChorusRows = {{
    fx_log(1, 0.05f, 5, decimals2, " Hz"),
    fx_lin(2, 0, 100, integer, " %"),
    fx_lin(3, 0, 100, integer, " %"),
    fx_log(4, 0.5f, 50, decimals2, " ms"),
    fx_log(5, 0.5f, 50, decimals2, " ms"),
    fx_lin(6, 0, 100, integer, " %"),
    fx_log(7, 10, 500, integer, " Hz"),
    fx_log(8, 200, 20000, integer, " Hz"),
    fx_lin(9, 0, 180, integer),
    fx_lin(10, 0, 100, integer, " %"),
    fx_lin(11, 0, 100, integer, " %"),
}};

// 14 Stereo Flanger
constexpr std::array<FxReplyRow, 12> kStereoFlangerRows = {{
    fx_log(1, 0.05f, 5, decimals2, " Hz"),
    fx_lin(2, 0, 100, integer, " %"),
    fx_lin(3, 0, 100, integer, " %"),
    fx_log(4, 0.5f, 50, decimals2, " ms"),
    fx_log(5, 0.5f, 50, decimals2, " ms"),
    fx_lin(6, 0, 100, integer, " %"),
    fx_log(7, 10, 500, integer, " Hz"),
    fx_log(8, 200, 20000, integer, " Hz"),
    fx_lin(9, 0, 180, integer),
    fx_log(10, 10, 500, decimals2, " Hz"),
    fx_log(11, 200, 20000, integer, " Hz"),
    fx_lin(12, -90, 90, integer, " %"),
}};

// 15 Stereo Phaser
constexpr std::array<FxReplyRow, 12> kStereoPhaserRows = {{
    fx_log(1, 0.05f, 5, decimals2, " Hz"),
    fx_lin(2, 0, 100, integer, " %"),
    fx_lin(3, 0, 80, integer, " %"),
    fx_lin(4, 0, 50, integer),
    fx_lin(5, 2, 12, integer),
    fx_lin(6, 0, 100, integer, " %"),
    fx_lin(7, -50, 50, integer),
    fx_lin(8, 0, 180, integer),
    fx_lin(9, -100, 100, integer, " %"),
    fx_log(10, 10, 1000, integer, " ms"),
    fx_log(11, 1, 2000, integer, " ms"),
    fx_log(12, 10, 1000, integer, " ms"),
}};

// 16 Dimensional Chorus
constexpr std::array<FxReplyRow, 7> kDimensionalChorusRows = {{
    fx_switch(1, kOffOn),
    fx_switch(2, kMonoStereo),
    fx_switch(3, kOffOn),
    fx_switch(4, kOffOn),
    fx_switch(5, kOffOn),
    fx_switch(6, kOffOn),
    fx_switch(7, kOffOn),
}};

// 17 Mood Filter
constexpr std::array<FxReplyRow, 14> kMoodFilterRows = {{
    fx_log(1, 0.05f, 20, decimals2, " Hz"),
    fx_lin(2, 0, 100, integer, " %"),
    fx_lin(3, 0, 100, integer, " %"),
    fx_log(4, 20, 15000, integer, " Hz"),
    fx_list(5, kFilterKinds),
    fx_lin(6, 0, 100, integer, " %"),
    fx_list(7, kWaveforms),
    fx_lin(8, 0, 180, integer),
    fx_lin(9, -100, 100, integer, " %"),
    fx_log(10, 10, 1000, integer, " ms"),
    fx_log(11, 1, 2000, integer, " ms"),
    fx_lin(12, 0, 100, integer, " %"),
    fx_switch(13, kOffOn),
    fx_switch(14, kOffOn),
}};

// 18 Rotary Speaker
constexpr std::array<FxReplyRow, 8> kRotarySpeakerRows = {{
    fx_log(1, 0.1f, 4, decimals2, " Hz"),
    fx_log(2, 2, 10, decimals2, " Hz"),
    fx_lin(3, 0, 100, integer, " %"),
    fx_lin(4, 0, 100, integer, " %"),
    fx_lin(5, -100, 100, integer, " %"),
    fx_lin(6, 0, 100, integer, " %"),
    fx_switch(7, kOffOn),
    fx_switch(8, kOffOn),
}};

// 19 Tremola/Panner
constexpr std::array<FxReplyRow, 9> kTremolaPannerRows = {{
    fx_log(1, 0.05f, 4, decimals2, " Hz"),
    fx_lin(2, 0, 180, integer),
    fx_lin(3, -50, 50, integer),
    fx_lin(4, 0, 100, integer, " %"),
    fx_lin(5, 0, 100, integer, " %"),
    fx_lin(6, 0, 100, integer, " %"),
    fx_lin(7, 10, 1000, integer, " ms"),
    fx_lin(8, 1, 2000, integer, " ms"),
    fx_lin(9, 10, 1000, integer, " ms"),
}};

// 20 Suboctaver
constexpr std::array<FxReplyRow, 10> kSuboctaverRows = {{
    fx_switch(1, kOffOn),
    fx_list(2, kOctaveRanges),
    fx_lin(3, 0, 100, integer, " %"),
    fx_lin(4, 0, 100, integer, " %"),
    fx_lin(5, 0, 100, integer, " %"),
    fx_switch(6, kOffOn),
    fx_list(7, kOctaveRanges),
    fx_lin(8, 0, 100, integer, " %"),
    fx_switch(9, kOffOn),
    fx_switch(10, kOffOn),
}};

// 21 Delay + Chamber
constexpr std::array<FxReplyRow, 12> kDelayChamberRows = {{
    fx_lin(1, 1, 3000, integer, " ms"),
    fx_pattern(2, 1),
    fx_log(3, 1000, 20000, integer, " Hz"),
    fx_lin(4, 0, 100, integer, " %"),
    fx_lin(5, 0, 100, integer, " %"),
    fx_lin(6, -100, 100, integer),
    fx_lin(7, 0, 200, integer, " ms"),
    fx_log(8, 0.1f, 5, decimals2, " sec"),
    fx_lin(9, 2, 100, integer),
    fx_log(10, 1000, 20000, integer, " Hz"),
    fx_log(11, 10, 500, integer, " Hz"),
    fx_lin(12, 0, 100, integer, " %"),
}};

// 22 Chorus + Chamber
constexpr std::array<FxReplyRow, 12> kChorusChamberRows = {{
    fx_log(1, 0.05f, 4, decimals2, " Hz"),
    fx_lin(2, 0, 100, integer, " %"),
    fx_log(3, 0.5f, 50, decimals2, " ms"),
    fx_lin(4, 0, 180, integer),
    fx_lin(5, 0, 100, integer, " %"),
    fx_lin(6, -100, 100, integer),
    fx_lin(7, 0, 200, integer, " ms"),
    fx_log(8, 0.1f, 5, decimals2, " sec"),
    fx_lin(9, 2, 100, integer),
    fx_log(10, 1000, 20000, integer, " Hz"),
    fx_log(11, 10, 500, integer, " Hz"),
    fx_lin(12, 0, 100, integer, " %"),
}};

// 23 Flanger + Chamber
constexpr std::array<FxReplyRow, 12> kFlangerChamberRows = {{
    fx_log(1, 0.05f, 4, decimals2, " Hz"),
    fx_lin(2, 0, 100, integer, " %"),
    fx_log(3, 0.5f, 50, decimals2, " ms"),
    fx_lin(4, 0, 180, integer),
    fx_lin(5, -90, 90, integer, " %"),
    fx_lin(6, -100, 100, integer),
    fx_lin(7, 0, 200, integer, " ms"),
    fx_log(8, 0.1f, 5, decimals2, " sec"),
    fx_lin(9, 2, 100, integer),
    fx_log(10, 1000, 20000, integer, " Hz"),
    fx_log(11, 10, 500, integer, " Hz"),
    fx_lin(12, 0, 100, integer, " %"),
}};

// 24 Delay + Chorus
constexpr std::array<FxReplyRow, 12> kDelayChorusRows = {{
    fx_lin(1, 1, 3000, integer, " ms"),
    fx_pattern(2, 1),
    fx_log(3, 1000, 20000, integer, " Hz"),
    fx_lin(4, 0, 100, integer, " %"),
    fx_lin(5, 0, 100, integer, " %"),
    fx_lin(6, -100, 100, integer),
    fx_log(7, 0.05f, 4, decimals2),
    fx_lin(8, 0, 100, integer, " %"),
    fx_log(9, 0.5f, 50, decimals2),
    fx_lin(10, 0, 180, integer),
    fx_lin(11, 0, 100, integer, " %"),
    fx_lin(12, 0, 100, integer, " %"),
}};

// 25 Delay + Flanger
constexpr std::array<FxReplyRow, 12> kDelayFlangerRows = {{
    fx_lin(1, 1, 3000, integer, " ms"),
    fx_pattern(2, 1),
    fx_log(3, 1000, 20000, integer, " Hz"),
    fx_lin(4, 0, 100, integer, " %"),
    fx_lin(5, 0, 100, integer, " %"),
    fx_lin(6, -100, 100, integer),
    fx_log(7, 0.05f, 4, decimals2),
    fx_lin(8, 0, 100, integer, " %"),
    fx_log(9, 0.5f, 50, decimals2),
    fx_lin(10, 0, 180, integer),
    fx_lin(11, -90, 90, integer, " %"),
    fx_lin(12, 0, 100, integer, " %"),
}};

// 26 Modulation Delay
constexpr std::array<FxReplyRow, 12> kModulationDelayRows = {{
    fx_lin(1, 1, 3000, integer, " ms"),
    fx_pattern(2, 2),
    fx_lin(3, 0, 100, integer, " %"),
    fx_log(4, 10, 500, integer, " Hz"),
    fx_log(5, 200, 20000, integer, " Hz"),
    fx_lin(6, -100, 100, integer),
    fx_log(7, 0.05f, 10, decimals2),
    fx_switch(8, kParallelSerial),
    fx_list(9, kReverbKinds),
    fx_lin(10, 1, 10, decimals1),
    fx_log(11, 1000, 20000, integer, " Hz"),
    fx_lin(12, -100, 100, integer),
}};

} // namespace cuebench
