/*
 * Checks the per-type reply tables that turn a parameter reply from an effects slot into display
 * text. Every reading goes through shared globals: reply_text first announces the slot's type with
 * set_fx_type_in_hand, then fills COMMANDSTR, FVALUE and IVALUE, and only then calls
 * FXOSCRET2REALVALUE, so that order holds for every case. The tests check each table's rows for a
 * sound shape and pin exact texts. They show that each type's table reads differently from its
 * neighbours', feed bad positions, choices and NNs to every type, and give type numbers no table
 * covers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "fx/fx_reply_tables.h"
#include "fx/fx_reply_text.h"
#include "fx/fx_types.h"
#include "link/appvars.h"
#include "link/osctxrx.h"

namespace cuebench {
namespace {

// Builds a parameter address with the NN padded to two digits. (1, 5) gives /fx/1/par/05 and (1,
// 65) gives /fx/1/par/65; an NN above 99 gives three digits.
std::string par_address(int32_t slot, int32_t nn) {
  return "/fx/" + std::to_string(slot) + "/par/" + (nn < 10 ? "0" : "") + std::to_string(nn);
}

// A parameter reply of slot, announced by a request that read the slot's type.
std::string reply_text(std::string_view address, int32_t type, float f, int32_t i) {
  // The fifth character is the slot digit: /fx/7/par/11 gives slot 7, and an address of four
  // characters or fewer gives slot 0.
  const int32_t slot = address.size() > 4 ? address[4] - '0' : 0;
  // The type is announced first, as a request reading the slot's type would do.
  set_fx_type_in_hand(slot, type);
  COMMANDSTR = std::string(address);
  FVALUE = f;
  IVALUE = i;
  // FXOSCRET2REALVALUE takes no arguments, so the address and both values must be in these globals
  // before the call.
  return FXOSCRET2REALVALUE();
}

// The rules whose text is a number. A lin or log row must use one of these, and a choice row one
// of the others.
bool is_number_text(FxTextRule t) {
  return t == FxTextRule::integer || t == FxTextRule::decimals1 || t == FxTextRule::decimals2;
}

TEST(FxReplyTables, EveryTypeHasSoundRows) {
  // Units a numeric row may carry, each after a space; the empty unit is allowed too.
  const std::set<std::string_view> units = {"", " ms", " sec", " Hz", " db", " %", " m"};
  const auto tables = fx_reply_tables();
  ASSERT_EQ(tables.size(), static_cast<size_t>(FX_CATALOGUE_SIZE));
  for (int32_t type = 0; type < FX_CATALOGUE_SIZE; ++type) {
    SCOPED_TRACE("type " + std::to_string(type) + " " + std::string(FXTYPE1[static_cast<size_t>(type)]));
    const FxTypeTable& table = tables[static_cast<size_t>(type)];
    ASSERT_FALSE(table.rows.empty());
    std::set<int32_t> seen;
    for (const FxReplyRow& row : table.rows) {
      SCOPED_TRACE("NN " + std::to_string(row.nn));
      // A row for every NN covers the whole type, so any second row would clash with it.
      if (row.nn == FX_ANY_PARAM)
        EXPECT_EQ(table.rows.size(), 1u) << "a row for every NN stands alone";
      else
        EXPECT_TRUE(row.nn >= 1 && row.nn <= 64);
      // insert reports false when this NN was already seen in the table.
      EXPECT_TRUE(seen.insert(row.nn).second) << "twice";
      switch (row.value) {
        case FxValueRule::lin:
        case FxValueRule::log:
          // Equal ends would map every position to one value, and a log scale needs both ends
          // above zero.
          EXPECT_NE(row.a, row.b);
          EXPECT_TRUE(row.value != FxValueRule::log || (row.a > 0 && row.b > 0));
          EXPECT_TRUE(is_number_text(row.text));
          EXPECT_TRUE(units.count(row.unit));
          break;
        case FxValueRule::choice:
          EXPECT_FALSE(is_number_text(row.text));
          EXPECT_TRUE(row.unit.empty());
          // A zero_or_other row needs its two options, a numbered row at least one option, and a
          // pattern row a pattern from 1 to 4. No option may be empty.
          EXPECT_TRUE(row.text != FxTextRule::zero_or_other || row.options.size() == 2);
          EXPECT_TRUE(row.text != FxTextRule::numbered || !row.options.empty());
          EXPECT_TRUE(row.text != FxTextRule::pattern || (row.pattern >= 1 && row.pattern <= 4));
          for (std::string_view o : row.options) EXPECT_FALSE(o.empty());
          break;
      }
    }
    // A repeat block, when present, lies after its offset and within 1 to 64, and fx_find_row must
    // find a row for each NN in it.
    if (table.repeat_offset != 0) {
      EXPECT_GT(table.repeat_offset, 0);
      EXPECT_TRUE(table.repeat_first > table.repeat_offset && table.repeat_first <= table.repeat_last &&
                  table.repeat_last <= 64);
      for (int32_t nn = table.repeat_first; nn <= table.repeat_last; ++nn)
        EXPECT_NE(fx_find_row(table, nn), nullptr) << "repeated NN " << nn;
    }
  }
}

// The type is the number the slot reports. Slots 1 to 4 report catalogue types and slots 5 to 8
// types from their own list, so type 0 on /fx/1 and on /fx/6 read different tables. Type 16's 02
// gives Mono for 0 and Stereo for 1, 7 or -1. Type 10's 03 gives the empty text for choice 3, past
// its list.
TEST(FxReplyTables, GoldenTexts) {
  struct Case {
    const char* address;
    int32_t type; // as the console reports it for the slot
    float f;
    int32_t i;
    // The expected display text, empty where the value has no text.
    const char* text;
  } const cases[] = {
      // Reverbs.
      {"/fx/1/par/02", 0, 0.0f, 0, "0.20 sec"},
      {"/fx/1/par/02", 0, 1.0f, 0, "5.00 sec"},
      {"/fx/2/par/01", 0, 0.5f, 0, "100 ms"},
      {"/fx/1/par/03", 3, 0.5f, 0, "40 m"},
      {"/fx/1/par/05", 6, 0.0f, 1, "Rear"},
      {"/fx/1/par/13", 7, 0.0f, 0, "Off"},
      {"/fx/1/par/13", 5, 0.5f, 1, ""},
      {"/fx/1/par/02", 8, 0.0f, 0, "140.00 sec"},
      {"/fx/1/par/02", 9, 1.0f, 0, "1,000.00 sec"},
      // Delays.
      {"/fx/1/par/02", 10, 0.5f, 0, "1500 ms"},
      {"/fx/1/par/03", 10, 0.0f, 1, "crossover"},
      {"/fx/1/par/03", 10, 0.0f, 3, ""},
      {"/fx/1/par/07", 11, 0.0f, 5, "4/3"},
      {"/fx/1/par/07", 11, 0.0f, 9, ""},
      {"/fx/1/par/02", 21, 0.0f, 13, "1X"},
      {"/fx/1/par/02", 26, 0.0f, 3, "3/2"},
      {"/fx/1/par/09", 26, 0.0f, 2, "Hall"},
      // Modulation.
      {"/fx/1/par/07", 17, 0.0f, 3, "Saw-"},
      {"/fx/1/par/07", 17, 0.0f, 7, ""},
      {"/fx/1/par/02", 16, 0.0f, 0, "Mono"},
      {"/fx/1/par/02", 16, 0.0f, 1, "Stereo"},
      {"/fx/1/par/02", 16, 0.0f, 7, "Stereo"},
      {"/fx/1/par/02", 16, 0.0f, -1, "Stereo"},
      {"/fx/6/par/01", 30, 0.0f, 0, "0.05 Hz"},
      {"/fx/1/par/07", 19, 0.5f, 0, "505 ms"}, // Tremola/Panner times are linear
      // Equalisers.
      {"/fx/3/par/32", 28, 1.0f, 0, "15 db"},
      {"/fx/3/par/64", 27, 0.0f, 0, "-15 db"},
      {"/fx/3/par/01", 28, 0.75f, 0, "8 db"},
      {"/fx/3/par/01", 28, 0.25f, 0, "-8 db"},
      {"/fx/6/par/01", 0, 0.75f, 0, "8 db"}, // slot type 0 is the Dual Graphics EQ
      {"/fx/1/par/06", 32, 0.0f, 1, "Mid/Side"},
      {"/fx/1/par/06", 31, 0.0f, 1, "Male"},
      {"/fx/1/par/15", 34, 0.0f, 0, "20"},
      {"/fx/1/par/21", 34, 0.0f, 2, "20k"},
      {"/fx/1/par/15", 33, 0.0f, 0, ""},
      {"/fx/1/par/02", 33, 0.5f, 0, "0.00 db"},
      {"/fx/1/par/05", 35, 0.0f, 10, "7k"},
      {"/fx/1/par/05", 35, 0.0f, 11, ""},
      {"/fx/1/par/03", 35, 0.0f, 4, "1000"},
      {"/fx/1/par/05", 35, 0.0f, 4, "1k"},
      {"/fx/1/par/12", 36, 0.0f, 4, "1000"},
      {"/fx/1/par/19", 36, 0.0f, 0, ""},
      // Dynamics.
      {"/fx/1/par/11", 39, 0.0f, 13, "Limiter"},
      {"/fx/1/par/11", 39, 0.0f, 14, ""},
      {"/fx/1/par/13", 39, 1.0f, 0, "10"},
      {"/fx/1/par/13", 40, 1.0f, 0, "10 db"},
      {"/fx/1/par/42", 40, 1.0f, 0, "10 db"},
      {"/fx/1/par/16", 40, 0.0f, 1, "On"},
      {"/fx/1/par/30", 40, 0.0f, 0, ""},
      {"/fx/1/par/30", 40, 1.0f, 1, ""},
      {"/fx/1/par/31", 40, 0.0f, 1, "BD1"},
      {"/fx/1/par/58", 40, 0.0f, 2, "Auto Spectrum Balance"},
      {"/fx/1/par/59", 40, 0.0f, 0, ""},
      {"/fx/1/par/05", 38, 0.0f, 0, "0.05 ms"},
      {"/fx/1/par/04", 38, 0.25f, 0, "2 db"}, // 2.5 goes to the even neighbour
      {"/fx/1/par/07", 46, 0.0f, 0, ""},
      {"/fx/1/par/08", 46, 0.0f, 0, "-48 db"},
      {"/fx/1/par/08", 47, 0.0f, 0, "-48 db"},
      {"/fx/1/par/12", 47, 0.0f, 4, "All"},
      {"/fx/1/par/13", 47, 0.0f, 0, ""},
      {"/fx/1/par/09", 45, 0.0f, 0, "Compressor"},
      {"/fx/5/par/14", 13, 1.0f, 0, "100 %"}, // slot type 13 is the M/S Fair Compressor
      // Others.
      {"/fx/1/par/08", 50, 0.0f, 0, "1000 Hz"},
      {"/fx/1/par/08", 51, 0.0f, 0, ""},
      {"/fx/1/par/10", 58, 0.0f, 0, "1,000.0 Hz"},
      {"/fx/1/par/06", 58, 0.0f, 0, "4,000.0 Hz"},
      {"/fx/1/par/14", 58, 0.0f, 0, ""},
      {"/fx/1/par/20", 57, 0.0f, 0, "100.0 Hz"},
      {"/fx/1/par/02", 55, 0.5f, 0, "5"},
      {"/fx/1/par/11", 55, 0.5f, 0, "5.0"},
      {"/fx/7/par/11", 26, 0.5f, 0, "5.0"}, // slot type 26 is the Dual Guitar Amp
      {"/fx/1/par/18", 55, 0.0f, 1, "On"},
      {"/fx/1/par/11", 56, 0.5f, 0, ""},
      {"/fx/1/par/03", 53, 0.0f, 2, "Mid/Side"},
      {"/fx/1/par/07", 60, 0.5f, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " type " + std::to_string(c.type) + " f " + std::to_string(c.f) +
                 " i " + std::to_string(c.i));
    EXPECT_EQ(reply_text(c.address, c.type, c.f, c.i), c.text);
    // The reading must leave FXTYPEIDX at -1 after each reply.
    EXPECT_EQ(FXTYPEIDX, -1);
  }
}

// The catalogue joins each type to its table by position, so two neighbouring tables
// swapped would pass every test above. Each type has a reply that only its own table
// gives: its neighbours' tables answer it otherwise (where no one reply tells it from
// both, one reply per neighbour).
TEST(FxReplyTables, EachTypeReadsItsOwnTableNotItsNeighbours) {
  // Each case gives a type, an NN read on slot 1, a position, a choice, and the text that only
  // that type's table gives.
  struct Case {
    int32_t type;
    int32_t nn;
    float f;
    int32_t i;
    const char* text;
  } const cases[] = {
      {0, 9, 0.0f, 0, "0.50"},
      {1, 10, 0.0f, 0, "0 %"},
      {2, 3, 1.0f, 0, "39 m"},
      {3, 3, 1.0f, 0, "76 m"},      // the Rich Plate's room is 4..39
      {3, 13, 1.0f, 0, "1200 ms"},  // the Chamber's is 0..500
      {4, 13, 1.0f, 0, "500 ms"},
      {5, 10, 0.0f, 0, "10.00 Hz"},
      {6, 5, 0.0f, 1, "Rear"},
      {7, 13, 0.0f, 0, "Off"},
      {8, 10, 0.0f, 0, "1"},
      {9, 3, 1.0f, 0, "50"},
      {10, 3, 0.0f, 1, "crossover"},
      {11, 1, 0.0f, 0, "0 ms"},
      {12, 1, 0.0f, 0, "1 ms"},
      {13, 11, 0.0f, 0, "0 %"},
      {14, 12, 0.0f, 0, "-90 %"},
      {15, 5, 0.0f, 0, "2"},
      {16, 2, 0.0f, 0, "Mono"},
      {17, 5, 0.0f, 3, "Notch"},
      {18, 2, 0.0f, 0, "2.00 Hz"},
      {19, 7, 1.0f, 0, "1000 ms"},
      {20, 2, 0.0f, 1, "Mid"},
      {21, 1, 0.0f, 0, "1 ms"},
      {22, 1, 0.0f, 0, "0.05 Hz"},  // the Delay + Chamber's 01 is a time
      {22, 5, 0.0f, 0, "0 %"},      // the Flanger + Chamber's 05 runs -90..90
      {23, 5, 0.0f, 0, "-90 %"},
      {24, 11, 0.0f, 0, "0 %"},
      {25, 11, 0.0f, 0, "-90 %"},
      {26, 8, 0.0f, 1, "Serial"},
      {27, 1, 1.0f, 0, "15 db"},
      {28, 32, 1.0f, 0, "15 db"},
      {29, 64, 0.0f, 0, "-15 db"},
      {30, 5, 0.0f, 0, "-15 db"},
      {31, 6, 0.0f, 1, "Male"},
      {32, 6, 0.0f, 1, "Mid/Side"},
      {33, 4, 0.0f, 3, "100"},
      {33, 15, 0.0f, 0, ""},        // one side: the Dual's 15 is its low frequency
      {34, 21, 0.0f, 2, "20k"},
      {35, 3, 0.0f, 4, "1000"},
      {35, 12, 0.0f, 4, ""},        // one side
      {36, 14, 0.0f, 10, "7k"},
      {37, 3, 0.0f, 0, "-24.0 db"},
      {38, 5, 0.0f, 0, "0.05 ms"},
      {39, 13, 1.0f, 0, "10"},
      {40, 56, 0.0f, 0, "-10 db"},
      {41, 2, 0.0f, 0, "-20.0 db"},
      {41, 9, 0.0f, 0, ""},         // one side
      {42, 9, 0.0f, 0, "-20.0 db"},
      {43, 13, 0.0f, 0, "-18.0 db"},
      {44, 4, 0.0f, 1, "Limiter"},
      {44, 9, 0.0f, 0, ""},         // one side
      {45, 10, 0.0f, 0, "-18.0 db"},
      {46, 6, 0.0f, 4, "All"},
      {46, 10, 0.0f, 0, ""},        // no 10: the Dual's 10 repeats 04
      {47, 10, 0.0f, 0, "1.0"},
      {48, 3, 0.0f, 0, "1"},
      {49, 8, 0.0f, 0, "1"},
      {50, 8, 0.0f, 0, "1000 Hz"},
      {51, 1, 0.0f, 0, "1000 Hz"},
      {51, 8, 0.0f, 0, ""},         // one side
      {52, 7, 0.0f, 0, "0.5 db"},
      {53, 2, 0.0f, 1, "Mid/Side"},
      {54, 5, 0.0f, 1, "On"},
      {55, 11, 0.5f, 0, "5.0"},
      {56, 2, 0.5f, 0, "5"},
      {56, 11, 0.5f, 0, ""},        // one side
      {57, 20, 0.0f, 0, "100.0 Hz"},
      {58, 6, 0.0f, 0, "4,000.0 Hz"},
      {58, 14, 0.0f, 0, ""},        // parameters 01 to 13 only
      {59, 12, 0.0f, 0, "200 Hz"},
      {60, 4, 0.0f, 0, "10 Hz"},
  };
  // Neighbours that read every parameter alike: the graphic equalisers and TruEQs, and
  // the M/S and Dual Fair Compressors.
  const std::set<std::pair<int32_t, int32_t>> alike = {{27, 28}, {28, 29}, {29, 30}, {42, 43}};
  // Collects the types covered, all 61 of which must have a case.
  std::set<int32_t> types;
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " NN " + std::to_string(c.nn));
    types.insert(c.type);
    EXPECT_EQ(reply_text(par_address(1, c.nn), c.type, c.f, c.i), c.text);
  }
  EXPECT_EQ(types.size(), static_cast<size_t>(FX_CATALOGUE_SIZE));
  // Each case keeps telling its type from the neighbours it stands for.
  for (int32_t type = 0; type < FX_CATALOGUE_SIZE; ++type) {
    // For each neighbour outside an alike pair, at least one of the type's cases must read
    // otherwise under the neighbour's table. Types 0 and 60 have one neighbour each.
    for (int32_t neighbour : {type - 1, type + 1}) {
      if (neighbour < 0 || neighbour >= FX_CATALOGUE_SIZE) continue;
      // Pairs are stored smaller type first, so the lookup orders the two types that way.
      if (alike.count({std::min(type, neighbour), std::max(type, neighbour)})) continue;
      bool told_apart = false;
      for (const Case& c : cases)
        if (c.type == type && reply_text(par_address(1, c.nn), neighbour, c.f, c.i) != c.text) told_apart = true;
      EXPECT_TRUE(told_apart) << "type " << type << " reads as its neighbour " << neighbour;
    }
  }
}

// Values a console or a damaged datagram may carry: every type, every NN from 00 to
// 99, gives a text or the empty text, never a made-up choice or a crash.
TEST(FxReplyTables, BadValuesGiveTheEmptyText) {
  // Positions past both ends, signed zero, the smallest denormal, NaN, the infinities and the
  // largest finite magnitudes.
  const float positions[] = {0.0f,
                             0.5f,
                             1.0f,
                             -0.0f,
                             -1.0f,
                             2.0f,
                             std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             1e30f,
                             -1e30f,
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::lowest()};
  // Choices at, just past and far beyond the ends of any option list, the int32 extremes included.
  const int32_t choices[] = {0, 1, 2, -1, 14, 1000, INT_MIN, INT_MAX};
  const auto tables = fx_reply_tables();
  for (int32_t type = 0; type < FX_CATALOGUE_SIZE; ++type) {
    const FxTypeTable& table = tables[static_cast<size_t>(type)];
    // Types 27 to 30 hold one row for every NN, so only they answer NN 00, 65 and 99.
    const bool any_param = type >= 27 && type <= 30;
    for (int32_t nn : {0, 65, 99}) EXPECT_EQ(fx_find_row(table, nn) != nullptr, any_param) << type << " " << nn;
    for (int32_t nn = 0; nn <= 99; ++nn) {
      SCOPED_TRACE("type " + std::to_string(type) + " NN " + std::to_string(nn));
      // Spreads the types over slots 1 to 4, which take catalogue numbers: type 6 goes to slot 1 +
      // 6 % 4 = 3.
      const std::string address = par_address(1 + type % 4, nn);
      const FxReplyRow* row = fx_find_row(table, nn);
      // With no row, every choice must give the empty text. A choice row must give exactly its
      // rule's text: zero_or_other takes option 0 for 0 and option 1 for any other choice. A
      // numbered row picks by index or gives the empty text, and a pattern row must match
      // FXPATTERN.
      if (row == nullptr || row->value == FxValueRule::choice) {
        for (int32_t i : choices) {
          const std::string text = reply_text(address, type, 0.5f, i);
          if (row == nullptr)
            EXPECT_EQ(text, "") << i;
          else if (row->text == FxTextRule::zero_or_other)
            EXPECT_EQ(text, row->options[i == 0 ? 0 : 1]) << i;
          else if (row->text == FxTextRule::numbered)
            EXPECT_EQ(text, i >= 0 && static_cast<size_t>(i) < row->options.size()
                                ? row->options[static_cast<size_t>(i)]
                                : std::string_view{})
                << i;
          else
            EXPECT_EQ(text, FXPATTERN(row->pattern, i)) << i;
        }
        continue;
      }
      // Numeric rows get every position, with choice 0.
      for (float f : positions) {
        const std::string text = reply_text(address, type, f, 0);
        // NaN, the infinities and magnitudes of 1e30 or more, float max and lowest included, count
        // as no number.
        const bool no_number = std::isnan(f) || std::isinf(f) || std::fabs(f) >= 1e30f;
        // A log row runs upwards: a huge negative position is its lower bound's side, 0.
        const bool to_zero = row->value == FxValueRule::log && f < 0 && !std::isnan(f);
        // Otherwise the text must be longer than the unit and end with it, so some number precedes
        // the unit. Example: -1e30 gives the empty text on a lin row but a number with its unit on
        // a log row. -0.0 is not below zero, so it reads as an ordinary position.
        if (no_number && !to_zero)
          EXPECT_EQ(text, "") << f;
        else
          EXPECT_TRUE(text.size() > row->unit.size() && text.ends_with(row->unit)) << f << " " << text;
      }
    }
  }
}

// Slot 5-8 type numbers outside the slots' list, and types beyond the catalogue.
TEST(FxReplyTables, TypesWithoutATableGiveTheEmptyText) {
  // Slots 5 to 8 list types 0 to 33, so 34 has no table; slots 1 to 4 take catalogue numbers 0 to
  // 60, so 61 has none.
  for (int32_t type : {-1, 34, 99, INT_MIN, INT_MAX})
    EXPECT_EQ(reply_text("/fx/5/par/01", type, 0.5f, 0), "") << type;
  for (int32_t type : {-2, 61, 1000, INT_MIN, INT_MAX})
    EXPECT_EQ(reply_text("/fx/1/par/01", type, 0.5f, 0), "") << type;
  // Every slot 5-8 type reads the catalogue type of its name.
  for (int32_t type = 0; type < 34; ++type) {
    // Maps a slot list number to its catalogue type, whose reading on slot 4 must match the slot 8
    // reading.
    const int32_t catalogue = SLOTTYPE2FXTYPE(type);
    EXPECT_EQ(reply_text("/fx/8/par/01", type, 0.0f, 1), reply_text("/fx/4/par/01", catalogue, 0.0f, 1)) << type;
  }
}

} // namespace
} // namespace cuebench
