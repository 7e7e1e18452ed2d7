// The settings the window reads while it is created. Every key is one row of
// SETTING_KEYS: its section, its name, the member of SetupValues it fills, its
// default and its range. The table drives reading, the default values and writing.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "link/appvars.h"

namespace cuebench {

// Key texts by section and key; both compared without case. Empty when there is no
// file. The settings file is read into one, and written from one.
class SettingsReader {
public:
  void set(std::string_view section, std::string_view key, std::string value);
  std::optional<std::string> text(std::string_view section, std::string_view key) const;

  std::string read_string(std::string_view section, std::string_view key, const std::string& def) const;
  // A missing key or one that is not a decimal integer gives def.
  int32_t read_integer(std::string_view section, std::string_view key, int32_t def) const;
  // Stored as 0 and 1; any other integer counts as true, anything else gives def.
  bool read_bool(std::string_view section, std::string_view key, bool def) const;

  // Number of keys held.
  size_t size() const { return values_.size(); }

private:
  std::map<std::string, std::string> values_;
};

// A colour as the settings hold it: blue in the high byte, red in the low byte.
using ColorValue = int32_t;

// The seven optional tabs, in the tab bar's order.
inline constexpr int OPTIONAL_TABS = 7;

// The values of the keys. A new one holds every default of a first start (no file).
struct SetupValues {
  SetupValues();

  int32_t form_left;
  int32_t form_top;
  int32_t form_height;
  int32_t form_width;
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
  std::string app_title;
  int32_t osc_delay;
  int32_t upd_sn_delay;
  int32_t upd_tid_delay;
  int32_t fade_delay;
  int32_t rec_format; // 0 Tidbit, 1 Tilde, 2 Hex
  int32_t am_min;
  int32_t min_tb;
  std::string tidbit_dir; // empty: the program's own data folder
  std::string def_cab_fn;
  ColorValue header_color;
  ColorValue bkgnd_color;
  ColorValue bkgnd_color1;
  ColorValue bkgnd_color2;
  ColorValue font_color;
  int32_t font_size;
  bool show_hint;
  bool send_to_osc;

  // Entry k of the tab check list; false outside the seven.
  bool tab_visible(int k) const;
  bool operator==(const SetupValues&) const = default;
};

// Where a key's value lives; its default is of the same kind.
using SettingMember = std::variant<int32_t SetupValues::*, bool SetupValues::*, std::string SetupValues::*>;
using SettingDefault = std::variant<int32_t, bool, std::string_view>;

// What an integer outside its range becomes: the nearest end, as the key's spin edit
// clamps it, or the default, where the key picks one entry of a list.
enum class OutOfRange { clamp, use_default };

struct SettingKey {
  std::string_view section;
  std::string_view key;
  SettingMember member;
  SettingDefault def;
  int32_t low = std::numeric_limits<int32_t>::min();
  int32_t high = std::numeric_limits<int32_t>::max();
  OutOfRange out_of_range = OutOfRange::clamp;
};

// Every key, in the order the window reads them.
inline constexpr auto SETTING_KEYS = std::to_array<SettingKey>({
    {"Details", "FormLeft", &SetupValues::form_left, 100},
    {"Details", "FormTop", &SetupValues::form_top, 100},
    {"Details", "FormHeight", &SetupValues::form_height, 470, 250, 100000},
    {"Details", "FormWidth", &SetupValues::form_width, 450, 450, 100000},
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
    {"Details", "AppTitle", &SetupValues::app_title, std::string_view("X-Air Cuebench")},
    {"Details", "OscDelay", &SetupValues::osc_delay, 10, 0, 500},
    {"Details", "UpdSnDelay", &SetupValues::upd_sn_delay, 1000, 0, 15000},
    {"Details", "UpdTidDelay", &SetupValues::upd_tid_delay, 3000, 0, 15000},
    {"Details", "FadeDelay", &SetupValues::fade_delay, 90, 5, 1000},
    {"Details", "RecFormat", &SetupValues::rec_format, 0, 0, 2, OutOfRange::use_default},
    {"Details", "AmMin", &SetupValues::am_min, -24},
    {"Details", "MinTb", &SetupValues::min_tb, 20, 2, 2000},
    {"Details", "TidbitDir", &SetupValues::tidbit_dir, std::string_view("")},
    {"Details", "DefCabFn", &SetupValues::def_cab_fn, std::string_view("")},
    {"Details", "HeaderColor", &SetupValues::header_color, 0xE6E6E6},
    {"Details", "BkgndColor", &SetupValues::bkgnd_color, 0xA4FFFF},
    {"Details", "BkgndColor1", &SetupValues::bkgnd_color1, 0xE0E0E0},
    {"Details", "BkgndColor2", &SetupValues::bkgnd_color2, 0xFFFFA4},
    {"Details", "FontColor", &SetupValues::font_color, 0},
    {"Details", "FontSize", &SetupValues::font_size, 10, 8, 100},
    {"Details", "ShowHint", &SetupValues::show_hint, true},
    {"Details", "SendToOsc", &SetupValues::send_to_osc, true},
});

// Each row's default is of its member's kind and inside its range.
consteval bool setting_keys_agree() {
  for (const SettingKey& k : SETTING_KEYS) {
    if (k.member.index() != k.def.index() || k.low > k.high) return false;
    if (std::holds_alternative<int32_t>(k.def) && (std::get<int32_t>(k.def) < k.low || std::get<int32_t>(k.def) > k.high))
      return false;
  }
  return true;
}
static_assert(setting_keys_agree());

// The values of the keys, each range-checked as its control would clamp it; a key
// that is missing or cannot be parsed gives its default.
SetupValues read_setup_values(const SettingsReader& settings);
// Every key of the table into out, as the settings file stores it: integers in
// decimal, booleans as 0 and 1, texts as they are.
void write_setup_values(const SetupValues& values, SettingsReader& out);

// The engine's start-up values that the settings give; the caller adds the folders
// and the version.
WindowSettings engine_settings(const SetupValues& values);

// The folder tidbit files are looked for, imported into and saved in, with a trailing
// "/". An empty setting gives the program's own data folder, never the root folder.
std::string tidbit_folder(const std::string& setting);

} // namespace cuebench
