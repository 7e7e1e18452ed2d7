// The FX request maps against the reply tables of the same types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fx/fx_reply_tables.h"
#include "fx/fx_reply_text.h"
#include "fx/fx_request_tables.h"
#include "fx/fx_types.h"
#include "link/appvars.h"
#include "request/request_row.h"

namespace cuebench {
namespace {

// Every FX request row addresses a parameter that the type's reply table shows, on
// the same scale. A row may differ only where the type's map and its reply table
// give two different scales: add it here with {type, NN} and say how they differ.
struct FxExempt {
  int32_t type;
  int32_t nn;
};
const std::vector<FxExempt> kFxExempt = {
    {0, 10},  // Hall spread: set 0..50, shown 0..100
    {2, 5},   // Rich Plate Reverb diffusion: set 0..100, shown 1..30
    {3, 5},   // Room Reverb diffusion: set 0..100, shown 1..30
    {4, 5},   // Chamber Reverb diffusion: set 0..100, shown 1..30
    {5, 2},   // Plate Reverb decay: set log 0.5..10, shown log 0.2..10
    {6, 2},   // Vintage Reverb decay: set linear 0.4..4.5, shown log 0.3..4.5
    {7, 4},   // Vintage Room density: set 0..30, shown 1..30
    {7, 11},  // Vintage Room early reflections left: set 0..200, shown 0..10
    {7, 12},  // Vintage Room early reflections right: set 0..200, shown 0..10
    {8, 2},   // Gated Reverb decay: set linear 140..1000, shown log 140..1000
    {8, 4},   // Gated Reverb density: set 0..50, shown 1..50
    {9, 3},   // Reverse Reverb rise: set 1..50, shown 0..50
    {9, 5},   // Reverse Reverb spread: set 1..100, shown 0..100
    {10, 2},  // Stereo Delay time: set 1..3000, shown 0..3000
    {10, 10}, // Stereo Delay feedback left: set 1..100, shown 0..100
    {10, 11}, // Stereo Delay feedback right: set 1..100, shown 0..100
    {11, 1},  // 3 Tap Delay time: set 1..3000, shown 0..3000
    {14, 4},  // Stereo Flanger delay left: set log 0.5..20, shown log 0.5..50
    {14, 5},  // Stereo Flanger delay right: set log 0.5..20, shown log 0.5..50
    {17, 10}, // Mood Filter attack: set log 10..250, shown log 10..1000
    {17, 11}, // Mood Filter release: set log 10..500, shown log 1..2000
    {19, 1},  // Tremola/Panner speed: set log 0.05..5, shown log 0.05..4
    {19, 7},  // Tremola/Panner attack: set log 10..1000, shown linear
    {19, 8},  // Tremola/Panner hold: set log 1..2000, shown linear
    {19, 9},  // Tremola/Panner release: set log 10..1000, shown linear
    {20, 9},  // Suboctaver octave 1 of side B: set linear 0..100, shown as a choice
    {20, 10}, // Suboctaver octave 2 of side B: set linear 0..100, shown as a choice
    {23, 3},  // Flanger + Chamber delay: set log 0.5..20, shown log 0.5..50
    {23, 5},  // Flanger + Chamber cross feed 0..100 shares the feed's parameter, shown -90..90
    {25, 9},  // Delay + Flanger delay: set log 0.5..20, shown log 0.5..50
    {26, 6},  // Modulation Delay depth: set 0..100, shown -100..100
    {26, 13}, // Modulation Delay mix: no reply row
    // Side B words of the XTec equalisers reach the stereo types too, which show no
    // such parameters.
    {33, 14}, {33, 15}, {33, 16}, {33, 17}, {33, 18}, {33, 19}, {33, 20}, {33, 21}, {33, 22},
    {35, 12}, {35, 13}, {35, 14}, {35, 15}, {35, 16}, {35, 17}, {35, 18},
};

bool fx_exempt(int32_t type, int32_t nn) {
  for (const FxExempt& e : kFxExempt)
    if (e.type == type && e.nn == nn) return true;
  return false;
}

TEST(RequestRow, FxRequestMapsMeetTheReplyTables) {
  const auto maps = fx_request_maps();
  const auto replies = fx_reply_tables();
  ASSERT_EQ(maps.size(), size_t(FX_CATALOGUE_SIZE));
  ASSERT_EQ(replies.size(), size_t(FX_CATALOGUE_SIZE));
  for (int32_t type = 0; type < FX_CATALOGUE_SIZE; ++type) {
    for (const RequestRow& row : maps[static_cast<size_t>(type)]) {
      const int32_t nn = fx_param_number(row);
      SCOPED_TRACE("type " + std::to_string(type) + " " + std::string(row.word) + " par " + std::string(row.param));
      // Bands are numbered by the band handler; a known word without a message has no parameter.
      if (row.conversion == Conversion::band || row.conversion == Conversion::none) continue;
      EXPECT_GE(nn, 1);
      EXPECT_LE(nn, 64);
      if (fx_exempt(type, nn)) continue;
      const FxReplyRow* reply = fx_find_row(replies[static_cast<size_t>(type)], nn);
      ASSERT_NE(reply, nullptr) << "no reply row";
      switch (row.conversion) {
        case Conversion::linear:
        case Conversion::direct_linear:
        case Conversion::log:
          EXPECT_EQ(reply->value, row.conversion == Conversion::log ? FxValueRule::log : FxValueRule::lin);
          EXPECT_EQ(reply->a, row.low);
          EXPECT_EQ(reply->b, row.high);
          break;
        case Conversion::on_off:
        case Conversion::on_off_inverted:
        case Conversion::on_from_word:
        case Conversion::list: EXPECT_EQ(reply->value, FxValueRule::choice); break;
        default: ADD_FAILURE() << "not a conversion of an FX slot";
      }
    }
  }
}

} // namespace
} // namespace cuebench
