// The FX type catalogue against the type table: one row per type, in its numbering,
// and the name table, the request maps and the reply tables are its columns.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "fx/fx_catalogue.h"
#include "fx/fx_reply_tables.h"
#include "fx/fx_request_tables.h"
#include "fx/fx_types.h"

namespace cuebench {
namespace {

// Type names in type-number order: each name's index is its type number, from 0 to 60.
constexpr std::array<std::string_view, 61> TYPE_NAMES = {
    "Hall",
    "Ambience",
    "Rich Plate Reverb",
    "Room Reverb",
    "Chamber Reverb",
    "Plate Reverb",
    "Vintage Reverb",
    "Vintage Room",
    "Gated Reverb",
    "Reverse Reverb",
    "Stereo Delay",
    "3 Tap Delay",
    "Rhythm Delay",
    "Stereo Chorus",
    "Stereo Flanger",
    "Stereo Phaser",
    "Dimensional Chorus",
    "Mood Filter",
    "Rotary Speaker",
    "Tremola/Panner",
    "Suboctaver",
    "Delay + Chamber",
    "Chorus + Chamber",
    "Flanger + Chamber",
    "Delay + Chorus",
    "Delay + Flanger",
    "Modulation Delay",
    "Dual Graphics EQ",
    "Stereo Graphics EQ",
    "Dual TruEQ",
    "Stereo TruEQ",
    "Dual DeEsser",
    "Stereo DeEsser",
    "Stereo XTec EQ1",
    "Dual XTec EQ1",
    "Stereo XTec EQ5",
    "Dual XTec EQ5",
    "Wave Designer",
    "Precision Limiter",
    "Stereo Combinator",
    "Dual Combinator",
    "Stereo Fair Compressor",
    "M/S Fair Compressor",
    "Dual Fair Compressor",
    "Stereo Leisure Compressor",
    "Dual Leisure Compressor",
    "Stereo Ultimo Compressor",
    "Dual Ultimo Compressor",
    "Dual Enhancer",
    "Stereo Enhancer",
    "Dual Exciter",
    "Stereo Exciter",
    "Stereo Imager",
    "Edison EX1",
    "Sound Maxer",
    "Dual Guitar Amp",
    "Stereo Guitar Amp",
    "Dual Tube Stage",
    "Stereo Tube Stage",
    "Dual Pitch Shifter",
    "Stereo Pitch Shifter",
};

// Types 48 to 60 have no parameter words beyond choosing the type and switching.
constexpr int32_t LAST_TYPE_WITH_WORDS = 47;

// Each row's name must match the list. Exactly types 0 to 47 have request words, while every type,
// 48 to 60 included, has reply rows.
TEST(FxCatalogue, OneRowPerTypeInItsNumbering) {
  // One catalogue row per listed name, so 61 rows.
  ASSERT_EQ(FX_CATALOGUE.size(), TYPE_NAMES.size());
  for (size_t type = 0; type < FX_CATALOGUE.size(); ++type) {
    const FxCatalogueRow& row = FX_CATALOGUE[type];
    SCOPED_TRACE("type " + std::to_string(type) + " " + std::string(TYPE_NAMES[type]));
    EXPECT_EQ(row.name, TYPE_NAMES[type]);
    EXPECT_EQ(!row.requests.empty(), static_cast<int32_t>(type) <= LAST_TYPE_WITH_WORDS);
    // A type without request words still needs reply rows to be read.
    EXPECT_FALSE(row.replies.rows.empty());
  }
}

// The request maps and reply tables must point at the catalogue rows' own storage, compared by
// data() and size, so equal contents held in a separate copy would fail. FXTYPE1 must also agree
// with each row's name.
TEST(FxCatalogue, TheTablesAreItsColumns) {
  const auto maps = fx_request_maps();
  const auto tables = fx_reply_tables();
  ASSERT_EQ(maps.size(), FX_CATALOGUE.size());
  ASSERT_EQ(tables.size(), FX_CATALOGUE.size());
  for (size_t type = 0; type < FX_CATALOGUE.size(); ++type) {
    const FxCatalogueRow& row = FX_CATALOGUE[type];
    SCOPED_TRACE("type " + std::to_string(type));
    EXPECT_EQ(FXTYPE1[type], row.name);
    // The same address means the map for a type is a view of that row's requests.
    EXPECT_EQ(maps[type].data(), row.requests.data());
    EXPECT_EQ(maps[type].size(), row.requests.size());
    EXPECT_EQ(tables[type].rows.data(), row.replies.rows.data());
    EXPECT_EQ(tables[type].rows.size(), row.replies.rows.size());
    EXPECT_EQ(tables[type].repeat_first, row.replies.repeat_first);
    EXPECT_EQ(tables[type].repeat_last, row.replies.repeat_last);
    EXPECT_EQ(tables[type].repeat_offset, row.replies.repeat_offset);
  }
}

} // namespace
} // namespace cuebench
