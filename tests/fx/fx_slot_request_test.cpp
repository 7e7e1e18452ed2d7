// FX slot requests against a fake console that reports a preset effect type: the
// exact messages each request puts on the wire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

using test::arg_f;
using test::arg_i;
using test::ConsoleFixture;
using test::FakeConsole;
using test::OscArg;

struct FxCase {
  int32_t type; // what every slot reports as its type
  const char* line;
  std::vector<std::string> wire;   // the messages with values
  std::vector<std::string> said{}; // the message list afterwards
};

class FxSlotRequests : public ::testing::Test {
protected:
  void preset_type(int32_t type) {
    for (int slot = 1; slot <= 8; ++slot) f.console.set_value("/fx/" + std::to_string(slot) + "/type", {arg_i(type)});
  }
  void run(const std::vector<FxCase>& cases) {
    for (const FxCase& c : cases) {
      SCOPED_TRACE(std::to_string(c.type) + ": " + c.line);
      preset_type(c.type);
      f.console.clear();
      MESSAGESSL.clear();
      RUNTIDBITCMD(c.line);
      EXPECT_EQ(f.written(), c.wire);
      EXPECT_EQ(MESSAGESSL, c.said);
    }
  }
  // Every packet of one request, queries included.
  std::vector<std::string> all_of(int32_t type, const char* line) {
    preset_type(type);
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
    return f.all();
  }

  ConsoleFixture f{FakeConsole::Family::X32};
};

constexpr int32_t kHall = 0, kRichPlate = 2, kRoom = 3, kChamber = 4, kPlate = 5, kVintageReverb = 6;
constexpr int32_t kDimensionalChorus = 16, kDualGraphicsEq = 27, kStereoGraphicsEq = 28, kDualTrueq = 29;
constexpr int32_t kStereoFair = 41, kDualFair = 43;

TEST_F(FxSlotRequests, StyleChoosesTheType) {
  run({
      {kHall, "set fx 1 style delay + chamber", {"/fx/1/type ,i 21"}},
      {kHall, "set fx 1 style Dimensional", {"/fx/1/type ,i 16"}},
      {kHall, "set fx 3 style 3 tap", {"/fx/3/type ,i 11"}},
      {kHall, "set fx 2 style vintage room", {"/fx/2/type ,i 7"}},
      {kHall, "set fx 1 style stereo xtec eq5", {"/fx/1/type ,i 35"}},
      {kHall, "set fx 1 style dual pitch", {"/fx/1/type ,i 59"}},
      {kHall, "set fx 5 style dual graphic eq", {"/fx/5/type ,i 0"}},
      {kHall, "set fx 6 style stereo phaser", {"/fx/6/type ,i 30"}},
      {kHall, "set fx 7 style m/s", {"/fx/7/type ,i 13"}},
      // Not a style of the slot group: the loaded effect stays.
      {kHall, "set fx 1 style vintage", {}, {"Incorrect value"}},
      {kHall, "set fx 5 style hall", {}, {"Incorrect value"}},
      {kHall, "set fx 5 style dual pitch", {}, {"Incorrect value"}},
      {kHall, "set fx 1 style stereo xtec", {}, {"Incorrect value"}},
  });
}

TEST_F(FxSlotRequests, StyleGetAndSteps) {
  EXPECT_EQ(all_of(kHall, "get fx 2 style"), (std::vector<std::string>{"/fx/2/type ,", "/fx/2/type ,"}));
  // A step walks the slot's own table: 60 is the last type of slots 1-4, 33 of slots 5-8.
  preset_type(60);
  f.console.clear();
  RUNTIDBITCMD("increase fx 1 style");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/fx/1/type ,i 0"});
  preset_type(33);
  f.console.clear();
  RUNTIDBITCMD("increase fx 5 style");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/fx/5/type ,i 0"});
  preset_type(32);
  f.console.clear();
  RUNTIDBITCMD("increase fx 5 style");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/fx/5/type ,i 33"});
}

TEST_F(FxSlotRequests, ReverbWords) {
  run({
      {kRichPlate, "set fx 1 attack 20", {"/fx/1/par/11 ,f 0.2"}},
      {kRichPlate, "set fx 1 attack 20.50", {"/fx/1/par/11 ,f 0.205"}},
      {kRichPlate, "set fx 1 attack a 20", {}},
      {kRichPlate, "set fx 1 decay 40", {"/fx/1/par/02 ,f 1"}},
      {kHall, "set fx 1 decay 2.5", {"/fx/1/par/02 ,f 0.7846617"}},
      {kHall, "set fx 1 predelay 100", {"/fx/1/par/01 ,f 0.5"}},
      {kHall, "set fx 1 pre 100", {"/fx/1/par/01 ,f 0.5"}},
      {kChamber, "set fx 2 refl gain r 50", {"/fx/2/par/16 ,f 0.5"}},
      {kChamber, "set fx 2 reflection left 250", {"/fx/2/par/13 ,f 0.5"}},
      {kHall, "set fx 1 bass 2", {"/fx/1/par/09 ,f 1"}},
      {kHall, "set fx 1 bass mult 2", {"/fx/1/par/09 ,f 1"}},
      {kHall, "set fx 1 bass gain 2", {}},
      {kHall, "set fx 1 lo cut 100", {"/fx/1/par/07 ,f 0.58859193"}},
      {kHall, "set fx 1 low cut 100", {"/fx/1/par/07 ,f 0.58859193"}},
      {kHall, "set fx 1 lo width 100", {}},
      {kPlate, "set fx 1 mod dep 20", {"/fx/1/par/11 ,f 0.4"}},
      {kPlate, "set fx 1 mod 20", {"/fx/1/par/11 ,f 0.4"}},
      {kPlate, "set fx 1 mod depth 20", {}},
      {kPlate, "set fx 1 mod speed 20", {"/fx/1/par/12 ,f 0.2"}},
      {kVintageReverb, "set fx 1 position rear", {"/fx/1/par/05 ,i 1"}},
      {kVintageReverb, "set fx 1 position Front", {"/fx/1/par/05 ,i 0"}},
      {kVintageReverb, "set fx 1 vintage on", {"/fx/1/par/04 ,i 1"}},
      {kVintageReverb, "set fx 1 hi cut 15000", {"/fx/1/par/08 ,f 0.5849625"}},
      {kHall, "set fx 1 hi cut 15000", {"/fx/1/par/08 ,f 0.93753064"}},
      {kHall, "set fx 1 high cut 15000", {"/fx/1/par/08 ,f 0.93753064"}},
      {kHall, "set fx 1 tail 50", {}},
      {kHall, "set fx 1 fo 3", {}},
      {kHall, "set fx 1 sbc 3", {}},
      {kHall, "set fx 1-2 size 51", {"/fx/1/par/03 ,f 0.5", "/fx/2/par/03 ,f 0.5"}},
  });
}

TEST_F(FxSlotRequests, AListValueInNoPositionIsRefused) {
  // Sending the first entry would move the effect to a position nobody asked for.
  run({{kVintageReverb, "set fx 1 position side", {}, {"Incorrect value"}}});
}

TEST_F(FxSlotRequests, RelativeChangesReadTheParameter) {
  f.console.set_value("/fx/2/par/13", {arg_f(0.5f)}); // 600 ms
  EXPECT_EQ(all_of(kRoom, "increase fx 2 echo left 10"),
            (std::vector<std::string>{"/fx/2/type ,", "/fx/2/par/13 ,", "/fx/2/par/13 ,f 0.5083333"}));
  f.console.set_value("/fx/1/par/02", {arg_f(1.0f)});
  run({
      {kHall, "decrease fx 1 decay 1", {"/fx/1/par/02 ,f 0.9306766"}},
      {kHall, "toggle fx 1 decay", {}}, // a continuous parameter cannot be flipped
  });
  EXPECT_EQ(all_of(kHall, "get fx 1 decay"), (std::vector<std::string>{"/fx/1/type ,", "/fx/1/par/02 ,"}));
  // A change reads like a get.
  EXPECT_EQ(all_of(kHall, "change fx 1 decay 3"), (std::vector<std::string>{"/fx/1/type ,", "/fx/1/par/02 ,"}));
}

TEST_F(FxSlotRequests, Switches) {
  f.console.set_value("/fx/1/par/01", {arg_i(1)});
  run({
      {kDimensionalChorus, "set fx 1 on", {"/fx/1/par/01 ,i 1"}},
      {kDimensionalChorus, "set fx 1 off", {"/fx/1/par/01 ,i 0"}},
      {kDimensionalChorus, "set fx 1 acti on", {"/fx/1/par/01 ,i 1"}},
      {kDimensionalChorus, "set fx 1 active a on", {}},
      {kDualFair, "set fx 1 acti b on", {"/fx/1/par/08 ,i 1"}},
      {kDualFair, "set fx 1 acti a ON", {"/fx/1/par/01 ,i 1"}},
      {kDualFair, "set fx 1 acti a maybe", {}, {"Incorrect value"}},
      {kStereoFair, "set fx 1 acti b on", {}},
      {kHall, "set fx 1 on", {}},
  });
  // The toggle flips within 0..1 whatever range an earlier step left.
  f.console.set_value("/fx/1/par/01", {arg_i(1)});
  run({{kDimensionalChorus, "toggle fx 1 off", {"/fx/1/par/01 ,i 0"}}});
  run({{kDimensionalChorus, "toggle fx 1 off", {"/fx/1/par/01 ,i 1"}}});
}

TEST_F(FxSlotRequests, GraphicEqBands) {
  run({
      {kDualGraphicsEq, "set fx 1 eq 1k -3", {"/fx/1/par/18 ,f 0.4"}},
      {kDualGraphicsEq, "set fx 1 eq 1000 -3", {"/fx/1/par/18 ,f 0.4"}},
      {kDualGraphicsEq, "set fx 1 eq 16000 2", {"/fx/1/par/30 ,f 0.56666666"}},
      {kDualGraphicsEq, "set fx 1 eq 12500 2", {"/fx/1/par/29 ,f 0.56666666"}},
      {kDualGraphicsEq, "set fx 1 eq 31.5 0", {"/fx/1/par/03 ,f 0.5"}},
      {kDualGraphicsEq, "set fx 1 eq b 20k 1", {"/fx/1/par/63 ,f 0.53333336"}},
      {kDualGraphicsEq, "set fx 1 eq a 20k 1", {"/fx/1/par/31 ,f 0.53333336"}},
      {kDualGraphicsEq, "set fx 1 eq b 1k -3", {"/fx/1/par/50 ,f 0.4"}},
      {kDualGraphicsEq, "set fx 1 b 1k -3", {"/fx/1/par/50 ,f 0.4"}},
      {kDualGraphicsEq, "set fx 1 a 1k -3", {"/fx/1/par/18 ,f 0.4"}},
      {kDualGraphicsEq, "set fx 1 eq master 1.5", {"/fx/1/par/32 ,f 0.55"}},
      {kDualGraphicsEq, "set fx 1 eq 1K 20", {"/fx/1/par/18 ,f 1"}},
      {kDualGraphicsEq, "set fx 1 eq 1.6k 3", {}},
      {kDualGraphicsEq, "set fx 1 eq -3", {}},
      {kDualTrueq, "set fx 1 b mast 0", {"/fx/1/par/64 ,f 0.5"}},
      {kStereoGraphicsEq, "set fx 1 b 1k -3", {}},
      {kStereoGraphicsEq, "set fx 1 stereo eq 1k -3", {"/fx/1/par/18 ,f 0.4"}},
      {kHall, "set fx 1 eq 1k -3", {}},
  });
  // A band gain steps in dB; a toggle has nothing to flip.
  f.console.set_value("/fx/1/par/18", {arg_f(0.5f)});
  run({
      {kDualGraphicsEq, "increase fx 1 eq 1k 3", {"/fx/1/par/18 ,f 0.6"}},
      {kDualGraphicsEq, "decrease fx 1 eq 1k 30", {"/fx/1/par/18 ,f 0"}},
      {kDualGraphicsEq, "toggle fx 1 eq 1k", {}},
  });
  EXPECT_EQ(all_of(kDualGraphicsEq, "get fx 1 eq 8k"), (std::vector<std::string>{"/fx/1/type ,", "/fx/1/par/27 ,"}));
}

TEST_F(FxSlotRequests, SlotsFiveToEightReportTheirOwnNumbering) {
  run({
      // Reply 0 of slot 5 is a Dual Graphics EQ.
      {0, "set fx 5 eq 1k -3", {"/fx/5/par/18 ,f 0.4"}},
      {0, "set fx 5 decay 2", {}},
      // 40 is no type of slots 5-8: no word applies, the style still does.
      {40, "set fx 5 decay 2", {}},
      {40, "set fx 5 eq 1k -3", {}},
      {40, "set fx 5 style dual graphic eq", {"/fx/5/type ,i 0"}},
  });
  // The reply is kept as the console gave it, with its slot, for the reply text.
  RUNTIDBITCMD("set fx 6 eq 1k -3");
  EXPECT_EQ(FXTYPEIDX, 40);
  EXPECT_EQ(fx_type_slot, 6);
}

TEST_F(FxSlotRequests, TheReplyTextKnowsTheType) {
  f.console.set_value("/fx/1/par/02", {arg_f(0.5f)});
  REALVALUES = true;
  preset_type(kHall);
  RUNTIDBITCMD("get fx 1 decay");
  EXPECT_EQ(REALSTR, "1.00 sec");
  EXPECT_EQ(FXTYPEIDX, -1); // taken by the reply
}

TEST_F(FxSlotRequests, NoTypeReplyPreparesNothing) {
  // Scaling a value for a type nobody reported would write it into whatever is loaded.
  f.console.clear();
  MESSAGESSL.clear();
  RUNTIDBITCMD("set fx 1 decay 2.5");
  EXPECT_EQ(f.written(), std::vector<std::string>{});
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /fx/1/type"});
  EXPECT_EQ(FXTYPEIDX, -1);
  // Choosing the type needs none.
  MESSAGESSL.clear();
  RUNTIDBITCMD("set fx 1 style room");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/fx/1/type ,i 3"});
  EXPECT_TRUE(MESSAGESSL.empty());
  // With sending off nothing goes out and nothing is reported.
  SENDOSC = false;
  RUNTIDBITCMD("set fx 1 decay 2.5");
  EXPECT_TRUE(MESSAGESSL.empty());
}

TEST_F(FxSlotRequests, StoreReadsTheParameter) {
  f.console.set_value("/fx/1/par/02", {arg_f(0.25f)});
  preset_type(kHall);
  RUNTIDBITCMD("store fx 1 decay 4");
  EXPECT_EQ(STORE4, StringList{"/fx/1/par/02 ,f 0.2500"});
}

} // namespace
} // namespace cuebench
