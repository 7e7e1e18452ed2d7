// Reply rows of the FX parameters of the enhancers, exciters, imager, Edison,
// Sound Maxer, guitar amplifiers, tube stages and pitch shifters (types 48 to 60).
#include "fx/fx_reply_rows.h"

namespace cuebench {

using enum FxTextRule;

// 48 Dual Enhancer
constexpr std::array<FxReplyRow, 16> kDualEnhancerRows = {{
    fx_lin(1, -12, 12, decimals1, " db"),
    fx_lin(2, 0, 100, integer, " %"),
    fx_lin(3, 1, 50, integer),
    fx_lin(4, 0, 100, integer, " %"),
    fx_lin(5, 1, 50, integer),
    fx_lin(6, 0, 100, integer, " %"),
    fx_lin(7, 1, 50, integer),
    fx_switch(8, kOffOn),
    fx_lin(9, -12, 12, decimals1, " db"),
    fx_lin(10, 0, 100, integer, " %"),
    fx_lin(11, 1, 50, integer),
    fx_lin(12, 0, 100, integer, " %"),
    fx_lin(13, 1, 50, integer),
    fx_lin(14, 0, 100, integer, " %"),
    fx_lin(15, 1, 50, integer),
    fx_switch(16, kOffOn),
}};

// 49 Stereo Enhancer
constexpr std::array<FxReplyRow, 9> kStereoEnhancerRows = {{
    fx_lin(1, -12, 12, decimals1, " db"),
    fx_lin(2, 0, 100, integer, " %"),
    fx_lin(3, 0, 100, integer, " %"),
    fx_lin(4, 1, 50, integer),
    fx_lin(5, 0, 100, integer, " %"),
    fx_lin(6, 1, 50, integer),
    fx_lin(7, 0, 100, integer, " %"),
    fx_lin(8, 1, 50, integer),
    fx_switch(9, kOffOn),
}};

// 50 Dual Exciter
constexpr std::array<FxReplyRow, 7> kDualExciterRows = {{
    fx_log(1, 1000, 10000, integer, " Hz"),
    fx_lin(2, 0, 100, integer, " %"),
    fx_lin(3, 0, 100, integer, " %"),
    fx_lin(4, -50, 50, integer),
    fx_lin(5, 0, 100, integer, " %"),
    fx_lin(6, 0, 100, integer, " %"),
    fx_switch(7, kOffOn),
}};

// 52 Stereo Imager
constexpr std::array<FxReplyRow, 7> kStereoImagerRows = {{
    fx_lin(1, -100, 100, integer, " %"),
    fx_lin(2, -100, 100, integer, " %"),
    fx_lin(3, 0, 100, integer, " %"),
    fx_lin(4, 1, 7, decimals1, " db"),
    fx_log(5, 100, 1000, integer, " Hz"),
    fx_log(6, 0.5f, 1, decimals2),
    fx_log(7, 0.5f, 1, decimals1, " db"),
}};

// 53 Edison EX1
constexpr std::array<FxReplyRow, 8> kEdisonEX1Rows = {{
    fx_switch(1, kOffOn),
    fx_switch(2, kStereoMidSide),
    fx_switch(3, kStereoMidSide),
    fx_lin(4, -50, 50, integer),
    fx_lin(5, -50, 50, integer),
    fx_lin(6, -50, 50, integer),
    fx_lin(7, -50, 50, integer),
    fx_lin(8, -12, 12, decimals1, " db"),
}};

// 54 Sound Maxer
constexpr std::array<FxReplyRow, 8> kSoundMaxerRows = {{
    fx_switch(1, kOffOn),
    fx_lin(2, 0, 10, decimals1),
    fx_lin(3, 0, 10, decimals1),
    fx_lin(4, -12, 12, decimals1, " db"),
    fx_switch(5, kOffOn),
    fx_lin(6, 0, 10, decimals1),
    fx_lin(7, 0, 10, decimals1),
    fx_lin(8, -12, 12, decimals1, " db"),
}};

// 56 Stereo Guitar Amp
constexpr std::array<FxReplyRow, 9> kStereoGuitarAmpRows = {{
    fx_lin(1, 0, 10, decimals1),
    fx_lin(2, 0, 10, integer),
    fx_lin(3, 0, 10, decimals1),
    fx_lin(4, 0, 10, decimals1),
    fx_lin(5, 0, 10, decimals1),
    fx_lin(6, 0, 10, decimals1),
    fx_lin(7, 0, 10, decimals1),
    fx_lin(8, 0, 10, decimals1),
    fx_switch(9, kOffOn),
}};

// 55 Dual Guitar Amp: the Stereo Guitar Amp's rows, but its 11 (the second side's 02)
// has a decimal; that row of its own is found before the repeat.
constexpr std::array<FxReplyRow, 10> dual_guitar_amp_rows() {
  // Every one of the ten slots is overwritten below. Ten is one own row plus the nine Stereo
  // Guitar Amp rows; if that table changes size, this 10 and the one in kDualGuitarAmpRows must
  // change with it. Otherwise the copy runs past the end, or a default row with number 0 is left
  // behind, and own_row would match that row for a parameter 00.
  std::array<FxReplyRow, 10> rows{};
  // Parameter 11 is the second side's counterpart of the stereo 02, which reads 0 to 10 as a whole
  // number; here it carries one decimal. Because fx_find_row asks own_row before applying a repeat
  // range, this row answers 11 directly, and the repeat never maps 11 back to the integer row 02.
  rows[0] = fx_lin(11, 0, 10, decimals1);
  // Copies rows 01 to 09 unchanged into slots 1 to 9, so the first side reads exactly as the
  // stereo type does. The second side's other numbers reach these rows only through the repeat
  // fields of the type's FxTypeTable.
  for (size_t i = 0; i < kStereoGuitarAmpRows.size(); ++i)
    rows[i + 1] = kStereoGuitarAmpRows[i];
  return rows;
}
// Built at compile time by the function above, which reads kStereoGuitarAmpRows, so that array
// must be defined earlier in this file. A row's slot in the array carries no meaning, because
// own_row matches by number; putting 11 first changes no lookup.
constexpr std::array<FxReplyRow, 10> kDualGuitarAmpRows = dual_guitar_amp_rows();

// 57 Dual Tube Stage
constexpr std::array<FxReplyRow, 20> kDualTubeStageRows = {{
    fx_lin(1, 0, 100, integer, " %"),      fx_lin(2, 0, 50, integer, " %"),
    fx_lin(3, 0, 50, integer, " %"),       fx_lin(4, -12, 12, decimals1, " db"),
    fx_log(5, 20, 200, decimals1, " Hz"),  fx_log(6, 4000, 20000, decimals1, " Hz"),
    fx_lin(7, -12, 12, decimals1, " db"),  fx_log(8, 50, 400, decimals1, " Hz"),
    fx_lin(9, -12, 12, decimals1, " db"),  fx_log(10, 1000, 10000, decimals1, " Hz"),
    fx_lin(11, 0, 50, integer, " %"),      fx_lin(12, 0, 50, integer, " %"),
    fx_lin(13, 0, 50, integer, " %"),      fx_lin(14, -12, 12, decimals1, " db"),
    fx_log(15, 20, 200, decimals1, " Hz"), fx_log(16, 4000, 20000, decimals1, " Hz"),
    fx_lin(17, -12, 12, decimals1, " db"), fx_log(18, 50, 400, decimals1, " Hz"),
    fx_lin(19, -12, 12, decimals1, " db"), fx_log(20, 100, 10000, decimals1, " Hz"),
}};

// Stereo Tube Stage reads the first 13 rows: parameters 01 to 13.
static_assert(kDualTubeStageRows[12].nn == 13 && kDualTubeStageRows[13].nn > 13);

// 59 Dual Pitch Shifter
constexpr std::array<FxReplyRow, 12> kDualPitchShifterRows = {{
    fx_lin(1, -12, 12, integer),
    fx_lin(2, -50, 50, integer),
    fx_log(3, 1, 500, decimals1),
    fx_lin(4, 0, 100, integer, " %"),
    fx_lin(5, -100, 100, integer),
    fx_lin(6, 0, 100, integer, " %"),
    fx_lin(7, -12, 12, integer),
    fx_lin(8, -50, 50, integer),
    fx_log(9, 1, 500, decimals1),
    fx_lin(10, 0, 100, integer, " %"),
    fx_lin(11, -100, 100, integer),
    fx_log(12, 200, 20000, integer, " Hz"),
}};

// 60 Stereo Pitch Shifter
constexpr std::array<FxReplyRow, 6> kStereoPitchShifterRows = {{
    fx_lin(1, -12, 12, integer),
    fx_lin(2, -50, 50, integer),
    fx_log(3, 1, 500, decimals1),
    fx_log(4, 10, 500, integer, " Hz"),
    fx_log(5, 200, 20000, integer, " Hz"),
    fx_lin(6, 0, 100, integer, " %"),
}};

} // namespace cuebench
