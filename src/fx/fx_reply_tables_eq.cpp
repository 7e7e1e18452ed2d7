// Reply rows of the FX parameters of the graphic equalisers, TruEQs, de-essers
// and XTec equalisers (types 27 to 36).
#include "fx/fx_reply_rows.h"

namespace cuebench {

using enum FxTextRule;

namespace {

constexpr std::string_view kFemaleMale[] = {"Female", "Male"};
constexpr std::string_view kXtecEq1LowFreqs[] = {"20", "30", "60", "100"};
constexpr std::string_view kXtecEq1MidFreqs[] = {"3k", "4k", "5k", "8k", "10k", "12k", "16k"};
constexpr std::string_view kXtecEq1HighFreqs[] = {"5k", "10k", "20k"};
constexpr std::string_view kXtecEq5LowFreqs[] = {"200", "300", "500", "700", "1000"};
constexpr std::string_view kXtecEq5MidFreqs[] = {"200", "300", "500", "700", "1k", "1k5", "2k", "3k", "4k", "5k", "7k"};
constexpr std::string_view kXtecEq5HighFreqs[] = {"1k5", "2k", "3k", "4k", "5k"};

} // namespace

// 27 to 30, the graphic equalisers and TruEQs: every parameter number is a gain,
// band and master of both sides alike.
constexpr std::array<FxReplyRow, 1> kBandGainRows = {fx_lin(FX_ANY_PARAM, -15, 15, integer, " db")};

// 31 Dual DeEsser
constexpr std::array<FxReplyRow, 6> kDualDeEsserRows = {{
    fx_lin(1, 0, 50, integer),
    fx_lin(2, 0, 50, integer),
    fx_lin(3, 0, 50, integer),
    fx_lin(4, 0, 50, integer),
    fx_switch(5, kFemaleMale),
    fx_switch(6, kFemaleMale),
}};

// 32 Stereo DeEsser
constexpr std::array<FxReplyRow, 6> kStereoDeEsserRows = {{
    fx_lin(1, 0, 50, integer),
    fx_lin(2, 0, 50, integer),
    fx_lin(3, 0, 50, integer),
    fx_lin(4, 0, 50, integer),
    fx_switch(5, kFemaleMale),
    fx_switch(6, kStereoMidSide),
}};

// 33 Stereo XTec EQ1
constexpr std::array<FxReplyRow, 11> kStereoXTecEQ1Rows = {{
    fx_switch(1, kOffOn),
    fx_lin(2, -12, 12, decimals2, " db"),
    fx_lin(3, 0, 10, decimals1),
    fx_list(4, kXtecEq1LowFreqs),
    fx_lin(5, 0, 10, decimals1),
    fx_lin(6, 0, 10, decimals1),
    fx_lin(7, 0, 10, decimals1),
    fx_list(8, kXtecEq1MidFreqs),
    fx_lin(9, 0, 10, decimals1),
    fx_list(10, kXtecEq1HighFreqs),
    fx_switch(11, kOffOn),
}};

// 35 Stereo XTec EQ5
// The low list writes "1000" where the mid list writes "1k"; snippets carry both.
constexpr std::array<FxReplyRow, 9> kStereoXTecEQ5Rows = {{
    fx_switch(1, kOffOn),
    fx_lin(2, -12, 12, decimals2, " db"),
    fx_list(3, kXtecEq5LowFreqs),
    fx_lin(4, 0, 10, decimals1),
    fx_list(5, kXtecEq5MidFreqs),
    fx_lin(6, 0, 10, decimals1),
    fx_list(7, kXtecEq5HighFreqs),
    fx_lin(8, 0, 10, decimals1),
    fx_switch(9, kOffOn),
}};

} // namespace cuebench
