/*
 * Tests the name tables that turn console enumeration values into words and back. LISTIDX goes
 * from a word to a value, its path chosen by the step letter in STYPE. The key and the address
 * choose which table applies, and the console family and model in FAMSTR and MIXERSTR decide
 * whether one applies at all. ENUM2TEXT goes from a value and an address back to a word. Both
 * share globals such as IVALUE, TYPESTR, CONVOK, TMIN, TMAX and MESSAGESSL, which
 * reset_shared_state puts back before each test. The round-trip test at the end ties the two
 * directions together entry by entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osctxrx.h"
#include "model/name_tables.h"

namespace cuebench {
namespace {

class NameTables : public testing::Test {
protected:
  // The globals are shared by every test, so each test starts from reset state rather than from
  // what the test before it left.
  void SetUp() override { reset_shared_state(); }

  // Lookups branch on these two strings. The model stays empty unless a case names one, as the
  // return-source cases do.
  static void console(const char* family, const char* model = "") {
    FAMSTR = family;
    MIXERSTR = model;
  }
  // A refused name is reported by appending this exact line to MESSAGESSL. Any other message does
  // not count.
  static bool reported() {
    for (const std::string& line : MESSAGESSL)
      if (line == "Incorrect value") return true;
    return false;
  }
};

// Pairs a table with the size it must have, and a name to show in failure traces.
struct NamedTable {
  const char* name;
  const NameTable* table;
  size_t count;
};

// Expected sizes. For example, STRIPCOLOR has 16 entries, so its valid positions run from 0 to 15.
const NamedTable model_tables[] = {
    {"STRIPCOLOR", &STRIPCOLOR, 16},   {"CHANSOURCE", &CHANSOURCE, 65},
    {"INSOURCE", &INSOURCE, 19},       {"RTNSOURCE", &RTNSOURCE, 18},
    {"RTNSOURCE2", &RTNSOURCE2, 9},    {"INSSEL", &INSSEL, 9},
    {"INSSEL2", &INSSEL2, 5},          {"INSSEL3", &INSSEL3, 23},
    {"GATEMODE", &GATEMODE, 5},        {"GATEKEY", &GATEKEY, 23},
    {"GATETYPE", &GATETYPE, 9},        {"DYNRATIO", &DYNRATIO, 12},
    {"EQTYPE", &EQTYPE, 6},            {"EQTYPE2", &EQTYPE2, 14},
    {"SOLOSW", &SOLOSW, 81},           {"SOLOSW2", &SOLOSW2, 55},
    {"SENDSTAP", &SENDSTAP, 6},        {"AIRROUTING1", &AIRROUTING1, 56},
    {"AIRROUTING2", &AIRROUTING2, 11}, {"AIRROUTINGTAP", &AIRROUTINGTAP, 11},
    {"X32ROUTING1", &X32ROUTING1, 26}, {"X32ROUTING2", &X32ROUTING2, 16},
    {"X32ROUTING3", &X32ROUTING3, 77}, {"X32ROUTING4", &X32ROUTING4, 38},
    {"X32ROUTING5", &X32ROUTING5, 38}, {"X32ROUTING6", &X32ROUTING6, 38},
    {"X32ROUTINGTAP", &X32ROUTINGTAP, 9},
    {"X32ROUTINGIQSP", &X32ROUTINGIQSP, 7}, {"X32ROUTINGIQEQ", &X32ROUTINGIQEQ, 5},
};

// These tables hold no names. The iq8 and iq15 cases below depend on them being empty, which makes
// them refuse every word and leave TMAX alone.
const NamedTable unfilled_tables[] = {
    {"X32ROUTINGIQ8", &X32ROUTINGIQ8, 0},   {"X32ROUTINGIQ10", &X32ROUTINGIQ10, 0},
    {"X32ROUTINGIQ12", &X32ROUTINGIQ12, 0}, {"X32ROUTINGIQ15", &X32ROUTINGIQ15, 0},
    {"X32ROUTINGIQ15B", &X32ROUTINGIQ15B, 0}, {"X32ROUTINGIQ18B", &X32ROUTINGIQ18B, 0},
};

// The check lowercases every stored name and looks it up, so a match must ignore case. It must
// also land back on that name's own position.
TEST_F(NameTables, CountsAndUniqueNames) {
  for (const NamedTable& t : model_tables) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(t.table->size(), t.count);
    // Every name finds its own position, whatever its case: no table holds a name twice.
    for (size_t i = 0; i < t.table->size(); ++i) {
      SCOPED_TRACE((*t.table)[i]);
      EXPECT_EQ(name_index(*t.table, lower_str((*t.table)[i])), static_cast<int32_t>(i));
    }
  }
  for (const NamedTable& t : unfilled_tables) {
    SCOPED_TRACE(t.name);
    EXPECT_TRUE(t.table->empty());
  }
}

// Pins the entries at the edges of blocks inside the tables. Positions count from zero, so
// CHANSOURCE 1 is IN01 and 32 is IN32. INSOURCE 18, its last position of 19, is OFF.
TEST_F(NameTables, EntriesAtTheEndsOfTheirRanges) {
  struct Case {
    const NameTable* table;
    int32_t pos;
    const char* name;
  };
  const Case cases[] = {
      {&CHANSOURCE, 1, "IN01"},      {&CHANSOURCE, 32, "IN32"},     {&CHANSOURCE, 38, "AUX6"},
      {&CHANSOURCE, 48, "FX4R"},     {&CHANSOURCE, 64, "BUS16"},    {&INSOURCE, 15, "INP16"},
      {&INSOURCE, 18, "OFF"},        {&INSSEL3, 16, "FX8R"},        {&INSSEL3, 22, "AUX6"},
      {&GATEKEY, 16, "CH16"},        {&GATEKEY, 22, "BUS06"},       {&SOLOSW, 40, "AUX08"},
      {&SOLOSW, 48, "FXRTN08"},      {&SOLOSW, 70, "MTX06"},        {&SOLOSW, 72, "M/C"},
      {&SOLOSW, 80, "DCA08"},        {&SOLOSW2, 17, "AUX"},         {&SOLOSW2, 21, "FXRTN4"},
      {&SOLOSW2, 39, "USB18"},       {&SOLOSW2, 49, "SEND4"},       {&SOLOSW2, 54, "DCA4"},
      {&AIRROUTING1, 37, "R"},       {&AIRROUTING1, 42, "U05"},     {&AIRROUTING1, 55, "U18"},
      {&X32ROUTING1, 23, "P169-16"}, {&X32ROUTING1, 25, "AuxIN1-6/TB"}, {&EQTYPE2, 13, "LR24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(name_at(*c.table, c.pos), c.name);
  }
}

// 16 is one past STRIPCOLOR's last position. name_at gives an empty string for any position
// outside the table, including negatives and both int32 limits.
TEST_F(NameTables, NameAtOutsideTheTableIsEmpty) {
  for (int32_t v : {-1, 16, 17, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(name_at(STRIPCOLOR, v), "");
  }
  // On an empty table even position 0 has no name, and looking up any word, even the empty one,
  // gives -1.
  EXPECT_EQ(name_at(X32ROUTINGIQ8, 0), "");
  EXPECT_EQ(name_index(X32ROUTINGIQ8, ""), -1);
}

// Set requests through the strip processor's entry.
struct SetCase {
  const char* family;
  const char* model;
  const char* key;
  const char* value;
  // The address is part of the lookup, so one key and word can be accepted at one address and
  // refused at another.
  const char* address;
  int32_t expected; // -1: refused
};

// Traced cases: matching ignores case, so COLOR with IWhite gives 15. insel at /lr uses a table
// where FX2 is 2, while /ch uses one where FX2R is 4, and each word is refused at the other
// address. eqmode matches on three letters, so "Tequila" gives 2 but "pe" is refused. For
// autogroup, "X" must be the whole word. rout1 is refused on X32. keysource takes "in05" on X32
// but "ch05" on X-Air, and Wing refuses both. usb18 is accepted on XR18 but usb01 is refused on
// XR12.
TEST_F(NameTables, SetLooksTheNameUp) {
  const SetCase cases[] = {
      {"X-Air", "", "color", "red", "/ch/01/config/color", 1},
      {"X-Air", "", "color", "ired", "/ch/01/config/color", 9},
      {"X-Air", "", "COLOR", "IWhite", "/ch/01/config/color", 15},
      {"X-Air", "", "color", "pink", "/ch/01/config/color", -1},
      {"X-Air", "", "color", "", "/ch/01/config/color", -1},
      {"X-Air", "", "insel", "FX2", "/lr/insert/sel", 2},
      {"X-Air", "", "insel", "FX2R", "/ch/01/insert/sel", 4},
      {"X-Air", "", "insel", "FX2R", "/lr/insert/sel", -1},
      {"X-Air", "", "insel", "FX2", "/ch/01/insert/sel", -1},
      {"X32", "", "insel", "aux1", "/ch/01/insert/sel", 17},
      {"X32", "", "insel", "fx8r", "/lr/insert/sel", 16},
      {"X-Air", "", "eqmode", "teq", "/ch/01/eq/mode", 2},
      {"X-Air", "", "eqmode", "Tequila", "/ch/01/eq/mode", 2}, // first three letters
      {"X-Air", "", "eqmode", "xyz", "/ch/01/eq/mode", -1},
      {"X-Air", "", "eqmode", "pe", "/ch/01/eq/mode", -1},
      {"X-Air", "", "autogroup", "X", "/ch/01/automix/group", 1},
      {"X-Air", "", "autogroup", "xy", "/ch/01/automix/group", -1}, // "x" is a whole word
      {"X-Air", "", "autogroup", "offline", "/ch/01/automix/group", 0},
      {"X-Air", "", "eqtype", "BU6", "/main/st/eq/1/type", 6},
      {"X-Air", "", "eqtype", "BU6", "/ch/01/eq/1/type", -1},
      {"X-Air", "", "eqtype", "veq", "/ch/01/eq/1/type", 3},
      {"X-Air", "", "sends", "postfader", "/ch/03/mix/02/tap", 4},
      {"X-Air", "", "sends", "early", "/ch/03/mix/02/tap", -1},
      {"X-Air", "", "rout1", "righ", "/routing/aux/01/src", 37},
      {"X-Air", "", "rout1", "LEFT", "/routing/aux/01/src", 36},
      {"X-Air", "", "rout1", "u05", "/routing/p16/03/src", 42},
      {"X-Air", "", "rout1", "u5", "/routing/p16/03/src", -1},
      {"X32", "", "rout1", "u05", "/routing/p16/03/src", -1},  // X-Air only
      {"X-Air", "", "routt", "post", "/routing/aux/01/pos", 10},
      {"X32", "", "routt", "post", "/outputs/main/01/pos", 8},
      {"X32", "", "routt", "posteq", "/outputs/main/01/pos", -1}, // an X-Air tap
      {"X32", "", "iqspk", "post", "/outputs/p16/01/iQ/speaker", -1},
      {"X32", "", "iqspk", "IQ15B", "/outputs/p16/01/iQ/speaker", 5},
      {"X32", "", "iqeq", "speech", "/outputs/p16/01/iQ/eq", 2},
      {"X32", "", "iq8", "any", "/outputs/p16/01/iQ/model", -1}, // no model names known
      {"X-Air", "XR18", "rtnsrc", "usb18", "/rtn/1/config/rtnsrc", 17},
      {"X-Air", "XR12", "rtnsrc", "usb01", "/rtn/1/config/rtnsrc", -1},
      {"X-Air", "XR12", "auxsrc", "U1718", "/rtn/aux/config/rtnsrc", 8},
      {"X32", "", "keysource", "in05", "/ch/01/gate/keysrc", 5},
      {"X-Air", "", "keysource", "ch05", "/ch/01/gate/keysrc", 5},
      {"X-Air", "", "keysource", "in05", "/ch/01/gate/keysrc", -1},
      {"Wing", "", "keysource", "ch05", "/ch/1/gate/keysrc", -1},
      {"X-Air", "", "solo1", "l/r", "/-stat/solosw/71", 71},
      {"X-Air", "", "solo2", "L/R", "/-stat/solosw/50", 50},
      {"X-Air", "", "gatetype", "10.0", "/ch/01/gate/filter/type", 8},
      {"X-Air", "", "dynratio", "100.0", "/ch/01/dyn/ratio", 11},
      {"X-Air", "", "gatemode", "duck", "/ch/01/gate/mode", 4},
      {"X-Air", "", "insrc", "line18", "/ch/01/config/insrc", 17},
      {"X32", "", "iQspk", "any", "/outputs/p16/01/iQ/speaker", -1},
      {"X-Air", "", "fader", "0", "/ch/01/mix/fader", -1}, // no list of that key
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + c.key + " " + c.value + " " + c.address);
    reset_shared_state();
    console(c.family, c.model);
    STYPE = "S";
    CONVOK = c.expected < 0; // must be changed either way
    // On success IVALUE holds the position, CONVOK turns true and nothing is reported. On refusal
    // IVALUE is -1, CONVOK is false and "Incorrect value" is added. In both cases TYPESTR becomes
    // "i" and COMMANDSTR becomes the address.
    LISTIDX(c.key, c.value, c.address);
    EXPECT_EQ(COMMANDSTR, c.address);
    EXPECT_EQ(IVALUE, c.expected);
    EXPECT_EQ(TYPESTR, "i");
    EXPECT_EQ(CONVOK, c.expected >= 0);
    EXPECT_EQ(reported(), c.expected < 0);
  }
}

struct StepCase {
  const char* family;
  const char* stype;
  const char* key;
  const char* address;
  int32_t tmax; // 7: left as it was
  const char* type;
};

// Setting TMIN to 3 and TMAX to 7 beforehand shows what a step changes. TMIN always becomes 0, and
// TMAX becomes the chosen table's size minus one. For example, color with 16 entries gives 15, /lr
// insel with INSSEL2's 5 gives 4, and X32 routt with 9 gives 8. When no table applies, because of
// the family, an empty table or an unknown key, TMAX keeps its 7. CONVOK still turns true and no
// message is added.
TEST_F(NameTables, StepsSetTheRangeOfTheTable) {
  const StepCase cases[] = {
      {"X-Air", "T", "color", "/ch/01/config/color", 15, "t"},
      {"X-Air", "I", "color", "/ch/01/config/color", 15, "t"},
      {"X-Air", "D", "color", "/ch/01/config/color", 15, "r"},
      {"X-Air", "T", "insel", "/lr/insert/sel", 4, "t"},
      {"X-Air", "T", "insel", "/ch/01/insert/sel", 8, "t"},
      {"X-Air", "D", "eqtype", "/mtx/01/eq/1/type", 13, "r"},
      {"X-Air", "T", "eqmode", "/ch/01/eq/mode", 2, "t"},
      {"X-Air", "I", "autogroup", "/ch/01/automix/group", 2, "t"},
      {"X32", "T", "rout1", "/routing/aux/01/src", 7, "t"},     // no table on X32
      {"X-Air", "D", "routt", "/routing/aux/01/pos", 10, "r"},
      {"X32", "D", "routt", "/outputs/main/01/pos", 8, "r"},
      {"X32", "D", "iqeq", "/outputs/p16/01/iQ/eq", 4, "r"},
      {"X32", "T", "iqspk", "/outputs/p16/01/iQ/speaker", 6, "t"},
      {"X32", "I", "iq15", "/outputs/p16/01/iQ/model", 7, "t"},  // empty table
      {"X-Air", "T", "nolist", "/ch/01/mix/fader", 7, "t"},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(std::string(c.stype) + " " + c.key + " " + c.address);
    reset_shared_state();
    console(c.family);
    STYPE = c.stype;
    TMIN = 3;
    TMAX = 7;
    CONVOK = false;
    // The word is not looked up for a step, so "ignored" is never matched.
    LISTIDX(c.key, "ignored", c.address);
    EXPECT_EQ(IVALUE, 0);
    EXPECT_EQ(TMIN, 0);
    EXPECT_EQ(TMAX, c.tmax);
    EXPECT_EQ(TYPESTR, c.type);
    EXPECT_TRUE(CONVOK);
    EXPECT_TRUE(MESSAGESSL.empty());
  }
}

// With "G", LISTIDX stores the address but keeps the IVALUE and TYPESTR set before it.
TEST_F(NameTables, GetLeavesTheValueAndOtherLettersLeaveAQuery) {
  STYPE = "G";
  IVALUE = 5;
  TYPESTR = "x";
  LISTIDX("color", "red", "/ch/01/config/color");
  EXPECT_EQ(COMMANDSTR, "/ch/01/config/color");
  EXPECT_EQ(IVALUE, 5);
  EXPECT_EQ(TYPESTR, "x");

  // With any letter outside S, G and the step letters, TEXT2ENUM returns 0, zeroes IVALUE, empties
  // TYPESTR and leaves CONVOK false, and reports nothing.
  for (const char* stype : {"O", "C", ""}) {
    SCOPED_TRACE(stype);
    STYPE = stype;
    IVALUE = 5;
    TYPESTR = "x";
    CONVOK = false;
    EXPECT_EQ(TEXT2ENUM("color", "red"), 0);
    EXPECT_EQ(IVALUE, 0);
    EXPECT_EQ(TYPESTR, "");
    EXPECT_FALSE(CONVOK);
  }
  EXPECT_TRUE(MESSAGESSL.empty());
}

struct ReplyCase {
  const char* family;
  const char* model;
  int32_t value;
  const char* address;
  const char* text;
};

// The address picks the table and is matched regardless of case, so /CH/01/MIX/03/TAP gives GROUP.
// "/tap" must be a whole path segment, so /mix/tap/x counts but /tape does not. The X32 delay/on
// reply gives "On" and "Off" for 1 and 0, and "off" for 2 and -1. FX slots 1 to 4 share one list,
// where 27 is Dual Graphics EQ and 61 has no name. Slots 5 to 8 use a list where 0 is Dual
// Graphics EQ and 33 is the last entry. Values outside a list, and addresses with no table, give
// "".
TEST_F(NameTables, ReplyNames) {
  // The two int32 limits check that extreme values give "" without any special handling.
  constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
  constexpr int32_t highest = std::numeric_limits<int32_t>::max();
  const ReplyCase cases[] = {
      {"X-Air", "", 3, "/ch/01/config/color", "YELLOW"},
      {"X-Air", "", 4, "/ch/01/gate/mode", "DUCK"},
      {"X32", "", 17, "/ch/01/insert/sel", "AUX1"},
      {"X-Air", "", 2, "/lr/insert/sel", "FX2"},
      {"X-Air", "", 2, "/ch/01/insert/sel", "FX1R"},
      {"Wing", "", 2, "/ch/01/insert/sel", ""},
      {"X32", "", 33, "/ch/01/config/source", "AUX1"},
      {"X32", "", 33, "/ch/01/gate/keysrc", "AUX1"},
      {"X-Air", "", 17, "/ch/01/gate/keysrc", "BUS01"},
      {"X-Air", "", 8, "/ch/01/gate/filter/type", "10.0"},
      {"X-Air", "", 0, "/ch/01/dyn/ratio", "1.1"},
      {"X-Air", "", 18, "/ch/01/config/insrc", "OFF"},
      {"X-Air", "", 4, "/ch/01/mix/03/tap", "POSTFADER"},
      {"X-Air", "", 5, "/CH/01/MIX/03/TAP", "GROUP"},
      {"X-Air", "", 0, "/ch/01/mix/tap/x", "INPUT"},
      {"X32", "", 1, "/config/tape/gainL", ""}, // "/tape" is not "/tap"
      {"X32", "", 1, "/config/tapestry/tap", "PREEQ"},
      {"X-Air", "XR18", 17, "/rtn/1/config/rtnsrc", "USB18"},
      {"X-Air", "XR12", 3, "/rtn/1/config/rtnsrc", ""},
      {"X-Air", "XR12", 8, "/rtn/aux/config/rtnsrc", "U1718"},
      {"X-Air", "XR18", 12, "/rtn/aux/config/rtnsrc", ""}, // beyond the aux-return list
      {"X-Air", "", 42, "/routing/p16/03/src", "U05"},
      {"X-Air", "", 10, "/routing/usb/01/pos", "POST"},
      {"X-Air", "", 1, "/routing/main/01", "MON"},
      {"X32", "", 25, "/config/routing/IN/25-32", "AuxIN1-6/TB"},
      {"X32", "", 0, "/config/routing/IN/AUX", "AuxIN"},
      {"X32", "", 1, "/outputs/main/01/invert", "on"},
      {"X32", "", 7, "/outputs/main/01/invert", "off"},
      {"X32", "", 1, "/outputs/main/01/delay/on", "On"},
      {"X32", "", 0, "/outputs/main/01/delay/on", "Off"},
      {"X32", "", 2, "/outputs/main/01/delay/on", "off"},
      {"X32", "", -1, "/outputs/main/01/delay/on", "off"},
      {"X32", "", 5, "/outputs/main/01/src", "MixBus02"},
      {"X32", "", 77, "/outputs/main/01/src", ""},
      {"X32", "", 2, "/outputs/p16/01/iQ/group", "Group B"},
      {"X32", "", 3, "/outputs/p16/01/iQ/group", ""},
      {"X32", "", 1, "/fx/1/type", "Ambience"},
      {"X32", "", 27, "/fx/2/type", "Dual Graphics EQ"},
      {"X32", "", 0, "/fx/6/type", "Dual Graphics EQ"}, // slots 5 to 8 number their own list
      {"X32", "", 33, "/fx/8/type", "Suboctaver"},
      {"X32", "", 34, "/fx/5/type", ""},
      {"X32", "", 61, "/fx/4/type", ""},
      {"X32", "", 1, "/fx/9/type", ""}, // no such slot
      {"X32", "", 1, "/ch/01/fx/1/type", ""},
      {"X-Air", "", 2, "/ch/01/eq/1/type", ""},
      {"X-Air", "", 16, "/ch/01/config/color", ""},
      {"X-Air", "", -1, "/ch/01/config/color", ""},
      {"X-Air", "", lowest, "/ch/01/config/color", ""},
      {"X-Air", "", highest, "/ch/01/config/color", ""},
      {"X-Air", "", 0, "", ""},
      {"X-Air", "", 0, "/", ""},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.family << " " << c.address << " " << c.value);
    console(c.family, c.model);
    EXPECT_EQ(ENUM2TEXT(c.value, c.address), c.text);
  }
}

TEST_F(NameTables, DelayTimeInTheUnitOfTheLastQuery) {
  struct Case {
    const char* unit;
    float position;
    const char* text;
  };
  const Case cases[] = {
      {"ms", 0.0f, "0.3 milliseconds"}, {"m", 0.0f, "0.1 meters"},   {"ft", 0.0f, "0.3 feet"},
      {"ms", 0.5f, "250.2 milliseconds"}, {"m", 0.5f, "85.7 meters"}, {"ft", 0.5f, "281.5 feet"},
      {"", 0.5f, ""},                    {"km", 0.5f, ""},
      {"ms", std::nanf(""), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << " " << c.position);
    DELUNIT = c.unit;
    FVALUE = c.position;
    EXPECT_EQ(ENUM2TEXT(0, "/outputs/main/01/delay/time"), c.text);
  }
}

// SPKVAL and DELUNIT carry context from earlier replies, so reset must clear them along with the
// rest of the state.
TEST_F(NameTables, ResetPutsTheReplyContextBack) {
  SPKVAL = 4;
  DELUNIT = "ft";
  reset_shared_state();
  EXPECT_EQ(SPKVAL, 0);
  EXPECT_EQ(DELUNIT, "");
}

// A name set by a request comes back as the same name from the console's reply.
struct RoundTrip {
  const char* family;
  const char* model;
  const char* key;
  const char* address;
  const NameTable* table;
};

// For each entry, setting the lowercased name must give that entry's own position. Reading that
// position back must give the stored name in its original case. MESSAGESSL is emptied before each
// entry so earlier refusals do not pile up. The X-Air keysource row uses a /dyn/keysrc address and
// still maps to GATEKEY.
TEST_F(NameTables, EveryNameRoundTrips) {
  const RoundTrip trips[] = {
      {"X-Air", "", "color", "/ch/01/config/color", &STRIPCOLOR},
      {"X32", "", "source", "/ch/01/config/source", &CHANSOURCE},
      {"X32", "", "keysource", "/ch/01/gate/keysrc", &CHANSOURCE},
      {"X-Air", "", "keysource", "/ch/01/dyn/keysrc", &GATEKEY},
      {"X-Air", "", "insrc", "/ch/01/config/insrc", &INSOURCE},
      {"X-Air", "MR18", "rtnsrc", "/rtn/1/config/rtnsrc", &RTNSOURCE},
      {"X-Air", "X18", "auxsrc", "/rtn/aux/config/rtnsrc", &RTNSOURCE2},
      {"X-Air", "", "insel", "/ch/01/insert/sel", &INSSEL},
      {"X-Air", "", "insel", "/lr/insert/sel", &INSSEL2},
      {"X32", "", "insel", "/bus/01/insert/sel", &INSSEL3},
      {"X-Air", "", "gatemode", "/ch/01/gate/mode", &GATEMODE},
      {"X-Air", "", "gatetype", "/ch/01/gate/filter/type", &GATETYPE},
      {"X-Air", "", "dynratio", "/ch/01/dyn/ratio", &DYNRATIO},
      {"X-Air", "", "sends", "/ch/01/mix/01/tap", &SENDSTAP},
      {"X-Air", "", "rout1", "/routing/aux/01/src", &AIRROUTING1},
      {"X-Air", "", "routt", "/routing/aux/01/pos", &AIRROUTINGTAP},
      {"X32", "", "routt", "/outputs/main/01/pos", &X32ROUTINGTAP},
  };
  for (const RoundTrip& t : trips) {
    console(t.family, t.model);
    STYPE = "S";
    for (size_t i = 0; i < t.table->size(); ++i) {
      const std::string name((*t.table)[i]);
      SCOPED_TRACE(testing::Message() << t.key << " " << name << " at " << t.address << " " << i);
      MESSAGESSL.clear();
      LISTIDX(t.key, lower_str(name), t.address);
      EXPECT_EQ(IVALUE, static_cast<int32_t>(i));
      EXPECT_EQ(ENUM2TEXT(IVALUE, t.address), name);
    }
  }
}

} // namespace
} // namespace cuebench
