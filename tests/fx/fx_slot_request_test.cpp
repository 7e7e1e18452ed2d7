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
  // Presets the type reply of slots 1 to 8 alike, so a range such as "fx 1-2" or a slot of the
  // second group finds the same number. It must run before each request, because a parameter
  // request first queries /fx/N/type and scales by the type it reads.
  void preset_type(int32_t type) {
    for (int slot = 1; slot <= 8; ++slot) f.console.set_value("/fx/" + std::to_string(slot) + "/type", {arg_i(type)});
  }
  // For each case: preset the type, clear the record of sent packets and the message list, run the
  // line, then compare the value-carrying messages and the messages reported. The values the
  // console holds survive the clear, so a value set earlier in the test is still read by a
  // relative change.
  void run(const std::vector<FxCase>& cases) {
    for (const FxCase& c : cases) {
      SCOPED_TRACE(std::to_string(c.type) + ": " + c.line);
      preset_type(c.type);
      f.console.clear();
      MESSAGESSL.clear();
      RUNTIDBITCMD(c.line);
      // written() keeps only messages with arguments, so argument-less queries such as "/fx/1/type
      // ," never appear here. all_of below returns them.
      EXPECT_EQ(f.written(), c.wire);
      EXPECT_EQ(MESSAGESSL, c.said);
    }
  }
  // Every packet of one request, queries included.
  std::vector<std::string> all_of(int32_t type, const char* line) {
    // Same setup as run, but it returns every packet in order, queries included, so a test can
    // check that a get or a step reads the type before the parameter.
    preset_type(type);
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
    return f.all();
  }

  ConsoleFixture f{FakeConsole::Family::X32};
};

// These type numbers are the ones slots 1-4 report. Slots 5-8 number their types separately, so
// the same number can name another effect there, as the test of slots five to eight shows with 0
// and 40.
constexpr int32_t kHall = 0, kRichPlate = 2, kRoom = 3, kChamber = 4, kPlate = 5, kVintageReverb = 6;
constexpr int32_t kDimensionalChorus = 16, kDualGraphicsEq = 27, kStereoGraphicsEq = 28, kDualTrueq = 29;
constexpr int32_t kStereoFair = 41, kDualFair = 43;
constexpr int32_t kStereoDelay = 10, k3TapDelay = 11, kStereoChorus = 13, kStereoPhaser = 15, kMoodFilter = 17;
constexpr int32_t kRotarySpeaker = 18, kSuboctaver = 20, kDelayFlanger = 25, kModulationDelay = 26;
constexpr int32_t kDualDeEsser = 31, kStereoDeEsser = 32, kStereoXTecEq1 = 33, kDualXTecEq1 = 34;
constexpr int32_t kStereoXTecEq5 = 35, kDualXTecEq5 = 36, kWaveDesigner = 37, kPrecisionLimiter = 38;
constexpr int32_t kStereoCombinator = 39, kDualCombinator = 40, kStereoLeisure = 44, kDualEnhancer = 48;
constexpr int32_t kEdison = 53, kSoundMaxer = 54;

// A style name is matched against the slot's own group and written as /fx/N/type. "dual graphic
// eq" gives 0 on slot 5. "hall" and "dual pitch" are refused on slot 5, though "dual pitch" gives
// 59 on slot 1. Incomplete names such as "vintage" or "stereo xtec" are refused with "Incorrect
// value" and write nothing.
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
  // A get of style writes nothing and puts the type query on the wire twice.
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
  // From 32 the step writes 33, the last type of slots 5-8; only a step past the last type wraps
  // to 0.
  preset_type(32);
  f.console.clear();
  RUNTIDBITCMD("increase fx 5 style");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/fx/5/type ,i 33"});
}

// Words and qualifiers pick the row, and the type scales the value. The same "hi cut 15000" gives
// different floats on Vintage Reverb and Hall. Spellings such as "pre", "low cut" and "high cut"
// reach the same parameter as their full forms. Words that no row of the type accepts, such as
// "tail", "lo width" or "mod depth", write nothing and report nothing. A slot range writes one
// message per slot, in slot order.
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
  // The increase reads the type, then the parameter, then writes the stepped value. From the
  // stored 0.5, a step of 10 gives 0.5083333.
  EXPECT_EQ(all_of(kRoom, "increase fx 2 echo left 10"),
            (std::vector<std::string>{"/fx/2/type ,", "/fx/2/par/13 ,", "/fx/2/par/13 ,f 0.5083333"}));
  // The decrease below starts from this stored 1.0; a step of 1 second gives 0.9306766.
  f.console.set_value("/fx/1/par/02", {arg_f(1.0f)});
  run({
      {kHall, "decrease fx 1 decay 1", {"/fx/1/par/02 ,f 0.9306766"}},
      {kHall, "toggle fx 1 decay", {}}, // a continuous parameter cannot be flipped
  });
  // A get reads the type and the parameter and writes nothing.
  EXPECT_EQ(all_of(kHall, "get fx 1 decay"), (std::vector<std::string>{"/fx/1/type ,", "/fx/1/par/02 ,"}));
  // A change reads like a get.
  EXPECT_EQ(all_of(kHall, "change fx 1 decay 3"), (std::vector<std::string>{"/fx/1/type ,", "/fx/1/par/02 ,"}));
}

// A bare "on" or "off" sets par 01 only on types with such a switch; Hall has none, so nothing is
// written. On Dual Fair the side picks 01 for a and 08 for b. Stereo Fair refuses side b silently.
// A switch value that is neither on nor off is refused with "Incorrect value".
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
  // The toggle ignores its "off" word and flips what the console holds. The stored 1 becomes 0
  // here, and the next line flips that written 0 back to 1.
  run({{kDimensionalChorus, "toggle fx 1 off", {"/fx/1/par/01 ,i 0"}}});
  run({{kDimensionalChorus, "toggle fx 1 off", {"/fx/1/par/01 ,i 1"}}});
}

// "1k", "1000" and "1K" all name the same band, while "1.6k" names none and writes nothing. On the
// dual EQ, side b lands 32 parameters above side a: 1k goes from 18 to 50, 20k from 31 to 63. The
// expected gains fit -15..15 dB spread over 0..1: -3 gives 12/30 = 0.4, 2 gives 17/30 ≈ 0.5667,
// and 20 clamps to 1.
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
  // On that scale, +3 dB from 0.5 is 0.6. A decrease of 30 from 0.6 clamps at 0, and a toggle of a
  // band writes nothing.
  run({
      {kDualGraphicsEq, "increase fx 1 eq 1k 3", {"/fx/1/par/18 ,f 0.6"}},
      {kDualGraphicsEq, "decrease fx 1 eq 1k 30", {"/fx/1/par/18 ,f 0"}},
      {kDualGraphicsEq, "toggle fx 1 eq 1k", {}},
  });
  EXPECT_EQ(all_of(kDualGraphicsEq, "get fx 1 eq 8k"), (std::vector<std::string>{"/fx/1/type ,", "/fx/1/par/27 ,"}));
}

// List words such as "3/8", "cross", "hall", "serial" and "squ" write an integer position. A
// toggle that names a list entry, like "delay 2/3" or "wave 2", writes that entry as a set would.
// Each row has its own cut length, so "feed h" fails on Stereo Delay but passes on Delay +
// Flanger. There, "feedback" and "feed" also reach different parameters.
TEST_F(FxSlotRequests, DelayAndModulationWords) {
  run({
      {kStereoDelay, "set fx 1 factor l 3/8", {"/fx/1/par/04 ,i 1"}},
      {kStereoDelay, "set fx 1 factor right 2", {"/fx/1/par/05 ,i 7"}},
      {kStereoDelay, "set fx 1 mode cross", {"/fx/1/par/03 ,i 1"}},
      {kStereoDelay, "set fx 1 feed hi 8000", {"/fx/1/par/12 ,f 0.80103"}},
      {kStereoDelay, "set fx 1 feed high 8000", {"/fx/1/par/12 ,f 0.80103"}},
      {kStereoDelay, "set fx 1 feed h 8000", {}},
      {kStereoDelay, "set fx 1 feed l 50", {"/fx/1/par/10 ,f 0.4949495"}},
      {kStereoDelay, "set fx 1 feed low 100", {"/fx/1/par/09 ,f 0.58859193"}},
      {kModulationDelay, "set fx 1 type hall", {"/fx/1/par/09 ,i 2"}},
      {kModulationDelay, "set fx 1 setup serial", {"/fx/1/par/08 ,i 1"}},
      {kModulationDelay, "set fx 1 delay 2/3", {"/fx/1/par/02 ,i 2"}},
      {kModulationDelay, "toggle fx 1 delay 2/3", {"/fx/1/par/02 ,i 2"}},
      {kDelayFlanger, "set fx 1 feedback 40", {"/fx/1/par/04 ,f 0.4"}},
      {kDelayFlanger, "set fx 1 feedback high 40", {"/fx/1/par/04 ,f 0.4"}},
      {kDelayFlanger, "set fx 1 feed 40", {"/fx/1/par/11 ,f 0.7222222"}},
      {kDelayFlanger, "set fx 1 feed h 2000", {"/fx/1/par/03 ,f 0.23137821"}},
      {kDelayFlanger, "set fx 1 speed 2", {"/fx/1/par/07 ,f 0.8418204"}},
      {kMoodFilter, "set fx 1 wave squ", {"/fx/1/par/07 ,i 5"}},
      {kMoodFilter, "toggle fx 1 wave 2", {"/fx/1/par/07 ,i 2"}},
      {kStereoChorus, "set fx 1 wave 50", {"/fx/1/par/10 ,f 0.5"}},
      {kStereoChorus, "set fx 1 depth l 50", {"/fx/1/par/02 ,f 0.5"}},
      {kStereoChorus, "set fx 1 depth left 50", {}},
      {kStereoChorus, "set fx 1 width left 50", {"/fx/1/par/02 ,f 0.5"}},
      {kDimensionalChorus, "set fx 1 mode stereo", {"/fx/1/par/02 ,i 1"}},
      {kDimensionalChorus, "set fx 1 mode mono", {"/fx/1/par/02 ,i 0"}},
      {kDimensionalChorus, "set fx 1 mode 3 on", {"/fx/1/par/06 ,i 1"}},
      {kRotarySpeaker, "set fx 1 slow on", {"/fx/1/par/08 ,i 0"}},
      {kRotarySpeaker, "set fx 1 fast on", {"/fx/1/par/08 ,i 1"}},
      {kSuboctaver, "set fx 1 range a hi", {"/fx/1/par/02 ,i 2"}},
      {kSuboctaver, "set fx 1 range hi", {}},
      {kSuboctaver, "set fx 1 acti b on", {"/fx/1/par/06 ,i 1"}},
      {k3TapDelay, "set fx 1 cross on", {"/fx/1/par/13 ,i 1"}},
      {k3TapDelay, "set fx 1 cross off", {"/fx/1/par/13 ,i 0"}},
      {k3TapDelay, "set fx 1 gain base 50", {"/fx/1/par/02 ,f 0.5"}},
      {k3TapDelay, "set fx 1 pan b -100", {"/fx/1/par/12 ,f 0"}},
  });
  // A wave that is no number is the run time's conversion error.
  preset_type(kStereoChorus);
  // The chorus wave is a number row, so a word there reaches the number conversion and throws,
  // instead of being reported as "Incorrect value".
  EXPECT_THROW(RUNTIDBITCMD("set fx 1 wave sine"), EConvertError);
}

TEST_F(FxSlotRequests, ListValuesInNoPositionAreRefused) {
  run({
      {kStereoDelay, "set fx 1 factor l 5", {}, {"Incorrect value"}},
      {kMoodFilter, "set fx 1 wave triangle", {}, {"Incorrect value"}},
      // The ratio is compared whole and with its case.
      {kStereoCombinator, "set fx 1 ratio Lim", {}, {"Incorrect value"}},
      {kStereoCombinator, "set fx 1 ratio 6", {}, {"Incorrect value"}},
      {kStereoCombinator, "set fx 1 ratio lim", {"/fx/1/par/11 ,i 13"}},
  });
}

TEST_F(FxSlotRequests, ListsStepWithinTheirOwnPositions) {
  // Position 8 stepped up wraps to 0. The next line steps that written 0 down and wraps back to 8.
  f.console.set_value("/fx/1/par/04", {arg_i(8)});
  run({{kStereoDelay, "increase fx 1 factor l 1", {"/fx/1/par/04 ,i 0"}}});
  run({{kStereoDelay, "decrease fx 1 factor l 1", {"/fx/1/par/04 ,i 8"}}});
  EXPECT_EQ(all_of(kStereoDelay, "get fx 1 factor l"), (std::vector<std::string>{"/fx/1/type ,", "/fx/1/par/04 ,"}));
}

TEST_F(FxSlotRequests, WaveRowsAreClampedAndSteppedInRealUnits) {
  // An unclamped position or an integer step would put a wrong value on the parameter.
  f.console.set_value("/fx/1/par/10", {arg_f(0.5f)});
  // Out-of-range wave values are clamped before scaling: -60 on the phaser writes 0, and 150 on
  // the chorus writes 1.
  run({
      {kStereoPhaser, "set fx 1 wave -60", {"/fx/1/par/07 ,f 0"}},
      {kStereoPhaser, "set fx 1 wave 25", {"/fx/1/par/07 ,f 0.75"}},
      {kStereoChorus, "set fx 1 wave 150", {"/fx/1/par/10 ,f 1"}},
  });
  f.console.set_value("/fx/1/par/10", {arg_f(0.5f)});
  // From 0.5, an increase of 10 writes 0.6 in real units. A toggle of this continuous row writes
  // nothing.
  run({
      {kStereoChorus, "increase fx 1 wave 10", {"/fx/1/par/10 ,f 0.6"}},
      {kStereoChorus, "toggle fx 1 wave", {}},
  });
  preset_type(kStereoChorus);
  // A step amount that is no number throws the same conversion error as a set.
  EXPECT_THROW(RUNTIDBITCMD("increase fx 1 wave much"), EConvertError);
}

TEST_F(FxSlotRequests, CrossSetsFromItsWordAndTogglesWithinItsSwitch) {
  // The word-5 rule would read "cross" itself for a toggle and always switch off.
  f.console.set_value("/fx/1/par/13", {arg_i(0)});
  // Each toggle reads the switch and flips it within 0..1: 0 becomes 1, and the next toggle reads
  // that 1 back as 0.
  run({{k3TapDelay, "toggle fx 1 cross", {"/fx/1/par/13 ,i 1"}}});
  run({{k3TapDelay, "toggle fx 1 cross", {"/fx/1/par/13 ,i 0"}}});
  f.console.set_value("/fx/1/par/13", {arg_i(1)});
  // An increase of the switch from 1 writes 0, since the step stays within the switch's own two
  // positions.
  run({{k3TapDelay, "increase fx 1 cross", {"/fx/1/par/13 ,i 0"}}});
}

// Stereo types refuse side words, while some dual rows need a side: "gain 3" writes nothing on
// Dual XTec EQ1, but "gain a 3" does. Without a side, "attenuation select" takes side a's par 10,
// while "att sel b" takes 21. On XTec EQ5, "mid cut 4" is refused but "mid cut a 4" is accepted.
// The stereo de-esser takes l/r and the dual one takes a/b.
TEST_F(FxSlotRequests, EqualiserAndDeEsserWords) {
  run({
      {kStereoXTecEq1, "set fx 1 hi freq 10k", {"/fx/1/par/08 ,i 4"}},
      {kStereoXTecEq1, "set fx 1 lo freq 60", {"/fx/1/par/04 ,i 2"}},
      {kStereoXTecEq1, "set fx 1 gain 3", {"/fx/1/par/02 ,f 0.625"}},
      {kDualXTecEq1, "set fx 1 hi freq b 10k", {"/fx/1/par/19 ,i 4"}},
      {kDualXTecEq1, "set fx 1 att sel b 20k", {"/fx/1/par/21 ,i 2"}},
      {kDualXTecEq1, "set fx 1 attenuation select 20k", {"/fx/1/par/10 ,i 2"}},
      {kDualXTecEq1, "set fx 1 gain 3", {}},
      {kDualXTecEq1, "set fx 1 gain a 3", {"/fx/1/par/02 ,f 0.625"}},
      {kDualXTecEq1, "set fx 1 acti b on", {"/fx/1/par/12 ,i 1"}},
      {kStereoXTecEq5, "set fx 1 mid freq 1k5", {"/fx/1/par/05 ,i 5"}},
      {kStereoXTecEq5, "set fx 1 mid cut 4", {}},
      {kStereoXTecEq5, "set fx 1 mid cut a 4", {"/fx/1/par/06 ,f 0.4"}},
      {kStereoXTecEq5, "set fx 1 on", {"/fx/1/par/01 ,i 1"}},
      {kDualXTecEq5, "set fx 1 transformer b on", {"/fx/1/par/18 ,i 1"}},
      {kStereoDeEsser, "set fx 1 lo band r 20", {"/fx/1/par/03 ,f 0.4"}},
      {kStereoDeEsser, "set fx 1 lo band b 20", {}},
      {kStereoDeEsser, "set fx 1 lo band 20", {}},
      {kStereoDeEsser, "set fx 1 voice male", {"/fx/1/par/05 ,i 1"}},
      {kStereoDeEsser, "set fx 1 mode mid", {"/fx/1/par/06 ,i 1"}},
      {kDualDeEsser, "set fx 1 lo band b 20", {"/fx/1/par/03 ,f 0.4"}},
      {kDualDeEsser, "set fx 1 hi band l 10", {"/fx/1/par/02 ,f 0.2"}},
      {kDualDeEsser, "set fx 1 voice b female", {"/fx/1/par/06 ,i 0"}},
  });
  // A get of "mid cut" with no side still reads par 06, the parameter "mid cut a" sets.
  EXPECT_EQ(all_of(kStereoXTecEq5, "get fx 1 mid cut"), (std::vector<std::string>{"/fx/1/type ,", "/fx/1/par/06 ,"}));
}

TEST_F(FxSlotRequests, BoostAndBandSteps) {
  // The "lo boost" step below starts here: from 0.5, a step of 2 writes 0.7.
  f.console.set_value("/fx/1/par/03", {arg_f(0.5f)});
  run({
      // The value stands in for the side of "lo boost" for every request but a get...
      {kStereoXTecEq1, "increase fx 1 lo boost 2", {"/fx/1/par/03 ,f 0.7"}},
      // ...and of "hi boost" only for a set.
      {kStereoXTecEq1, "increase fx 1 hi boost 2", {}},
      {kStereoXTecEq1, "set fx 1 hi boost 2", {"/fx/1/par/07 ,f 0.2"}},
  });
  // The de-esser's low band steps in real units, as its high band does.
  f.console.set_value("/fx/1/par/03", {arg_f(0.4f)});
  // From 0.4, a step of 5 writes 0.5.
  run({{kStereoDeEsser, "increase fx 1 lo band r 5", {"/fx/1/par/03 ,f 0.5"}}});
}

// "ratio 4" and "ratio 4.0" reach the same position 9. Crossover spellings "xover", "cross" and
// "x-over" reach the same parameter, and "slopes" passes the slope qualifier. On the dual
// combinator, side b has its own parameters (38, 39, 41, 30), and a joint "ab" side is refused.
// Sound Maxer accepts only side b for its active switch.
TEST_F(FxSlotRequests, DynamicsWords) {
  run({
      {kStereoCombinator, "set fx 1 ratio 4", {"/fx/1/par/11 ,i 9"}},
      {kStereoCombinator, "set fx 1 ratio 4.0", {"/fx/1/par/11 ,i 9"}},
      {kStereoCombinator, "set fx 1 xover 20", {"/fx/1/par/09 ,f 0.7"}},
      {kStereoCombinator, "set fx 1 cross 20", {"/fx/1/par/09 ,f 0.7"}},
      {kStereoCombinator, "set fx 1 xover slope 48", {"/fx/1/par/10 ,i 1"}},
      {kStereoCombinator, "set fx 1 x-over slopes 12", {"/fx/1/par/10 ,i 0"}},
      {kDualCombinator, "set fx 1 xover b 10", {"/fx/1/par/38 ,f 0.6"}},
      {kDualCombinator, "set fx 1 xover b slope 12", {"/fx/1/par/39 ,i 0"}},
      {kDualCombinator, "set fx 1 xover a slope 48", {"/fx/1/par/10 ,i 1"}},
      {kDualCombinator, "set fx 1 threshold b -20", {"/fx/1/par/41 ,f 0.5"}},
      {kDualCombinator, "set fx 1 threshold ab -20", {}},
      {kDualCombinator, "set fx 1 acti b on", {"/fx/1/par/30 ,i 1"}},
      {kPrecisionLimiter, "set fx 1 attack 0.5", {"/fx/1/par/05 ,f 0.7686218"}},
      {kPrecisionLimiter, "set fx 1 stereo on", {"/fx/1/par/07 ,i 1"}},
      {kWaveDesigner, "set fx 1 gain 3", {}},
      {kWaveDesigner, "set fx 1 gain a 3", {"/fx/1/par/03 ,f 0.5625"}},
      {kWaveDesigner, "set fx 1 sustain b 50", {"/fx/1/par/05 ,f 0.75"}},
      {kStereoLeisure, "set fx 1 mode limit", {"/fx/1/par/04 ,i 1"}},
      {kDualEnhancer, "set fx 1 gain 20", {}},
      {kEdison, "set fx 1 on", {"/fx/1/par/01 ,i 1"}},
      {kSoundMaxer, "set fx 1 acti b on", {"/fx/1/par/05 ,i 1"}},
      {kSoundMaxer, "set fx 1 acti a on", {}},
  });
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
  // No message is written, because 40 is no type of slots 5-8, yet the type reply is still kept
  // with its slot. The get in the next test shows the reply text taking it back to -1.
  EXPECT_EQ(FXTYPEIDX, 40);
  EXPECT_EQ(fx_type_slot, 6);
}

TEST_F(FxSlotRequests, TheReplyTextKnowsTheType) {
  f.console.set_value("/fx/1/par/02", {arg_f(0.5f)});
  // With real values on, a get fills REALSTR with a text in the parameter's units: Hall decay at
  // 0.5 reads "1.00 sec".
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
  // No type was preset in this fresh fixture, so the type query goes unanswered. The set writes
  // nothing and reports the missing reply.
  RUNTIDBITCMD("set fx 1 decay 2.5");
  EXPECT_EQ(f.written(), std::vector<std::string>{});
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /fx/1/type"});
  EXPECT_EQ(FXTYPEIDX, -1);
  // Choosing the type needs none.
  MESSAGESSL.clear();
  // A style write builds its value from the name alone and never needs the type reply.
  RUNTIDBITCMD("set fx 1 style room");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/fx/1/type ,i 3"});
  EXPECT_TRUE(MESSAGESSL.empty());
  // With sending off nothing goes out and nothing is reported.
  SENDOSC = false;
  // With SENDOSC false, the same unanswered request neither sends nor adds an error message.
  RUNTIDBITCMD("set fx 1 decay 2.5");
  EXPECT_TRUE(MESSAGESSL.empty());
}

// The console holds 0.25 for this parameter.
TEST_F(FxSlotRequests, StoreReadsTheParameter) {
  f.console.set_value("/fx/1/par/02", {arg_f(0.25f)});
  preset_type(kHall);
  RUNTIDBITCMD("store fx 1 decay 4");
  // STORE4 records the value read from the console, 0.2500 to four decimals, not the 4 the line
  // names.
  EXPECT_EQ(STORE4, StringList{"/fx/1/par/02 ,f 0.2500"});
}

} // namespace
} // namespace cuebench
