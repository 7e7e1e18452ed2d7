// Reply rows of the FX parameters of the reverbs (types 0 to 9).
#include "fx/fx_reply_rows.h"

namespace cuebench {

using enum FxTextRule;

namespace {

// Used only by the Vintage Reverb's parameter 05 through fx_switch, whose zero_or_other rule shows
// "Front" for IVALUE 0 and "Rear" for any other value. fx_switch takes a span of fixed extent 2,
// so this array must hold exactly two entries; any other count does not compile. The unnamed
// namespace keeps the name local to this file.
constexpr std::string_view kFrontRear[] = {"Front", "Rear"};

} // namespace

// 0 Hall
constexpr std::array<FxReplyRow, 12> kHallRows = {{
    fx_lin(1, 0, 200, integer, " ms"),
    fx_log(2, 0.2f, 5, decimals2, " sec"),
    fx_lin(3, 2, 100, integer),
    fx_log(4, 1000, 20000, integer, " Hz"),
    fx_lin(5, 1, 30, integer),
    fx_lin(6, -12, 12, decimals1, " db"),
    fx_log(7, 10, 500, integer, " Hz"),
    fx_log(8, 200, 20000, integer, " Hz"),
    fx_log(9, 0.5f, 2, decimals2),
    fx_lin(10, 0, 100, integer),
    fx_lin(11, 0, 250, integer),
    fx_lin(12, 0, 100, integer),
}};

// 1 Ambience
constexpr std::array<FxReplyRow, 10> kAmbienceRows = {{
    fx_lin(1, 0, 200, integer, " ms"),
    fx_log(2, 0.2f, 7.3f, decimals2, " sec"),
    fx_lin(3, 2, 100, integer),
    fx_log(4, 1000, 20000, integer, " Hz"),
    fx_lin(5, 1, 30, integer),
    fx_lin(6, -12, 12, decimals1, " db"),
    fx_log(7, 10, 500, integer, " Hz"),
    fx_log(8, 200, 20000, integer, " Hz"),
    fx_lin(9, 0, 100, integer, " %"),
    fx_lin(10, 0, 100, integer, " %"),
}};

// 2 Rich Plate Reverb
constexpr std::array<FxReplyRow, 16> kRichPlateReverbRows = {{
    fx_lin(1, 0, 200, integer, " ms"),
    fx_log(2, 0.3f, 29, decimals2, " sec"),
    fx_lin(3, 4, 39, integer, " m"),
    fx_log(4, 1000, 20000, integer, " Hz"),
    fx_lin(5, 1, 30, integer),
    fx_lin(6, -12, 12, decimals1, " db"),
    fx_log(7, 10, 500, integer, " Hz"),
    fx_log(8, 200, 20000, integer, " Hz"),
    fx_log(9, 0.25f, 4, integer, " %"),
    fx_lin(10, 0, 50, integer),
    fx_lin(11, 0, 100, integer),
    fx_lin(12, 0, 100, integer, " %"),
    fx_lin(13, 0, 1200, integer, " ms"),
    fx_lin(14, 0, 1200, integer, " ms"),
    fx_lin(15, -100, 100, integer, " %"),
    fx_lin(16, -100, 100, integer, " %"),
}};

// 3 Room Reverb
constexpr std::array<FxReplyRow, 16> kRoomReverbRows = {{
    fx_lin(1, 0, 200, integer, " ms"),
    fx_log(2, 0.3f, 29, decimals2, " sec"),
    fx_lin(3, 4, 76, integer, " m"),
    fx_log(4, 1000, 20000, integer, " Hz"),
    fx_lin(5, 1, 30, integer),
    fx_lin(6, -12, 12, decimals1, " db"),
    fx_log(7, 10, 500, integer, " Hz"),
    fx_log(8, 200, 20000, integer, " Hz"),
    fx_log(9, 0.25f, 4, integer, " %"),
    fx_lin(10, 0, 50, integer),
    fx_lin(11, 0, 250, integer),
    fx_lin(12, 0, 100, integer, " %"),
    fx_lin(13, 0, 1200, integer, " ms"),
    fx_lin(14, 0, 1200, integer, " ms"),
    fx_lin(15, -100, 100, integer, " %"),
    fx_lin(16, -100, 100, integer, " %"),
}};

// 4 Chamber Reverb
constexpr std::array<FxReplyRow, 16> kChamberReverbRows = {{
    fx_lin(1, 0, 200, integer, " ms"),
    fx_log(2, 0.3f, 29, decimals2, " sec"),
    fx_lin(3, 4, 76, integer, " m"),
    fx_log(4, 1000, 20000, integer, " Hz"),
    fx_lin(5, 1, 30, integer),
    fx_lin(6, -12, 12, decimals1, " db"),
    fx_log(7, 10, 500, integer, " Hz"),
    fx_log(8, 200, 20000, integer, " Hz"),
    fx_log(9, 0.25f, 4, integer, " %"),
    fx_lin(10, 0, 50, integer),
    fx_lin(11, 0, 250, integer),
    fx_lin(12, 0, 100, integer, " %"),
    fx_lin(13, 0, 500, integer, " ms"),
    fx_lin(14, 0, 500, integer, " ms"),
    fx_lin(15, 0, 100, integer, " %"),
    fx_lin(16, 0, 100, integer, " %"),
}};

// 5 Plate Reverb
constexpr std::array<FxReplyRow, 12> kPlateReverbRows = {{
    fx_lin(1, 0, 200, integer, " ms"),
    fx_log(2, 0.2f, 10, decimals2, " sec"),
    fx_lin(3, 2, 100, integer),
    fx_log(4, 1000, 20000, integer, " Hz"),
    fx_lin(5, 1, 30, integer),
    fx_lin(6, -12, 12, decimals1, " db"),
    fx_log(7, 10, 500, integer, " Hz"),
    fx_log(8, 200, 20000, integer, " Hz"),
    fx_log(9, 0.5f, 2, decimals2),
    fx_log(10, 10, 500, decimals2, " Hz"),
    fx_lin(11, 0, 50, integer),
    fx_lin(12, 0, 100, integer),
}};

// 6 Vintage Reverb
constexpr std::array<FxReplyRow, 10> kVintageReverbRows = {{
    fx_lin(1, 0, 120, integer, " ms"),
    fx_log(2, 0.3f, 4.5f, decimals2, " sec"),
    fx_lin(3, 0, 100, integer, " %"),
    fx_switch(4, kOffOn),
    fx_switch(5, kFrontRear),
    fx_lin(6, -12, 12, decimals1, " db"),
    fx_log(7, 10, 500, integer, " Hz"),
    fx_log(8, 10000, 20000, integer, " Hz"),
    fx_log(9, 0.5f, 2, decimals2),
    fx_log(10, 0.25f, 1, decimals2),
}};

// 7 Vintage Room
constexpr std::array<FxReplyRow, 13> kVintageRoomRows = {{
    fx_lin(1, 0, 200, integer, " ms"),
    fx_log(2, 0.1f, 20, decimals2, " sec"),
    fx_lin(3, 2, 100, integer),
    fx_lin(4, 1, 30, integer),
    fx_lin(5, 0, 100, integer, " %"),
    fx_lin(6, -12, 12, decimals1, " db"),
    fx_log(7, 0.1f, 10, decimals2),
    fx_log(8, 0.1f, 10, decimals2),
    fx_log(9, 10, 500, integer, " Hz"),
    fx_log(10, 200, 20000, integer, " Hz"),
    fx_lin(11, 0, 10, integer, " ms"),
    fx_lin(12, 0, 10, integer, " ms"),
    fx_switch(13, kOffOn),
}};

// 8 Gated Reverb
// 02 writes " sec" after 140..1000; snippets already written carry that text.
constexpr std::array<FxReplyRow, 10> kGatedReverbRows = {{
    fx_lin(1, 0, 200, integer, " ms"),
    fx_log(2, 140, 1000, decimals2, " sec"),
    fx_lin(3, 0, 30, integer),
    fx_lin(4, 1, 50, integer),
    fx_lin(5, 0, 100, integer, " %"),
    fx_lin(6, -12, 12, decimals1, " db"),
    fx_log(7, 10, 500, integer, " Hz"),
    fx_log(8, 200, 20000, integer, " Hz"),
    fx_lin(9, -30, 0, decimals2),
    fx_lin(10, 1, 30, integer),
}};

// 9 Reverse Reverb
// 02 writes " sec" after 140..1000; snippets already written carry that text.
constexpr std::array<FxReplyRow, 9> kReverseReverbRows = {{
    fx_lin(1, 0, 200, integer, " ms"),
    fx_log(2, 140, 1000, decimals2, " sec"),
    fx_lin(3, 0, 50, integer),
    fx_lin(4, 1, 30, integer),
    fx_lin(5, 0, 100, integer, " %"),
    fx_lin(6, -12, 12, decimals1, " db"),
    fx_log(7, 10, 500, integer, " Hz"),
    fx_log(8, 200, 20000, integer, " Hz"),
    fx_lin(9, -30, 0, decimals2),
}};

} // namespace cuebench
