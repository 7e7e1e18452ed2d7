// The area catalogue against the tables it is made from: the dispatcher's area table,
// index texts and stereo-link kinds, the strip processor's solo names, link addresses
// and strips without an index, the fade areas and the Wing fade areas.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "link/appvars.h"
#include "model/area_catalogue.h"
#include "model/request_dispatcher.h"

namespace cuebench {
namespace {

using Words = std::vector<std::string_view>;

// Joins words with commas, so a list compares as one string and a failure prints all of it, e.g.
// {"main", "lr"} gives "main,lr".
std::string words_text(const Words& words) {
  std::string out;
  for (std::string_view w : words) out += (out.empty() ? "" : ",") + std::string(w);
  return out;
}

// Keeps, in row order, each word whose uses bitmask shares a bit with use, so one word can serve
// several uses.
Words words_for(const AreaRow& row, AreaUse use) {
  Words out;
  for (const AreaWord& a : row.words)
    if (a.uses & use) out.push_back(a.word);
  return out;
}

// What a row runs in one family: the processor, the strip prefix, and whether the
// index text goes with it.
struct Action {
  AreaRun run;
  std::string_view prefix;
  bool indexed;
};

// One expected catalogue row: its request words, what it runs on X32 and on the other families,
// and its index texts and last index for each.
struct PartRow {
  Words literals;
  Action x32;
  Action others;
  bool xair_only; // "X-Air; other families: no processor"
  // Index texts of index 7 by the two-step rule.
  std::string_view x32_text;
  std::string_view others_text;
  // The last index: the strips each console has (an X-Air takes the X32's six matrices).
  int32_t x32_last;
  int32_t others_last;
};

using enum AreaRun;

// A processor with no prefix and no index.
constexpr Action run(AreaRun r) { return {r, "", false}; }
// A processor that takes a strip prefix plus an index.
constexpr Action indexed(AreaRun r, std::string_view prefix) { return {r, prefix, true}; }
// The strip processor with one fixed prefix and no index.
constexpr Action single(std::string_view prefix) { return {strip, prefix, false}; }

// The area table, in its order. The FX slot words take n as it is on X32 too: the
// slot text is the slot number without padding.
const std::vector<PartRow> AREA_TABLE = {
    {{"xliv", "x-li"}, run(xlive), run(xlive), false, "07", "7", 0, 0},
    {{"usb"}, run(usb), run(usb), false, "07", "7", 0, 0},
    {{"send"}, run(none), indexed(strip, "/fxsend/"), true, "07", "7", 0, 4},
    {{"rta"}, run(rta), run(rta), false, "07", "7", 0, 0},
    {{"rout"}, run(x32_routing), run(air_routing), false, "07", "7", 0, 0},
    {{"mute"}, indexed(mute_group, "/config/mute/"), indexed(mute_group, "/config/mute/"), false, "7", "7", 6, 4},
    {{"mono"}, single("/main/m"), single("/main/m"), false, "07", "7", 0, 0},
    {{"mixb"}, indexed(strip, "/bus/"), indexed(strip, "/bus/"), false, "07", "7", 16, 6},
    {{"mc"}, single("/main/m"), single("/main/m"), false, "07", "7", 0, 0},
    {{"matr"}, indexed(strip, "/mtx/"), indexed(strip, "/mtx/"), false, "07", "7", 6, 6},
    {{"main", "lr"}, single("/main/st"), single("/lr"), false, "07", "7", 0, 0},
    {{"head", "ha"}, indexed(headamp, "/headamp"), indexed(headamp, "/headamp"), false, "006", "7", 128, 24},
    {{"glob"}, run(x32_global), run(air_global), false, "07", "7", 0, 0},
    {{"fxse"}, run(none), indexed(strip, "/fxsend/"), true, "07", "7", 0, 4},
    {{"fxrt", "fxre"}, indexed(strip, "/fxrtn/"), indexed(strip, "/rtn/"), false, "07", "7", 8, 4},
    {{"fx", "effe"}, indexed(fx_slot, ""), indexed(fx_slot, ""), false, "7", "7", 8, 4},
    {{"dp48"}, run(dp48), run(dp48), false, "07", "7", 0, 0},
    {{"dca"}, indexed(strip, "/dca/"), indexed(strip, "/dca/"), false, "7", "7", 8, 4},
    {{"conf"}, run(config), run(config), false, "07", "7", 0, 0},
    {{"chan", "ch"}, indexed(strip, "/ch/"), indexed(strip, "/ch/"), false, "07", "07", 32, 16},
    {{"bus"}, indexed(strip, "/bus/"), indexed(strip, "/bus/"), false, "07", "7", 16, 6},
    {{"auxi", "aux"}, indexed(strip, "/auxin/"), single("/rtn/aux"), false, "07", "7", 8, 0},
};

// For a column that runs none, prefix and index are not compared. Indexed-ness is read as last >
// 0, so a column whose last is 0 counts as unindexed.
void expect_action(const AreaColumn& c, const Action& a) {
  EXPECT_EQ(c.run, a.run);
  if (a.run == none) return;
  EXPECT_EQ(c.prefix, a.prefix);
  EXPECT_EQ(c.last > 0, a.indexed);
}

// The catalogue must list exactly the table's rows in the same order. Each row is matched by its
// request words, both family columns and its xair_only flag.
TEST(AreaCatalogue, RequestRowsAreTheAreaTableInItsOrder) {
  const auto rows = area_catalogue();
  ASSERT_EQ(rows.size(), AREA_TABLE.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const PartRow& p = AREA_TABLE[i];
    // The label is the 1-based row number and the words, e.g. "row 11 main,lr".
    SCOPED_TRACE("row " + std::to_string(i + 1) + " " + words_text(p.literals));
    EXPECT_EQ(words_text(words_for(rows[i], area_request)), words_text(p.literals));
    {
      SCOPED_TRACE("X32");
      expect_action(rows[i].x32, p.x32);
      EXPECT_EQ(rows[i].x32.last, p.x32_last);
    }
    {
      SCOPED_TRACE("others");
      expect_action(rows[i].others, p.others);
      EXPECT_EQ(rows[i].others.last, p.others_last);
    }
    EXPECT_EQ(rows[i].xair_only, p.xair_only);
  }
}

// area_index_text reads the global FAMSTR, so it is set before each call. Index 7 gives "07" on
// X32, but "7" for mute, fx and dca and "006" for head. On X-Air it gives "7", except "07" for
// channels.
TEST(AreaCatalogue, IndexTextsFollowTheFamilyAndTheArea) {
  for (const PartRow& p : AREA_TABLE) {
    for (std::string_view word : p.literals) {
      SCOPED_TRACE(std::string(word));
      FAMSTR = "X32";
      EXPECT_EQ(area_index_text(std::string(word), 7), p.x32_text);
      FAMSTR = "X-Air";
      EXPECT_EQ(area_index_text(std::string(word), 7), p.others_text);
    }
  }
  FAMSTR = "X32";
  // From 7 giving "006" and 1 giving "000", the headamp text is the index minus one in three
  // digits.
  EXPECT_EQ(area_index_text("head", 1), "000");
  // A word outside the table takes the family default: two digits on X32, no padding on X-Air.
  EXPECT_EQ(area_index_text("widget", 7), "07");
  FAMSTR = "X-Air";
  EXPECT_EQ(area_index_text("widget", 7), "7");
}

TEST(AreaCatalogue, StereoLinkKindsGoByThreeLetters) {
  struct Kind {
    std::string_view letters;
    std::string_view prefix;
  };
  // FX slots ("eff") are no FX returns and are not linked in pairs.
  const Kind kinds[] = {
      {"mtx", "/config/mtxlink/"}, {"mat", "/config/mtxlink/"}, {"mix", "/config/buslink/"},
      {"bus", "/config/buslink/"}, {"fxr", "/config/fxlink/"},  {"cha", "/config/chlink/"},
      {"ch", "/config/chlink/"},   {"aux", "/config/auxlink/"}, {"eff", ""},
      {"fx", ""},                  {"dca", ""},                 {"mai", ""},
      {"mut", ""},                 {"hea", ""},                 {"c", ""},
      {"", ""},
  };
  // An empty prefix means no pair link. "ch" and "cha" both reach channels, while "c", "" and the
  // non-strip kinds give none.
  for (const Kind& k : kinds) {
    SCOPED_TRACE(std::string(k.letters));
    EXPECT_EQ(pair_link_prefix(k.letters), k.prefix);
  }
}

TEST(AreaCatalogue, SoloNamesAndLinkAddressesTakeTheStripsOwnNames) {
  struct Strip {
    std::string_view word;
    std::string_view solo; // empty: no solo name
    std::string_view link; // empty: no link address
  };
  const Strip strips[] = {
      {"send", "SEND", ""},
      {"fxse", "SEND", ""},
      {"mono", "M/C", ""},
      {"mc", "M/C", ""},
      {"matr", "MTX", "/config/mtxlink/"},
      {"main", "L/R", ""},
      {"lr", "L/R", ""},
      {"fxrt", "FXRTN", "/config/fxlink/"},
      {"fxre", "FXRTN", "/config/fxlink/"},
      {"dca", "DCA", ""},
      {"chan", "CH", "/config/chlink/"},
      {"bus", "BUS", "/config/buslink/"},
      {"aux", "AUX", "/config/auxlink/"},
      // Synonyms of the dispatcher form neither.
      {"ch", "", ""},
      {"auxi", "", ""},
      {"mixb", "", ""},
      {"head", "", ""},
      {"ha", "", ""},
  };
  for (const Strip& s : strips) {
    SCOPED_TRACE(std::string(s.word));
    // A word is found with area_strip only when its row offers that use. The synonyms at the end
    // are not, so they get neither a solo name nor a link.
    const AreaRow* row = find_area(s.word, area_strip);
    // A null row compares as empty, so a word outside the strip use passes the same as a row with
    // empty names.
    EXPECT_EQ(row ? row->solo : "", s.solo);
    EXPECT_EQ(row ? row->link : "", s.link);
  }
  // X32 DCA strips carry their number in two digits.
  const AreaRow* dca = find_area("dca", area_strip);
  ASSERT_NE(dca, nullptr);
  // Only X32 pads the DCA solo number, to two digits; the other families use 0 digits.
  EXPECT_EQ(dca->x32.solo_digits, 2);
  EXPECT_EQ(dca->others.solo_digits, 0);
}

TEST(AreaCatalogue, FourStripsHaveNoIndex) {
  // Exactly these four fixed strip prefixes count as having no index. The indexed prefixes and the
  // empty prefix do not.
  for (std::string_view p : {"/rtn/aux", "/lr", "/main/st", "/main/m"}) EXPECT_TRUE(strip_without_index(p)) << p;
  for (std::string_view p : {"/ch/", "/bus/", "/mtx/", "/dca/", "/headamp", "/fxsend/", "/rtn/", "/auxin/", ""})
    EXPECT_FALSE(strip_without_index(p)) << p;
}

// Each fade word must map to its prefix and digit count in both families and to its fader suffix.
// DCA alone fades through "/fader" rather than "/mix/fader".
TEST(AreaCatalogue, FadeAreasOfEachFamily) {
  struct FadeArea {
    Words words;
    std::string_view x32_prefix;
    int8_t x32_digits;
    std::string_view xair_prefix;
    int8_t xair_digits;
    std::string_view suffix;
  };
  const FadeArea fade_areas[] = {
      {{"ch", "chan"}, "/ch/", 2, "/ch/", 2, "/mix/fader"},
      {{"bus", "buse", "mixb"}, "/bus/", 2, "/bus/", 1, "/mix/fader"},
      {{"mtx", "matr"}, "/mtx/", 2, "/mtx/", 2, "/mix/fader"},
      {{"main", "lr"}, "/main/st", 0, "/lr", 0, "/mix/fader"},
      {{"mono"}, "/main/m", 0, "/main/m", 0, "/mix/fader"},
      {{"fxse"}, "/fxsend/", 1, "/fxsend/", 1, "/mix/fader"},
      {{"fxrt", "fxre"}, "/fxrtn/", 2, "/rtn/", 1, "/mix/fader"},
      {{"dca"}, "/dca/", 1, "/dca/", 1, "/fader"},
      {{"aux", "auxi", "auxr"}, "/auxin/", 2, "/rtn/aux", 0, "/mix/fader"},
  };
  // Collects every expected word so the loop at the end can check that the catalogue holds no fade
  // word beyond this list.
  std::set<std::string_view> listed;
  for (const FadeArea& f : fade_areas) {
    for (std::string_view word : f.words) {
      SCOPED_TRACE(std::string(word));
      listed.insert(word);
      const AreaRow* row = find_area(word, area_fade);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->x32.prefix, f.x32_prefix);
      EXPECT_EQ(row->x32.fade_digits, f.x32_digits);
      EXPECT_EQ(row->others.prefix, f.xair_prefix);
      EXPECT_EQ(row->others.fade_digits, f.xair_digits);
      EXPECT_EQ(row->fader, f.suffix);
    }
  }
  // Any other word fades channels: it names no fade area.
  for (const AreaRow& row : area_catalogue())
    for (std::string_view word : words_for(row, area_fade)) EXPECT_TRUE(listed.count(word)) << word;
}

// Wing areas map straight to one prefix each, with no split by family.
TEST(AreaCatalogue, WingAreasAndTheirPrefixes) {
  struct WingArea {
    std::string_view word;
    std::string_view prefix;
  };
  const WingArea wing_areas[] = {
      {"mtx", "/mtx/"}, {"matr", "/mtx/"}, {"main", "/main/"}, {"dca", "/dca/"},
      {"chan", "/ch/"}, {"ch", "/ch/"},    {"bus", "/bus/"},   {"aux", "/aux/"},
  };
  std::set<std::string_view> listed;
  for (const WingArea& w : wing_areas) {
    SCOPED_TRACE(std::string(w.word));
    listed.insert(w.word);
    const AreaRow* row = find_area(w.word, area_wing);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->wing, w.prefix);
  }
  // Reverse check: every Wing word in the catalogue must be one of those listed above.
  for (const AreaRow& row : area_catalogue())
    for (std::string_view word : words_for(row, area_wing)) EXPECT_TRUE(listed.count(word)) << word;
}

} // namespace
} // namespace cuebench
