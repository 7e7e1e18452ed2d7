#include "ui/settings.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <array>

#include "files/file_paths.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "ui/qt_strings.h"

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

namespace {

// The tab check list's entries, in the tab bar's order.
constexpr std::array<bool SetupValues::*, OPTIONAL_TABS> TAB_MEMBERS = {
    &SetupValues::tab_amix,    &SetupValues::tab_amix_sum, &SetupValues::tab_custom,    &SetupValues::tab_tidbits,
    &SetupValues::tab_chat,    &SetupValues::tab_testing,  &SetupValues::tab_cmd_editor};

void read_key(const SettingsReader& ini, const SettingKey& k, SetupValues& v) {
  if (const auto* m = std::get_if<int32_t SetupValues::*>(&k.member)) {
    const int32_t def = std::get<int32_t>(k.def);
    int32_t x = ini.read_integer(k.section, k.key, def);
    if (x < k.low || x > k.high) x = k.out_of_range == OutOfRange::clamp ? std::clamp(x, k.low, k.high) : def;
    v.*(*m) = x;
  } else if (const auto* b = std::get_if<bool SetupValues::*>(&k.member)) {
    v.*(*b) = ini.read_bool(k.section, k.key, std::get<bool>(k.def));
  } else if (const auto* t = std::get_if<std::string SetupValues::*>(&k.member)) {
    v.*(*t) = ini.read_string(k.section, k.key, std::string(std::get<std::string_view>(k.def)));
  }
}

} // namespace

SetupValues::SetupValues() {
  // An empty key store gives every default.
  for (const SettingKey& k : SETTING_KEYS) read_key(SettingsReader{}, k, *this);
}

bool SetupValues::tab_visible(int k) const {
  return k >= 0 && k < OPTIONAL_TABS && this->*TAB_MEMBERS[static_cast<size_t>(k)];
}

SetupValues read_setup_values(const SettingsReader& ini) {
  SetupValues v;
  for (const SettingKey& k : SETTING_KEYS) read_key(ini, k, v);
  return v;
}

void write_setup_values(const SetupValues& v, SettingsReader& out) {
  for (const SettingKey& k : SETTING_KEYS) {
    if (const auto* m = std::get_if<int32_t SetupValues::*>(&k.member)) out.set(k.section, k.key, int_to_str(v.*(*m)));
    else if (const auto* b = std::get_if<bool SetupValues::*>(&k.member)) out.set(k.section, k.key, v.*(*b) ? "1" : "0");
    else if (const auto* t = std::get_if<std::string SetupValues::*>(&k.member)) out.set(k.section, k.key, v.*(*t));
  }
}

WindowSettings engine_settings(const SetupValues& v) {
  WindowSettings w;
  w.real_values = v.real_values;
  w.new_fade = v.new_fade;
  w.osc_delay = v.osc_delay;
  w.upd_sn_delay = v.upd_sn_delay;
  w.upd_tid_delay = v.upd_tid_delay;
  w.fade_delay = v.fade_delay;
  w.send_to_osc = v.send_to_osc;
  return w;
}

std::string tidbit_folder(const std::string& setting) {
  if (!trim_str(setting).empty()) return with_trailing_slash(setting);
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  const QString folder = QDir(data.isEmpty() ? QDir::homePath() : data).filePath("Tidbits");
  QDir().mkpath(folder);
  return with_trailing_slash(ustr(folder));
}

} // namespace cuebench
