#include "ui/settings.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

#include "link/commonutils.h"
#include "link/number_parse.h"
#include "ui/file_io.h"

namespace cuebench {

namespace {

std::string map_key(std::string_view section, std::string_view key) {
  return lower_str(section) + '\n' + lower_str(key);
}

} // namespace

void SettingsReader::set(std::string_view section, std::string_view key, std::string value) {
  values_[map_key(section, key)] = std::move(value);
}

std::optional<std::string> SettingsReader::text(std::string_view section, std::string_view key) const {
  const auto it = values_.find(map_key(section, key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string SettingsReader::read_string(std::string_view section, std::string_view key, const std::string& def) const {
  return text(section, key).value_or(def);
}

int32_t SettingsReader::read_integer(std::string_view section, std::string_view key, int32_t def) const {
  const auto t = text(section, key);
  int32_t v = 0;
  return t && try_str_to_int(trim_str(*t), v) ? v : def;
}

bool SettingsReader::read_bool(std::string_view section, std::string_view key, bool def) const {
  const auto t = text(section, key);
  int32_t v = 0;
  return t && try_str_to_int(trim_str(*t), v) ? v != 0 : def;
}

SetupValues read_setup_values(const SettingsReader& ini) {
  SetupValues v;
  auto integer = [&](std::string_view section, std::string_view key, int32_t def, int32_t lo, int32_t hi) {
    return std::clamp(ini.read_integer(section, key, def), lo, hi);
  };
  v.form_left = ini.read_integer("Details", "FormLeft", v.form_left);
  v.form_top = ini.read_integer("Details", "FormTop", v.form_top);
  v.form_height = integer("Details", "FormHeight", v.form_height, 250, 100000);
  v.form_width = integer("Details", "FormWidth", v.form_width, 450, 100000);
  v.ip = ini.read_string("Details", "IP", v.ip);
  v.port = ini.read_string("Details", "Port", v.port);
  v.search = ini.read_bool("Details", "Search", v.search);
  v.popup_btn = ini.read_bool("Tidbits", "PopupBtn", v.popup_btn);
  v.adv_next_tb = ini.read_bool("Tidbits", "AdvNextTb", v.adv_next_tb);
  static constexpr std::array<std::string_view, OPTIONAL_TABS> tab_keys = {
      "AMix", "AMixSum", "Custom", "Tidbits", "Chat", "Testing", "CmdEditor"};
  for (size_t k = 0; k < tab_keys.size(); ++k)
    v.visible_tabs[k] = ini.read_bool("VisibleTabs", tab_keys[k], v.visible_tabs[k]);
  v.show_setup = ini.read_bool("VisibleTabs", "Setup", v.show_setup);
  v.show_header = ini.read_bool("VisibleTabs", "Header", v.show_header);
  v.real_values = ini.read_bool("Details", "RealValues", v.real_values);
  v.new_fade = ini.read_bool("Details", "NewFade", v.new_fade);
  v.app_title = ini.read_string("Details", "AppTitle", v.app_title);
  v.osc_delay = integer("Details", "OscDelay", v.osc_delay, 0, 500);
  v.upd_sn_delay = integer("Details", "UpdSnDelay", v.upd_sn_delay, 0, 15000);
  v.upd_tid_delay = integer("Details", "UpdTidDelay", v.upd_tid_delay, 0, 15000);
  v.fade_delay = integer("Details", "FadeDelay", v.fade_delay, 5, 1000);
  v.rec_format = ini.read_integer("Details", "RecFormat", v.rec_format);
  if (v.rec_format < 0 || v.rec_format > 2) v.rec_format = 0;
  v.am_min = ini.read_integer("Details", "AmMin", v.am_min);
  v.min_tb = integer("Details", "MinTb", v.min_tb, 2, 2000);
  v.tidbit_dir = ini.read_string("Details", "TidbitDir", v.tidbit_dir);
  v.def_cab_fn = ini.read_string("Details", "DefCabFn", v.def_cab_fn);
  v.header_color = ini.read_integer("Details", "HeaderColor", v.header_color);
  v.bkgnd_color = ini.read_integer("Details", "BkgndColor", v.bkgnd_color);
  v.bkgnd_color1 = ini.read_integer("Details", "BkgndColor1", v.bkgnd_color1);
  v.bkgnd_color2 = ini.read_integer("Details", "BkgndColor2", v.bkgnd_color2);
  v.font_color = ini.read_integer("Details", "FontColor", v.font_color);
  v.font_size = integer("Details", "FontSize", v.font_size, 8, 100);
  v.show_hint = ini.read_bool("Details", "ShowHint", v.show_hint);
  v.send_to_osc = ini.read_bool("Details", "SendToOsc", v.send_to_osc);
  return v;
}

std::string tidbit_folder(const std::string& setting) {
  if (!trim_str(setting).empty()) return with_trailing_slash(setting);
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  const QString folder = QDir(data.isEmpty() ? QDir::homePath() : data).filePath("Tidbits");
  QDir().mkpath(folder);
  return with_trailing_slash(ustr(folder));
}

} // namespace cuebench
