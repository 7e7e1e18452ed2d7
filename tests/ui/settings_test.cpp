// The settings table: reading with its defaults and ranges, writing every key and
// reading it back.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <variant>

#include "link/appvars.h"
#include "ui/settings.h"

namespace cuebench {
namespace {

// One row of the read table: a stored section/key and its raw text, a pointer to the SetupValues
// field that key feeds, and the value that field must hold after reading, so one test body can
// check any int32 field.
struct ReadCase {
  const char* section;
  const char* key;
  const char* text;
  int32_t SetupValues::*field;
  int32_t expected;
};

// Googletest finds this overload by argument-dependent lookup and uses it to name each case in
// failure output, e.g. Details/OscDelay = "abc" reads 10.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.section << "/" << c.key << " = " << testing::PrintToString(std::string(c.text)) << " reads " << c.expected;
}

class SettingsRead : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, FallsBackOrClamps) {
  SettingsReader ini;
  // Only this key is stored; every other key is read from an empty store.
  ini.set(GetParam().section, GetParam().key, GetParam().text);
  EXPECT_EQ(read_setup_values(ini).*(GetParam().field), GetParam().expected);
}

// Each case stores one key and checks one field. Text that is not a number falls back: "abc" gives
// 10, and "0x10" gives 1000, so hex is not read. A number past a bound stops at it: -3 gives 0,
// 900 gives 500, 1 gives 2 and 99999 gives 2000. Surrounding spaces are allowed, as " -12 " shows.
// A RecFormat of 7 reads 0, not the top choice 2. Section and key match whatever their case, as
// "details/oscdelay" shows.
INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsRead,
    testing::Values(ReadCase{"Details", "OscDelay", "abc", &SetupValues::osc_delay, 10},
                    ReadCase{"Details", "OscDelay", "-3", &SetupValues::osc_delay, 0},
                    ReadCase{"details", "oscdelay", "42", &SetupValues::osc_delay, 42},
                    ReadCase{"Details", "MinTb", "1", &SetupValues::min_tb, 2},
                    ReadCase{"Details", "MinTb", "99999", &SetupValues::min_tb, 2000},
                    ReadCase{"Details", "RecFormat", "7", &SetupValues::rec_format, 0},
                    ReadCase{"Details", "RecFormat", "2", &SetupValues::rec_format, 2},
                    ReadCase{"Details", "UpdSnDelay", "0x10", &SetupValues::upd_sn_delay, 1000},
                    ReadCase{"Details", "AmMin", " -12 ", &SetupValues::am_min, -12},
                    ReadCase{"Details", "OscDelay", "900", &SetupValues::osc_delay, 500},
                    ReadCase{"Details", "FadeDelay", "1", &SetupValues::fade_delay, 5},
                    // The weight range must not be left empty.
                    ReadCase{"Details", "AmMin", "12", &SetupValues::am_min, -24},
                    ReadCase{"Details", "AmMin", "11", &SetupValues::am_min, 11},
                    ReadCase{"Details", "AMixSource", "7", &SetupValues::amix_source, 0},
                    ReadCase{"Details", "AMixSource", "-1", &SetupValues::amix_source, 0},
                    ReadCase{"Details", "AMixSource", "2", &SetupValues::amix_source, 2},
                    // Colours keep their low 24 bits.
                    ReadCase{"Details", "BkgndColor", "-16777216", &SetupValues::bkgnd_color, 0},
                    ReadCase{"Details", "HeaderColor", "33554687", &SetupValues::header_color, 0x0000FF},
                    ReadCase{"Custom", "CustCols", "50", &SetupValues::cust_cols, 10}));

// Given a programs folder, the default command list file and template folder are built from it. A
// stored empty CmdLstFn stays empty and is not replaced by that default.
TEST(Settings, TheDefaultsInTheProgramsFolderStartFromIt) {
  const SetupValues v = read_setup_values(SettingsReader{}, "/opt/cuebench/");
  EXPECT_EQ(v.cmd_lst_fn, "/opt/cuebench/X-AirCmdList.csv");
  EXPECT_EQ(v.template_dir, "/opt/cuebench/");
  SettingsReader ini;
  ini.set("Details", "CmdLstFn", "");
  EXPECT_EQ(read_setup_values(ini, "/opt/cuebench/").cmd_lst_fn, "");
}

TEST(Settings, AFirstStartHasTheDefaultOfEveryKey) {
  const SetupValues v;
  // Reading an empty store must equal a default-constructed SetupValues, so the reader's fallbacks
  // and the struct's initialisers cannot drift apart. The checks below pin a few of those values.
  EXPECT_EQ(read_setup_values(SettingsReader{}), v);
  EXPECT_EQ(v.form_left, 100);
  EXPECT_EQ(v.form_height, 470);
  EXPECT_EQ(v.form_width, 450);
  EXPECT_EQ(v.ip, "192.168.1.1");
  EXPECT_EQ(v.port, "10024");
  EXPECT_TRUE(v.search);
  EXPECT_FALSE(v.popup_btn);
  // Every index from 0 to OPTIONAL_TABS - 1 is visible at first start. OPTIONAL_TABS itself is one
  // past the last tab and reads false.
  for (int k = 0; k < OPTIONAL_TABS; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(v.tab_visible(k));
  }
  EXPECT_FALSE(v.tab_visible(OPTIONAL_TABS));
  EXPECT_EQ(v.app_title, "X-Air Cuebench");
  EXPECT_EQ(v.am_min, -24);
  EXPECT_EQ(v.min_tb, 20);
  EXPECT_TRUE(v.tidbit_dir.empty());
  EXPECT_EQ(v.header_color, 0xE6E6E6);
  EXPECT_EQ(v.bkgnd_color, 0xA4FFFF);
  EXPECT_EQ(v.bkgnd_color1, 0xE0E0E0);
  EXPECT_EQ(v.bkgnd_color2, 0xFFFFA4);
  EXPECT_EQ(v.font_color, 0);
  EXPECT_EQ(v.font_size, 10);
  EXPECT_TRUE(v.show_hint);
}

// The engine starts from its own defaults before the window reads the settings; both
// must be those of a first start.
TEST(Settings, TheEnginesStartUpValuesAreTheTablesDefaults) {
  // engine_settings maps a first-start table onto WindowSettings. Each mapped field must equal the
  // default-constructed engine's.
  const WindowSettings from_table = engine_settings(SetupValues{});
  const WindowSettings engine;
  EXPECT_EQ(from_table.real_values, engine.real_values);
  EXPECT_EQ(from_table.new_fade, engine.new_fade);
  EXPECT_EQ(from_table.osc_delay, engine.osc_delay);
  EXPECT_EQ(from_table.upd_sn_delay, engine.upd_sn_delay);
  EXPECT_EQ(from_table.upd_tid_delay, engine.upd_tid_delay);
  EXPECT_EQ(from_table.fade_delay, engine.fade_delay);
  EXPECT_EQ(from_table.send_to_osc, engine.send_to_osc);
}

TEST(Settings, EveryKeyIsWrittenAndReadsBackTheSame) {
  // Every member away from its default, inside its range.
  SetupValues v;
  // Negative and large window positions are inside the range here, so they must survive unclamped.
  v.form_left = -20;
  v.form_top = 2000;
  v.form_height = 600;
  v.form_width = 800;
  v.pu_left = -5;
  v.pu_top = 300;
  v.pu_height = 200;
  v.pu_width = 400;
  v.pu_min = true;
  v.ip = "10.0.0.7";
  v.port = "10023";
  v.search = false;
  v.popup_btn = true;
  v.adv_next_tb = true;
  v.tab_amix = false;
  v.tab_amix_sum = false;
  v.tab_custom = false;
  v.tab_tidbits = false;
  v.tab_chat = false;
  v.tab_testing = false;
  v.tab_cmd_editor = false;
  v.show_setup = false;
  v.show_header = false;
  v.real_values = true;
  v.new_fade = false;
  // The text values carry '$', '=', ',' and brackets, which a stored line must keep as written.
  v.pwd = "pbkdf2-sha256$1$c2FsdA==$a2V5";
  v.app_title = "Show, night = two";
  v.osc_delay = 500;
  // 0 is an allowed delay that differs from its default, so it must not be taken for a missing
  // value.
  v.upd_sn_delay = 0;
  v.upd_tid_delay = 15000;
  v.fade_delay = 5;
  v.rec_format = 2;
  v.amix_source = 1;
  v.am_min = -12;
  v.cust_width = 200;
  v.cust_height = 20;
  v.cust_rows = 3;
  v.cust_cols = 4;
  v.cust_title = "Band [A]";
  v.adv_button = true;
  v.min_tb = 2000;
  v.popup_font_size = 24;
  v.scene_dir = "/my shows/scenes";
  v.tidbit_dir = "/my shows/tidbits";
  v.template_dir = "/my shows/templates/";
  v.def_cab_fn = "/my shows/Show.cot";
  v.cust_btn_lst_fn = "/my shows/Band.cbl";
  v.header_color = 0x123456;
  v.bkgnd_color = 0x010203;
  v.bkgnd_color1 = 0x7F7F7F;
  v.bkgnd_color2 = 0xFFFFFF;
  v.font_color = 0x0000FF;
  v.font_size = 100;
  v.show_hint = false;
  v.send_to_osc = false;
  v.disp_popup = false;
  v.send_all_am = true;
  v.cmd_lst_fn = "/my shows/X32CmdList.csv";
  // Guards the round trip: if v equalled the defaults, an ignored key would still compare equal.
  ASSERT_NE(v, SetupValues{});

  SettingsReader store;
  write_setup_values(v, store);
  // The writer stores exactly one entry per key in SETTING_KEYS, with nothing extra.
  EXPECT_EQ(store.size(), SETTING_KEYS.size());
  std::set<std::pair<std::string, std::string>> seen;
  for (const SettingKey& k : SETTING_KEYS) {
    SCOPED_TRACE(std::string(k.section) + "/" + std::string(k.key));
    // A section/key pair listed twice in SETTING_KEYS fails here when its insert returns false.
    EXPECT_TRUE(seen.insert({std::string(k.section), std::string(k.key)}).second); // one row per key
    const auto text = store.text(k.section, k.key);
    ASSERT_TRUE(text.has_value());
    // Flags are written as "0" or "1" and nothing else.
    if (std::holds_alternative<bool SetupValues::*>(k.member)) {
      EXPECT_TRUE(*text == "0" || *text == "1") << *text;
    }
    // Each key feeds a member of its own and differs from its default here.
    SettingsReader one;
    one.set(k.section, k.key, *text);
    // Reading this one key must move the result off the defaults. This fails for a key the reader
    // ignores, and for one whose written value reads back as the default.
    EXPECT_NE(read_setup_values(one), SetupValues{});
  }
  // All keys together must rebuild v exactly.
  EXPECT_EQ(read_setup_values(store), v);
}

} // namespace
} // namespace cuebench
