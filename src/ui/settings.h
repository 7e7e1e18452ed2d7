// The settings the window reads while it is created. Every key is one row of
// SETTING_KEYS: its section, its name, the member of SetupValues it fills, its
// default and its range. The table drives reading, the default values and writing.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "files/ini_file.h"
#include "link/appvars.h"

namespace cuebench {

// The settings file's keys: an INI document in memory, section and key names compared
// without case. Empty when there is no file. The file is read into one; a write sets
// the keys of one in place.
class SettingsReader {
public:
  SettingsReader() = default;
  explicit SettingsReader(IniFile file) : file_(std::move(file)) {}

  void set(std::string_view section, std::string_view key, std::string value);
  std::optional<std::string> text(std::string_view section, std::string_view key) const;

  std::string read_string(std::string_view section, std::string_view key, const std::string& def) const;
  // A missing key or one that is not a decimal integer (an optional sign, blanks
  // around it) gives def.
  int32_t read_integer(std::string_view section, std::string_view key, int32_t def) const;
  // Stored as 0 and 1; any other integer counts as true, anything else gives def.
  bool read_bool(std::string_view section, std::string_view key, bool def) const;

  // Number of keys held.
  size_t size() const { return file_.key_count(); }
  const IniFile& file() const { return file_; }

private:
  IniFile file_;
};

// A colour as the settings hold it: blue in the high byte, red in the low byte.
using ColorValue = int32_t;

// The seven optional tabs, in the tab bar's order.
inline constexpr int OPTIONAL_TABS = 7;

// The values of the keys. A new one holds every default of a first start (no file);
// the defaults that lie in the program's folder start from app_path.
struct SetupValues {
  explicit SetupValues(std::string_view app_path = {});

  int32_t form_left;
  int32_t form_top;
  int32_t form_height;
  int32_t form_width;
  // The tidbit pop-up's place and size (PULEFT, PUTOP, PUHEIGHT, PUWIDTH).
  int32_t pu_left;
  int32_t pu_top;
  int32_t pu_height;
  int32_t pu_width;
  bool pu_min;
  std::string ip;
  std::string port;
  bool search;
  bool popup_btn;
  bool adv_next_tb;
  // The tab check list, in the tab bar's order (tab_visible).
  bool tab_amix;
  bool tab_amix_sum;
  bool tab_custom;
  bool tab_tidbits;
  bool tab_chat;
  bool tab_testing;
  bool tab_cmd_editor;
  bool show_setup;
  bool show_header;
  bool real_values;
  bool new_fade;
  // The Setup password as stored: its hash, an older file's plain text, or empty.
  std::string pwd;
  std::string app_title;
  int32_t osc_delay;
  int32_t upd_sn_delay;
  int32_t upd_tid_delay;
  int32_t fade_delay;
  int32_t rec_format; // 0 Tidbit, 1 Tilde, 2 Hex
  int32_t amix_source; // 0 X-Air, 1 Scene, 2 Tidbit
  int32_t am_min;
  // The custom buttons' layout.
  int32_t cust_width;
  int32_t cust_height;
  int32_t cust_rows;
  int32_t cust_cols;
  std::string cust_title;
  bool adv_button;
  int32_t min_tb;
  int32_t popup_font_size;
  std::string scene_dir;
  std::string tidbit_dir; // empty: the program's own data folder
  std::string template_dir;
  std::string def_cab_fn;
  std::string cust_btn_lst_fn;
  ColorValue header_color;
  ColorValue bkgnd_color;
  ColorValue bkgnd_color1;
  ColorValue bkgnd_color2;
  ColorValue font_color;
  int32_t font_size;
  bool show_hint;
  bool send_to_osc;
  bool disp_popup;
  bool send_all_am;
  std::string cmd_lst_fn;

  // Entry k of the tab check list; false outside the seven.
  bool tab_visible(int k) const;
  void set_tab_visible(int k, bool visible);
  bool operator==(const SetupValues&) const = default;
};

// Where a key's value lives; its default is of the same kind.
using SettingMember = std::variant<int32_t SetupValues::*, bool SetupValues::*, std::string SetupValues::*>;
using SettingDefault = std::variant<int32_t, bool, std::string_view>;

// How a value from the file is taken.
enum class SettingRule {
  // An integer outside its range becomes the nearest end, as the key's spin edit
  // clamps it.
  clamp,
  // An integer outside its range gives the default: the key picks one entry of a
  // list, or a value outside would leave a range empty.
  use_default,
  // A colour: the low 24 bits, as the window reads it (older files hold other bits).
  color,
  // A text whose default lies in the program's folder: the folder + the default.
  in_app_folder,
};

struct SettingKey {
  std::string_view section;
  std::string_view key;
  SettingMember member;
  SettingDefault def;
  int32_t low = std::numeric_limits<int32_t>::min();
  int32_t high = std::numeric_limits<int32_t>::max();
  SettingRule rule = SettingRule::clamp;
};

inline constexpr int32_t INT_LOW = std::numeric_limits<int32_t>::min();
inline constexpr int32_t INT_HIGH = std::numeric_limits<int32_t>::max();
// The weight sliders reach up to 12 dB; their minimum must lie below it.
inline constexpr int32_t AM_MIN_HIGHEST = 11;

// Every key, in the order the window reads and applies them.
inline constexpr auto SETTING_KEYS = std::to_array<SettingKey>({
    {"Details", "FormLeft", &SetupValues::form_left, 100},
    {"Details", "FormTop", &SetupValues::form_top, 100},
    {"Details", "FormHeight", &SetupValues::form_height, 470, 250, 100000},
    {"Details", "FormWidth", &SetupValues::form_width, 450, 450, 100000},
    {"Popup", "FormLeft", &SetupValues::pu_left, 100},
    {"Popup", "FormTop", &SetupValues::pu_top, 100},
    {"Popup", "FormHeight", &SetupValues::pu_height, 140, 140, 100000},
    {"Popup", "FormWidth", &SetupValues::pu_width, 220, 220, 100000},
    {"Tidbits", "PuMin", &SetupValues::pu_min, false},
    {"Details", "IP", &SetupValues::ip, std::string_view("192.168.1.1")},
    {"Details", "Port", &SetupValues::port, std::string_view("10024")},
    {"Details", "Search", &SetupValues::search, true},
    {"Tidbits", "PopupBtn", &SetupValues::popup_btn, false},
    {"Tidbits", "AdvNextTb", &SetupValues::adv_next_tb, false},
    {"VisibleTabs", "AMix", &SetupValues::tab_amix, true},
    {"VisibleTabs", "AMixSum", &SetupValues::tab_amix_sum, true},
    {"VisibleTabs", "Custom", &SetupValues::tab_custom, true},
    {"VisibleTabs", "Tidbits", &SetupValues::tab_tidbits, true},
    {"VisibleTabs", "Chat", &SetupValues::tab_chat, true},
    {"VisibleTabs", "Testing", &SetupValues::tab_testing, true},
    {"VisibleTabs", "CmdEditor", &SetupValues::tab_cmd_editor, true},
    {"VisibleTabs", "Setup", &SetupValues::show_setup, true},
    {"VisibleTabs", "Header", &SetupValues::show_header, true},
    {"Details", "RealValues", &SetupValues::real_values, false},
    {"Details", "NewFade", &SetupValues::new_fade, true},
    {"Details", "Pwd", &SetupValues::pwd, std::string_view("")},
    {"Details", "AppTitle", &SetupValues::app_title, std::string_view("X-Air Cuebench")},
    {"Details", "OscDelay", &SetupValues::osc_delay, 10, 0, 500},
    {"Details", "UpdSnDelay", &SetupValues::upd_sn_delay, 1000, 0, 15000},
    {"Details", "UpdTidDelay", &SetupValues::upd_tid_delay, 3000, 0, 15000},
    {"Details", "FadeDelay", &SetupValues::fade_delay, 90, 5, 1000},
    {"Details", "RecFormat", &SetupValues::rec_format, 0, 0, 2, SettingRule::use_default},
    {"Details", "AMixSource", &SetupValues::amix_source, 0, 0, 2, SettingRule::use_default},
    {"Details", "AmMin", &SetupValues::am_min, -24, INT_LOW, AM_MIN_HIGHEST, SettingRule::use_default},
    {"Custom", "CustWidth", &SetupValues::cust_width, 80, 40, 200},
    {"Custom", "CustHeight", &SetupValues::cust_height, 30, 20, 100},
    {"Custom", "CustRows", &SetupValues::cust_rows, 10, 1, 100},
    {"Custom", "CustCols", &SetupValues::cust_cols, 10, 1, 10},
    {"Custom", "Title", &SetupValues::cust_title, std::string_view("Custom Buttons")},
    {"Custom", "AdvButton", &SetupValues::adv_button, false},
    {"Details", "MinTb", &SetupValues::min_tb, 20, 2, 2000},
    {"Tidbits", "PopupFontSize", &SetupValues::popup_font_size, 10, 8, 100},
    {"Details", "SceneDir", &SetupValues::scene_dir, std::string_view("")},
    {"Details", "TidbitDir", &SetupValues::tidbit_dir, std::string_view("")},
    {"Details", "TemplateDir", &SetupValues::template_dir, std::string_view(""), INT_LOW, INT_HIGH,
     SettingRule::in_app_folder},
    {"Details", "DefCabFn", &SetupValues::def_cab_fn, std::string_view("")},
    {"Details", "CustBtnLstFn", &SetupValues::cust_btn_lst_fn, std::string_view("")},
    {"Details", "HeaderColor", &SetupValues::header_color, 0xE6E6E6, INT_LOW, INT_HIGH, SettingRule::color},
    {"Details", "BkgndColor", &SetupValues::bkgnd_color, 0xA4FFFF, INT_LOW, INT_HIGH, SettingRule::color},
    {"Details", "BkgndColor1", &SetupValues::bkgnd_color1, 0xE0E0E0, INT_LOW, INT_HIGH, SettingRule::color},
    {"Details", "BkgndColor2", &SetupValues::bkgnd_color2, 0xFFFFA4, INT_LOW, INT_HIGH, SettingRule::color},
    {"Details", "FontColor", &SetupValues::font_color, 0, INT_LOW, INT_HIGH, SettingRule::color},
    {"Details", "FontSize", &SetupValues::font_size, 10, 8, 100},
    {"Details", "ShowHint", &SetupValues::show_hint, true},
    {"Details", "SendToOsc", &SetupValues::send_to_osc, true},
    {"Details", "DispPopup", &SetupValues::disp_popup, true},
    {"Details", "SendAllAM", &SetupValues::send_all_am, false},
    {"Details", "CmdLstFn", &SetupValues::cmd_lst_fn, std::string_view("X-AirCmdList.csv"), INT_LOW, INT_HIGH,
     SettingRule::in_app_folder},
});

// The keys Save Setup writes, in the order it writes them; screen: only while "Save
// Screen" is ticked. The Popup keys belong to the pop-up's S key; "Show Hints" is
// never written.
struct SavedKey {
  std::string_view section;
  std::string_view key;
  bool screen = false;
};
inline constexpr auto SAVED_KEYS = std::to_array<SavedKey>({
    {"Details", "IP"},          {"Details", "Port"},         {"Details", "HeaderColor"},
    {"Details", "Search"},      {"Tidbits", "PopupBtn"},     {"Tidbits", "AdvNextTb"},
    {"Tidbits", "PuMin"},       {"Details", "BkgndColor"},   {"Details", "BkgndColor1"},
    {"Details", "BkgndColor2"}, {"Details", "FontSize"},     {"Details", "FontColor"},
    {"Details", "OscDelay"},    {"Details", "UpdSnDelay"},   {"Details", "UpdTidDelay"},
    {"Details", "FadeDelay"},   {"Details", "RecFormat"},    {"Details", "AMixSource"},
    {"Details", "MinTb"},       {"Details", "AmMin"},        {"Details", "SendToOsc"},
    {"Details", "DispPopup"},   {"Details", "SendAllAM"},    {"Details", "AppTitle"},
    {"Details", "SceneDir"},    {"Details", "TidbitDir"},    {"Details", "DefCabFn"},
    {"Details", "CmdLstFn"},    {"Details", "CustBtnLstFn"}, {"Details", "TemplateDir"},
    {"Details", "Pwd"},         {"Custom", "CustWidth"},     {"Custom", "CustHeight"},
    {"Custom", "CustRows"},     {"Custom", "CustCols"},      {"Custom", "Title"},
    {"Custom", "AdvButton"},    {"VisibleTabs", "AMix"},     {"VisibleTabs", "AMixSum"},
    {"VisibleTabs", "Custom"},  {"VisibleTabs", "Tidbits"},  {"VisibleTabs", "Chat"},
    {"VisibleTabs", "Testing"}, {"VisibleTabs", "CmdEditor"}, {"VisibleTabs", "Setup"},
    {"VisibleTabs", "Header"},  {"Tidbits", "PopupFontSize"}, {"Details", "FormLeft", true},
    {"Details", "FormTop", true}, {"Details", "FormHeight", true}, {"Details", "FormWidth", true},
    {"Details", "RealValues"},  {"Details", "NewFade"},
});
// The pop-up's S key writes these, in this order.
inline constexpr auto POPUP_KEYS = std::to_array<SavedKey>({
    {"Popup", "FormLeft"}, {"Popup", "FormTop"}, {"Popup", "FormHeight"}, {"Popup", "FormWidth"}});

// The row of SETTING_KEYS for a key; SETTING_KEYS.size() when there is none.
constexpr size_t setting_row(std::string_view section, std::string_view key) {
  for (size_t i = 0; i < SETTING_KEYS.size(); ++i)
    if (SETTING_KEYS[i].section == section && SETTING_KEYS[i].key == key) return i;
  return SETTING_KEYS.size();
}

// Each row's default is of its member's kind and inside its range; each key has one
// row; every written key is a key of the table, written once.
consteval bool setting_keys_agree() {
  for (size_t i = 0; i < SETTING_KEYS.size(); ++i) {
    const SettingKey& k = SETTING_KEYS[i];
    if (k.member.index() != k.def.index() || k.low > k.high) return false;
    if (std::holds_alternative<int32_t>(k.def) && (std::get<int32_t>(k.def) < k.low || std::get<int32_t>(k.def) > k.high))
      return false;
    if (setting_row(k.section, k.key) != i) return false;
  }
  for (size_t i = 0; i < SAVED_KEYS.size(); ++i) {
    if (setting_row(SAVED_KEYS[i].section, SAVED_KEYS[i].key) == SETTING_KEYS.size()) return false;
    for (size_t j = 0; j < i; ++j)
      if (SAVED_KEYS[i].section == SAVED_KEYS[j].section && SAVED_KEYS[i].key == SAVED_KEYS[j].key) return false;
  }
  for (const SavedKey& p : POPUP_KEYS)
    if (setting_row(p.section, p.key) == SETTING_KEYS.size()) return false;
  return true;
}
consteval size_t screen_keys() {
  size_t n = 0;
  for (const SavedKey& k : SAVED_KEYS) n += k.screen ? 1 : 0;
  return n;
}
static_assert(SETTING_KEYS.size() == 58);
static_assert(SAVED_KEYS.size() == 53 && screen_keys() == 4);
static_assert(setting_keys_agree());

// The values of the keys, each range-checked as its rule says; a key that is missing
// or cannot be parsed gives its default. app_path: the program's folder, with a
// trailing "/", where the defaults of TemplateDir and CmdLstFn lie.
SetupValues read_setup_values(const SettingsReader& settings, std::string_view app_path = {});
// A key's value as the settings file stores it: integers in decimal, booleans as 0
// and 1, texts as they are.
std::string setting_text(const SetupValues& values, const SettingKey& key);
// Every key of the table into out, in the table's order.
void write_setup_values(const SetupValues& values, SettingsReader& out);

// The engine's start-up values that the settings give; the caller adds the folders
// and the version.
WindowSettings engine_settings(const SetupValues& values);

// The folder tidbit files are looked for, imported into and saved in, with a trailing
// "/". An empty setting gives the program's own data folder, never the root folder.
std::string tidbit_folder(const std::string& setting);

// The settings file: "cuebench.ini" in the user's configuration folder, the only place
// it is written. While that file does not exist yet, the one beside the executable is
// read (a file carried over from an older installation).
inline constexpr std::string_view SETTINGS_FILE_NAME = "cuebench.ini";
struct SettingsPlace {
  std::string path;
  std::string fallback; // empty: none
  bool operator==(const SettingsPlace&) const = default;
};
SettingsPlace standard_settings_place();

// The file a read or a write starts from: the one at place.path, or the fallback
// while that does not exist; empty when neither does (or the fallback cannot be
// read). False when the file at place.path exists but cannot be read.
bool read_settings_ini(const SettingsPlace& place, IniFile& ini);
// The keys of the settings file; a file that cannot be read gives none (every default).
SettingsReader read_settings_file(const SettingsPlace& place);

struct SettingText {
  std::string_view section;
  std::string_view key;
  std::string value;
};
// Sets keys, in order, in the settings file at place.path (starting from what
// read_settings_ini gives) and writes it whole; every other line stays as it was.
// Its folder is made when missing. False with the reason when the file cannot be
// read or written; a failed write leaves the old file as it was.
bool write_settings_keys(const SettingsPlace& place, const std::vector<SettingText>& keys, std::string& error);
// Save Setup's and the pop-up's write: write_settings_keys, then the message "Defaults
// have been saved in " + the path. A file that cannot be written throws, for the
// application's error handler, and shows no confirmation.
void save_settings_keys(const SettingsPlace& place, const std::vector<SettingText>& keys);

} // namespace cuebench
