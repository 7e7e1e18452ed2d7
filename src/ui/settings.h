// The settings the window reads while it is created, with the defaults of a first
// start (no settings file). The settings file itself is read into a SettingsReader;
// read_setup_values() is the one place that turns its keys into values.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace cuebench {

// Key texts by section and key; both compared without case. Empty when there is no file.
class SettingsReader {
public:
  void set(std::string_view section, std::string_view key, std::string value);
  std::optional<std::string> text(std::string_view section, std::string_view key) const;

  std::string read_string(std::string_view section, std::string_view key, const std::string& def) const;
  // A missing key or one that is not a decimal integer gives def.
  int32_t read_integer(std::string_view section, std::string_view key, int32_t def) const;
  // Stored as 0 and 1; any other integer counts as true, anything else gives def.
  bool read_bool(std::string_view section, std::string_view key, bool def) const;

private:
  std::map<std::string, std::string> values_;
};

// A colour as the settings hold it: blue in the high byte, red in the low byte.
using ColorValue = int32_t;

// The seven optional tabs, in the tab bar's order.
inline constexpr int OPTIONAL_TABS = 7;

struct SetupValues {
  int32_t form_left = 100;
  int32_t form_top = 100;
  int32_t form_height = 470;
  int32_t form_width = 450;
  std::string ip = "192.168.1.1";
  std::string port = "10024";
  bool search = true;
  bool popup_btn = false;
  bool adv_next_tb = false;
  std::array<bool, OPTIONAL_TABS> visible_tabs{true, true, true, true, true, true, true};
  bool show_setup = true;
  bool show_header = true;
  bool real_values = false;
  bool new_fade = true;
  std::string app_title = "X-Air Cuebench";
  int32_t osc_delay = 10;      // 0..500
  int32_t upd_sn_delay = 1000; // 0..15000
  int32_t upd_tid_delay = 3000; // 0..15000
  int32_t fade_delay = 90;     // 5..1000
  int32_t rec_format = 0;      // 0 Tidbit, 1 Tilde, 2 Hex
  int32_t am_min = -24;
  int32_t min_tb = 20;         // 2..2000
  std::string tidbit_dir;      // empty: the program's own data folder
  std::string def_cab_fn;
  ColorValue header_color = 0xE6E6E6;
  ColorValue bkgnd_color = 0xA4FFFF;
  ColorValue bkgnd_color1 = 0xE0E0E0;
  ColorValue bkgnd_color2 = 0xFFFFA4;
  ColorValue font_color = 0;
  int32_t font_size = 10; // 8..100
  bool show_hint = true;
  bool send_to_osc = true;
};

// The values of the keys, each range-checked as its control would clamp it.
SetupValues read_setup_values(const SettingsReader& settings);

// The folder tidbit files are looked for, imported into and saved in, with a trailing
// "/". An empty setting gives the program's own data folder, never the root folder.
std::string tidbit_folder(const std::string& setting);

} // namespace cuebench
