// Reply rows of the FX parameters of the Wave Designer, the Precision Limiter,
// the combinators and the compressors (types 37 to 47).
#include "fx/fx_reply_rows.h"

namespace cuebench {

using enum FxTextRule;

namespace {

// Stereo Combinator parameter 10, through fx_switch; the texts are bare numbers with no unit.
constexpr std::string_view kCrossoverSlopes[] = {"12", "24"};
// Fourteen ratio texts for Combinator parameter 11, read through fx_list; the last is a word
// rather than a number.
constexpr std::string_view kCombinatorRatios[] = {"1.1", "1.2", "1.3", "1.5", "1.7", "2",  "2.5",
                                                  "3",   "3.5", "4",   "5",   "7",   "10", "Limiter"};
// Combinator parameter 29, the last row, which the static_assert after the Dual copy checks.
constexpr std::string_view kCombinatorMeters[] = {"Gain Reduction", "Peak", "Auto Spectrum Balance"};
// Leisure Compressor parameter 4, a two-way choice through fx_switch.
constexpr std::string_view kCompressorLimiter[] = {"Compressor", "Limiter"};
// Ultimo Compressor parameter 6; Dual Ultimo reads this row as its last.
constexpr std::string_view kUltimoBands[] = {"4", "8", "12", "20", "All"};

} // namespace

// 37 Wave Designer
constexpr std::array<FxReplyRow, 6> kWaveDesignerRows = {{
    fx_lin(1, -100, 100, integer, " %"),
    fx_lin(2, -100, 100, integer, " %"),
    fx_lin(3, -24, 24, decimals1, " db"),
    fx_lin(4, -100, 100, integer, " %"),
    fx_lin(5, -100, 100, integer, " %"),
    fx_lin(6, -24, 24, decimals1, " db"),
}};

// 38 Precision Limiter
constexpr std::array<FxReplyRow, 8> kPrecisionLimiterRows = {{
    fx_lin(1, 0, 18, decimals1, " db"),
    fx_lin(2, -18, 0, decimals1, " db"),
    fx_lin(3, 0, 100, integer, " %"),
    fx_lin(4, 0, 10, integer, " db"),
    fx_log(5, 0.05f, 1, decimals2, " ms"),
    fx_log(6, 20, 2000, integer, " ms"),
    fx_switch(7, kOffOn),
    fx_switch(8, kOffOn),
}};

// 39 Stereo Combinator
constexpr std::array<FxReplyRow, 29> kStereoCombinatorRows = {{
    fx_switch(1, kOffOn),
    fx_pattern(2, 3),
    fx_lin(3, 0, 100, integer, " %"),
    fx_lin(4, 0, 19, integer),
    fx_log(5, 20, 3000, integer, " ms"),
    fx_switch(6, kOffOn),
    fx_lin(7, 0, 10, integer),
    fx_switch(8, kOffOn),
    fx_lin(9, -50, 50, integer),
    fx_switch(10, kCrossoverSlopes),
    fx_list(11, kCombinatorRatios),
    fx_lin(12, -40, 0, integer),
    fx_lin(13, -10, 10, integer),
    fx_lin(14, -10, 10, integer),
    fx_lin(15, -10, 10, integer),
    fx_switch(16, kOffOn),
    fx_lin(17, -10, 10, integer),
    fx_lin(18, -10, 10, integer),
    fx_switch(19, kOffOn),
    fx_lin(20, -10, 10, integer),
    fx_lin(21, -10, 10, integer),
    fx_switch(22, kOffOn),
    fx_lin(23, -10, 10, integer),
    fx_lin(24, -10, 10, integer),
    fx_switch(25, kOffOn),
    fx_lin(26, -10, 10, integer),
    fx_lin(27, -10, 10, integer),
    fx_switch(28, kOffOn),
    fx_list(29, kCombinatorMeters),
}};

// 40 Dual Combinator: the Stereo Combinator's rows, its level rows in decibels. 30
// has no row; 31 to 58 repeat 02 to 29.
constexpr std::array<FxReplyRow, 29> dual_combinator_rows() {
  // The NN of the twelve rows that gain a " db" unit: row 12 (-40 to 0) and the -10 to 10 rows.
  // The On/Off rows between them (16, 19, 22, 25, 28) keep their texts.
  constexpr int32_t in_db[] = {12, 13, 14, 15, 17, 18, 20, 21, 23, 24, 26, 27};
  // A copy, so the Stereo rows stay unchanged; every other field of each row is kept.
  std::array<FxReplyRow, 29> rows = kStereoCombinatorRows;
  // Each row is matched by its nn, not its position, so the list stays right if rows move: 29 rows
  // against 12 numbers, all checked at compile time.
  for (FxReplyRow &row : rows)
    for (int32_t nn : in_db)
      if (row.nn == nn)
        row.unit = " db";
  return rows;
}
// Computed while compiling, from kStereoCombinatorRows defined above.
constexpr std::array<FxReplyRow, 29> kDualCombinatorRows = dual_combinator_rows();
// Copying keeps the row order, so the last row must still be parameter 29.
static_assert(kDualCombinatorRows.back().nn == 29);

// 41 Stereo Fair Compressor
constexpr std::array<FxReplyRow, 7> kStereoFairCompressorRows = {{
    fx_switch(1, kOffOn),
    fx_lin(2, -20, 20, decimals1, " db"),
    fx_lin(3, 0, 10, decimals1),
    fx_lin(4, 0, 6, integer),
    fx_lin(5, 0, 100, integer, " %"),
    fx_lin(6, -18, 6, decimals1, " db"),
    fx_lin(7, -100, 100, integer, " %"),
}};

// 44 Stereo Leisure Compressor
constexpr std::array<FxReplyRow, 5> kStereoLeisureCompressorRows = {{
    fx_switch(1, kOffOn),
    fx_lin(2, 0, 100, integer),
    fx_lin(3, 0, 100, integer),
    fx_switch(4, kCompressorLimiter),
    fx_lin(5, -18, 6, decimals1, " db"),
}};

// 46 Stereo Ultimo Compressor
constexpr std::array<FxReplyRow, 8> kStereoUltimoCompressorRows = {{
    fx_switch(1, kOffOn),
    fx_lin(2, -48, 0, integer, " db"),
    fx_lin(3, -48, 0, integer, " db"),
    fx_lin(4, 1, 7, decimals1),
    fx_lin(5, 1, 7, decimals1),
    fx_list(6, kUltimoBands),
    fx_lin(8, -48, 0, integer, " db"),
    fx_lin(9, -48, 0, integer, " db"),
}};

// Dual Ultimo Compressor reads the first 6 rows: parameters 01 to 06.
static_assert(kStereoUltimoCompressorRows[5].nn == 6 && kStereoUltimoCompressorRows[6].nn > 6);

} // namespace cuebench
