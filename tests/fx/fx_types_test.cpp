/*
 * Checks the effect tables and lookups of fx_types. The name tables must hold given names at given
 * indices. SLOTTYPE2FXTYPE must map slot-type indices into the shared catalogue and give -1
 * outside it. fx_catalogue_type must choose its table by slot number. The name lookups must give
 * an empty string for any slot or index out of range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "fx/fx_types.h"

namespace cuebench {
namespace {

// The spot checks sit at the ends of each table and at the joins inside FXSOURCE2 (channels,
// buses, matrices, mains), so an entry added or dropped inside a block moves that block's edge and
// fails here.
TEST(FxTypes, TablesHoldTheConsoleNumbering) {
  EXPECT_EQ(FXTYPE1[0], "Hall");
  EXPECT_EQ(FXTYPE1[10], "Stereo Delay");
  EXPECT_EQ(FXTYPE1[19], "Tremola/Panner");
  EXPECT_EQ(FXTYPE1[27], "Dual Graphics EQ");
  EXPECT_EQ(FXTYPE1[42], "M/S Fair Compressor");
  EXPECT_EQ(FXTYPE1[60], "Stereo Pitch Shifter");
  EXPECT_EQ(FXTYPE2[0], "Dual Graphics EQ");
  EXPECT_EQ(FXTYPE2[12], "Stereo Fair Compressor");
  EXPECT_EQ(FXTYPE2[30], "Stereo Phaser");
  EXPECT_EQ(FXTYPE2[33], "Suboctaver");

  EXPECT_EQ(FXSOURCE1[0], "Insert");
  EXPECT_EQ(FXSOURCE1[1], "Bus 01");
  EXPECT_EQ(FXSOURCE1[16], "Bus 16");
  EXPECT_EQ(FXSOURCE1[17], "Main MC");
  EXPECT_EQ(FXSOURCE2[0], "Off");
  EXPECT_EQ(FXSOURCE2[1], "Ch 01");
  EXPECT_EQ(FXSOURCE2[32], "Ch 32");
  EXPECT_EQ(FXSOURCE2[33], "Bus 01");
  EXPECT_EQ(FXSOURCE2[48], "Bus 16");
  EXPECT_EQ(FXSOURCE2[49], "Matrix 1");
  EXPECT_EQ(FXSOURCE2[54], "Matrix 6");
  EXPECT_EQ(FXSOURCE2[55], "Main LR");
  EXPECT_EQ(FXSOURCE2[56], "Main MC");
}

// Each pair is a slot-type index and its catalogue index. 0 and 11 sit 27 apart, while 12 and 29
// sit 29 apart. 30 to 33 land on 15, 17, 19 and 20. -1, 34, 99 and both int limits all give -1.
TEST(FxTypes, SlotTypesMapOntoTheCatalogue) {
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 27},  {11, 38}, {12, 41}, {29, 58}, {30, 15},      {31, 17},      {32, 19},
      {33, 20}, {-1, -1}, {34, -1}, {99, -1}, {INT_MIN, -1}, {INT_MAX, -1},
  };
  // SCOPED_TRACE tags a failure with the slot type that caused it; without it the loop would show
  // only the values compared.
  for (auto [slot_type, catalogue] : cases) {
    SCOPED_TRACE(slot_type);
    EXPECT_EQ(SLOTTYPE2FXTYPE(slot_type), catalogue);
  }
}

// Starts from every catalogue index and removes the image of every FXTYPE2 index, so what remains
// can be reached only through FXTYPE1.
TEST(FxTypes, OnlySlotsOneToFourHoldTheOtherTypes) {
  std::set<int32_t> only_low;
  for (int32_t t = 0; t < FX_CATALOGUE_SIZE; ++t) only_low.insert(t);
  // An index that maps to -1 erases nothing, since -1 was never inserted.
  for (int32_t n = 0; n < static_cast<int32_t>(FXTYPE2.size()); ++n) only_low.erase(SLOTTYPE2FXTYPE(n));
  // 15, 17, 19 and 20 are missing from this list because slot types 30 to 33 reach them, while
  // their neighbours 14, 16 and 18 remain.
  const std::set<int32_t> expected = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                      14, 16, 18, 21, 22, 23, 24, 25, 26, 39, 40, 59, 60};
  EXPECT_EQ(only_low, expected);
}

// Slots 1 to 4 take the catalogue index as it stands: slot 2 with 27 gives 27, and slot 4 with 60
// gives 60. Slots 5 and 6 go through SLOTTYPE2FXTYPE: slot 6 with 0 gives 27. Slot 0 or 9 gives -1
// whatever the type.
TEST(FxTypes, CatalogueTypeDependsOnTheSlot) {
  EXPECT_EQ(fx_catalogue_type(2, 27), 27);
  EXPECT_EQ(fx_catalogue_type(6, 0), 27);
  EXPECT_EQ(fx_catalogue_type(5, 30), 15);
  EXPECT_EQ(fx_catalogue_type(4, 60), 60);
  EXPECT_EQ(fx_catalogue_type(4, 61), -1);
  EXPECT_EQ(fx_catalogue_type(1, -1), -1);
  EXPECT_EQ(fx_catalogue_type(8, 34), -1);
  EXPECT_EQ(fx_catalogue_type(0, 0), -1);
  EXPECT_EQ(fx_catalogue_type(9, 0), -1);
}

// Type names follow the same slot split, so slot 6 with type 0 names catalogue entry 27. Sources
// use FXSOURCE1 for slot 1 and FXSOURCE2 for slot 5.
TEST(FxTypes, NameLookupsAreRangeChecked) {
  EXPECT_EQ(fx_type_name(1, 10), "Stereo Delay");
  EXPECT_EQ(fx_type_name(6, 0), "Dual Graphics EQ");
  EXPECT_EQ(fx_source_name(1, 17), "Main MC");
  EXPECT_EQ(fx_source_name(5, 55), "Main LR");
  // Each pair misses either by an index past its table's end or below zero, or by a slot outside 1
  // to 8, including the negative slot -3.
  const std::pair<int32_t, int32_t> outside[] = {{1, 61}, {4, -1}, {5, 34}, {8, INT_MIN}, {0, 0}, {9, 0}, {-3, 1}};
  for (auto [slot, n] : outside) {
    SCOPED_TRACE(testing::Message() << slot << " " << n);
    EXPECT_EQ(fx_type_name(slot, n), "");
  }
  // FXSOURCE1 ends at 17 and FXSOURCE2 at 56, so 18 and 57 are the first indices past each table.
  const std::pair<int32_t, int32_t> no_source[] = {{1, 18}, {4, -1}, {5, 57}, {7, INT_MAX}, {0, 1}, {9, 1}};
  for (auto [slot, n] : no_source) {
    SCOPED_TRACE(testing::Message() << slot << " " << n);
    EXPECT_EQ(fx_source_name(slot, n), "");
  }
}

} // namespace
} // namespace cuebench
