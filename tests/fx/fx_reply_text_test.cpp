/*
 * Tests how fx_reply_text turns a console reply into display text. The reply arrives through the
 * globals COMMANDSTR, FVALUE and IVALUE, and is read against the small catalogue in kTables.
 * par_reply first announces a slot's type with set_fx_type_in_hand and then sends the reply, while
 * reply sends it with no announcement. The cases check four things. Type and source names follow
 * the slot. An announced type serves one matching reply and is then cleared. Slot 5-8 numbers map
 * into the catalogue. Parameter addresses, numbers, choices, dual types and the FXPATTERN lists
 * are each range checked.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <limits>
#include <string>

#include "fx/fx_reply_tables.h"
#include "fx/fx_reply_text.h"
#include "fx/fx_types.h"
#include "link/appvars.h"
#include "link/osctxrx.h"

namespace cuebench {
namespace {

using enum FxTextRule;

// A few rows of real types, enough to drive every rule of the frame.
constexpr std::string_view kOffOn[] = {"Off", "On"};
// Positions 0, 1 and 2 are the choice values: in the Stereo Delay case, value 1 reads "crossover"
// and 3 reads nothing.
constexpr std::string_view kDelayMode[] = {"stereo", "crossover", "mono"};
constexpr std::string_view kXtecLow[] = {"20", "30", "60", "100"};
constexpr std::string_view kXtecHigh[] = {"5k", "10k", "20k"};

// Parameter 1 is linear over 0..200, so position 0.5 gives "100 ms" and 0.75 gives "150 ms".
// Parameter 2 is logarithmic over 0.2..5, so 0 gives "0.20 sec" and 1 gives "5.00 sec".
constexpr FxReplyRow kHall[] = {fx_lin(1, 0, 200, integer, " ms"), fx_log(2, 0.2f, 5, decimals2, " sec")};
constexpr FxReplyRow kVintageReverb[] = {fx_switch(4, kOffOn)};
// Parameter 4 reads its value from FXPATTERN list 4, so value 5 gives "4/3", 8 gives "3" and 9
// gives nothing.
constexpr FxReplyRow kStereoDelay[] = {fx_lin(2, 0, 3000, integer, " ms"), fx_list(3, kDelayMode),
                                       fx_pattern(4, 4)};
constexpr FxReplyRow kStereoPhaser[] = {fx_log(1, 0.05f, 5, decimals2, " Hz")};
// FX_ANY_PARAM matches every parameter number, so par 32 and par 64 are both band gains. Over
// -15..15, position 0.75 is 7.5 and shows "8 db", and 0.25 is -7.5 and shows "-8 db".
constexpr FxReplyRow kGraphicEq[] = {fx_lin(FX_ANY_PARAM, -15, 15, integer, " db")};
constexpr FxReplyRow kXtecEq1[] = {fx_lin(2, -12, 12, decimals2, " db"), fx_list(4, kXtecLow),
                                   fx_list(10, kXtecHigh)};
// Parameter 13 has a row of its own here, so in the dual repeat it takes priority over the first
// side's row 2.
constexpr FxReplyRow kDualXtecEq1Override[] = {fx_lin(13, 0, 10, decimals1), fx_lin(2, -12, 12, decimals2, " db"),
                                               fx_list(4, kXtecLow)};
// Position 0 gives 4000, which is formatted with a thousands separator as "4,000.0 Hz".
constexpr FxReplyRow kTubeStage[] = {fx_log(6, 4000, 20000, decimals1, " Hz")};

// Entries that are not assigned stay default-constructed, so their types have no rows and every
// parameter reply for them is empty.
constexpr std::array<FxTypeTable, FX_CATALOGUE_SIZE> make_tables() {
  std::array<FxTypeTable, FX_CATALOGUE_SIZE> t{};
  t[0] = {kHall};
  t[6] = {kVintageReverb};
  t[10] = {kStereoDelay};
  t[15] = {kStereoPhaser};
  t[27] = {kGraphicEq};
  t[28] = {kGraphicEq};
  t[33] = {kXtecEq1};
  // The three extra numbers make parameters 12..22 repeat the first side by subtracting 11. Par 15
  // reads row 4, par 21 reads row 10, and par 23 lies beyond the range and reads nothing.
  t[34] = {kXtecEq1, 12, 22, 11};
  t[36] = {kDualXtecEq1Override, 12, 22, 11};
  t[58] = {kTubeStage};
  return t;
}
constexpr auto kTables = make_tables();

class FxReplyText : public testing::Test {
protected:
  // A parameter reply as the console sends it after a request announced slot's type.
  std::string par_reply(int32_t slot, int32_t type, const std::string& address, float f, int32_t i = 0) {
    // The announcement must come before the reply, because fx_reply_text uses it once and then
    // clears it.
    set_fx_type_in_hand(slot, type);
    return reply(address, f, i);
  }
  std::string reply(const std::string& address, float f, int32_t i = 0) {
    COMMANDSTR = address;
    FVALUE = f;
    IVALUE = i;
    return fx_reply_text(kTables);
  }
};

TEST_F(FxReplyText, TypeAndSourceNamesFollowTheSlot) {
  struct Case {
    const char* address;
    int32_t value;
    const char* text;
  } const cases[] = {
      {"/fx/1/type", 10, "Stereo Delay"},
      {"/fx/2/type", 27, "Dual Graphics EQ"},
      {"/fx/6/type", 0, "Dual Graphics EQ"},
      {"/fx/5/type", 30, "Stereo Phaser"},
      {"/fx/3/Type", 1, "Ambience"},
      {"/fx/1/source", 17, "Main MC"},
      {"/fx/1/source/l", 3, "Bus 03"},
      {"/fx/5/source", 55, "Main LR"},
      {"/fx/8/source/r", 1, "Ch 01"},
      // Numbers outside their table and slots the consoles do not have.
      {"/fx/1/type", 61, ""},
      {"/fx/4/type", -1, ""},
      {"/fx/5/type", 34, ""},
      {"/fx/7/type", INT_MIN, ""},
      {"/fx/1/source", 18, ""},
      {"/fx/5/source", 57, ""},
      {"/fx/6/source", -1, ""},
      {"/fx/0/type", 1, ""},
      {"/fx/9/type", 1, ""},
      {"/fx/x/type", 1, ""},
      {"/fx/", 1, ""},
      {"/fx", 1, ""},
      {"", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.address << " " << c.value);
    // A stale type index is planted first, so the next check shows that every reply resets it to
    // -1, even one that is not a parameter.
    FXTYPEIDX = 12;
    EXPECT_EQ(reply(c.address, 0.0f, c.value), c.text);
    EXPECT_EQ(FXTYPEIDX, -1);
  }
}

TEST_F(FxReplyText, ParameterTextUsesTheAnnouncedTypeOnce) {
  EXPECT_EQ(par_reply(2, 0, "/fx/2/par/01", 0.5f), "100 ms");
  EXPECT_EQ(FXTYPEIDX, -1);
  EXPECT_EQ(fx_type_slot, 0);
  // The same reply a second time has no announced type left, so it gives no text.
  EXPECT_EQ(reply("/fx/2/par/01", 0.5f), "");
  EXPECT_EQ(par_reply(1, 0, "/fx/1/par/02", 0.0f), "0.20 sec");
  EXPECT_EQ(par_reply(1, 0, "/fx/1/par/02", 1.0f), "5.00 sec");
  EXPECT_EQ(par_reply(1, 0, "/fx/1/par/03", 0.5f), ""); // no row
}

TEST_F(FxReplyText, ReplyOfAnotherSlotDoesNotTakeTheType) {
  // The type was announced for slot 1, so a slot 2 reply ignores it, and it is still cleared.
  EXPECT_EQ(par_reply(1, 0, "/fx/2/par/01", 0.5f), "");
  EXPECT_EQ(FXTYPEIDX, -1);
  // A type set without its slot belongs to no reply.
  FXTYPEIDX = 0;
  EXPECT_EQ(reply("/fx/1/par/01", 0.5f), "");
}

TEST_F(FxReplyText, SlotsFiveToEightAreMappedToTheCatalogue) {
  // In slot 6, type 0 is the graphic EQ (as the type-name case shows), not the Hall.
  EXPECT_EQ(par_reply(6, 0, "/fx/6/par/01", 0.75f), "8 db");
  EXPECT_EQ(par_reply(6, 0, "/fx/6/par/01", 0.25f), "-8 db");
  EXPECT_EQ(par_reply(6, 0, "/fx/6/par/01", 0.5f), "0 db");
  EXPECT_EQ(par_reply(5, 30, "/fx/5/par/01", 0.0f), "0.05 Hz");
  // Slot 1-4 numbers are catalogue numbers already: 0 there is the Hall.
  EXPECT_EQ(par_reply(2, 0, "/fx/2/par/01", 0.75f), "150 ms");
  // Slot 5-8 type 34, and the negative types, fall outside that group's table and give no text.
  EXPECT_EQ(par_reply(5, 34, "/fx/5/par/01", 0.5f), "");
  EXPECT_EQ(par_reply(5, -7, "/fx/5/par/01", 0.5f), "");
  EXPECT_EQ(par_reply(1, 61, "/fx/1/par/01", 0.5f), "");
  EXPECT_EQ(par_reply(1, INT_MIN, "/fx/1/par/01", 0.5f), "");
}

TEST_F(FxReplyText, EveryParameterNumberOfAGraphicEqIsABandGain) {
  EXPECT_EQ(par_reply(3, 28, "/fx/3/par/32", 1.0f), "15 db");
  EXPECT_EQ(par_reply(3, 27, "/fx/3/par/64", 0.0f), "-15 db");
}

TEST_F(FxReplyText, AddressesWithoutAParameterNumberGiveNothing) {
  // A parameter number must be present and made only of digits: a sign, a letter or an empty tail
  // rejects the address.
  const char* short_addresses[] = {"/fx/1/par", "/fx/1/par/", "/fx/1/par/x1", "/fx/1/par/1x", "/fx/1/par/-1"};
  for (const char* a : short_addresses) {
    SCOPED_TRACE(a);
    EXPECT_EQ(par_reply(1, 27, a, 1.0f), "");
  }
  // One digit is as many as the address has.
  EXPECT_EQ(par_reply(1, 27, "/fx/1/par/7", 1.0f), "15 db");
  // Address matching ignores case.
  EXPECT_EQ(par_reply(1, 27, "/FX/1/PAR/07", 1.0f), "15 db");
}

TEST_F(FxReplyText, NumberFormsOfTheRows) {
  EXPECT_EQ(par_reply(4, 58, "/fx/4/par/06", 0.0f), "4,000.0 Hz");
  EXPECT_EQ(par_reply(4, 10, "/fx/4/par/02", 0.5f), "1500 ms");
  EXPECT_EQ(par_reply(4, 33, "/fx/4/par/02", 0.5f), "0.00 db");
  // A reply value that is not a position gives no text, not a made-up number.
  EXPECT_EQ(par_reply(4, 10, "/fx/4/par/02", std::numeric_limits<float>::quiet_NaN()), "");
  EXPECT_EQ(par_reply(4, 10, "/fx/4/par/02", 1e30f), "");
  EXPECT_EQ(par_reply(4, 58, "/fx/4/par/06", 1e30f), "");
}

TEST_F(FxReplyText, ChoicesAreRangeChecked) {
  struct Case {
    int32_t type;
    const char* address;
    int32_t value;
    const char* text;
  } const cases[] = {
      {10, "/fx/1/par/03", 1, "crossover"},
      {10, "/fx/1/par/03", 2, "mono"},
      {10, "/fx/1/par/03", 3, ""},
      {10, "/fx/1/par/03", -1, ""},
      {10, "/fx/1/par/03", INT_MIN, ""},
      {10, "/fx/1/par/04", 5, "4/3"},
      {10, "/fx/1/par/04", 8, "3"},
      {10, "/fx/1/par/04", 9, ""},
      {10, "/fx/1/par/04", -1, ""},
      {6, "/fx/1/par/04", 0, "Off"},
      {6, "/fx/1/par/04", 1, "On"},
      {6, "/fx/1/par/04", -7, "On"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << c.address << " " << c.value);
    EXPECT_EQ(par_reply(1, c.type, c.address, 0.0f, c.value), c.text);
  }
}

TEST_F(FxReplyText, DualTypesRepeatTheFirstSide) {
  EXPECT_EQ(par_reply(2, 34, "/fx/2/par/15", 0.0f, 0), "20");
  EXPECT_EQ(par_reply(2, 34, "/fx/2/par/21", 0.0f, 2), "20k");
  EXPECT_EQ(par_reply(2, 34, "/fx/2/par/13", 0.5f), "0.00 db");
  EXPECT_EQ(par_reply(2, 34, "/fx/2/par/23", 0.0f, 0), ""); // beyond the second side
  // Type 33 has no dual range, so par 15 finds no row.
  EXPECT_EQ(par_reply(2, 33, "/fx/2/par/15", 0.0f, 0), ""); // the stereo type has one side
  // A row of its own wins over the repeat.
  EXPECT_EQ(par_reply(2, 36, "/fx/2/par/13", 0.5f), "5.0");
  EXPECT_EQ(par_reply(2, 36, "/fx/2/par/15", 0.0f, 1), "30");
}

TEST(FxPattern, FourListsRangeChecked) {
  struct Case {
    int32_t list, index;
    const char* text;
  } const cases[] = {
      {1, 0, "1/4"}, {1, 6, "1"},  {1, 13, "1X"}, {1, 14, ""},   {2, 0, "1"},   {2, 3, "3/2"},
      {2, 4, ""},    {3, 0, "Off"}, {3, 5, "BD5"}, {3, 6, ""},    {4, 0, "1/4"}, {4, 5, "4/3"},
      {4, 8, "3"},   {4, 9, ""},   {4, -1, ""},   {0, 0, ""},    {5, 0, ""},    {-1, 0, ""},
      {INT_MIN, 0, ""}, {1, INT_MAX, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.list << " " << c.index);
    EXPECT_EQ(FXPATTERN(c.list, c.index), c.text);
  }
}

TEST(FxReplyTables, OneTablePerCatalogueType) {
  // The program's reply tables hold one entry per catalogue type.
  EXPECT_EQ(fx_reply_tables().size(), static_cast<size_t>(FX_CATALOGUE_SIZE));
}

TEST(FxReplyTables, ProgramTablesGoThroughTheSameFrame) {
  COMMANDSTR = "/fx/5/source";
  IVALUE = 55;
  set_fx_type_in_hand(3, 10);
  // FXOSCRET2REALVALUE goes through the same frame with the program tables. A source reply gives
  // its name and also clears the type announced for slot 3.
  EXPECT_EQ(FXOSCRET2REALVALUE(), "Main LR");
  EXPECT_EQ(FXTYPEIDX, -1);
  EXPECT_EQ(fx_type_slot, 0);
}

} // namespace
} // namespace cuebench
