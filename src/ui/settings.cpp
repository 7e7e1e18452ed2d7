/*
 * Reads, defaults and writes the setup values by walking SETTING_KEYS: read_key fills one
 * SetupValues member through the row's member pointer and range rule, and setting_text turns the
 * same member back into the text written. It also finds the settings file and the tidbit folder,
 * and writes chosen keys into the file while keeping its other lines. Reading a file goes through
 * read_settings_ini, which prefers the configuration folder's file and falls back to the one
 * beside the executable.
 */
#include "ui/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "files/file_paths.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "ui/dialogs.h"
#include "ui/qt_strings.h"

namespace cuebench {

void SettingsReader::set(std::string_view section, std::string_view key, std::string value) {
  file_.set(section, key, value);
}

std::optional<std::string> SettingsReader::text(std::string_view section, std::string_view key) const {
  return file_.value(section, key);
}

std::string SettingsReader::read_string(std::string_view section, std::string_view key, const std::string& def) const {
  return text(section, key).value_or(def);
}

int32_t SettingsReader::read_integer(std::string_view section, std::string_view key, int32_t def) const {
  const auto t = text(section, key);
  int32_t v = 0;
  // The text is trimmed, then parsed whole: " 42 " gives 42, while "4x" or a missing key gives
  // def.
  return t && try_str_to_int(trim_str(*t), v) ? v : def;
}

bool SettingsReader::read_bool(std::string_view section, std::string_view key, bool def) const {
  const auto t = text(section, key);
  int32_t v = 0;
  // Any nonzero integer reads as true, so "2" gives true; text that is not an integer gives def.
  return t && try_str_to_int(trim_str(*t), v) ? v != 0 : def;
}

namespace {

// The tab check list's entries, in the tab bar's order.
constexpr std::array<bool SetupValues::*, OPTIONAL_TABS> TAB_MEMBERS = {
    &SetupValues::tab_amix,    &SetupValues::tab_amix_sum, &SetupValues::tab_custom,    &SetupValues::tab_tidbits,
    &SetupValues::tab_chat,    &SetupValues::tab_testing,  &SetupValues::tab_cmd_editor};

// The member's variant alternative picks the branch; the default holds the same alternative, which
// setting_keys_agree checks at compile time, so std::get never throws here.
void read_key(const SettingsReader& ini, const SettingKey& k, std::string_view app_path, SetupValues& v) {
  if (const auto* m = std::get_if<int32_t SetupValues::*>(&k.member)) {
    const int32_t def = std::get<int32_t>(k.def);
    int32_t x = ini.read_integer(k.section, k.key, def);
    // Only the low 24 bits are kept before the range check: a stored -1 becomes 16777215
    // (0xFFFFFF).
    if (k.rule == SettingRule::color) x = static_cast<int32_t>(static_cast<uint32_t>(x) & 0xFFFFFFu);
    // Out of range, use_default rows take their default and the others take the nearer end:
    // FadeDelay 2 becomes 5, but RecFormat 7 becomes 0.
    if (x < k.low || x > k.high) x = k.rule == SettingRule::use_default ? def : std::clamp(x, k.low, k.high);
    v.*(*m) = x;
  } else if (const auto* b = std::get_if<bool SetupValues::*>(&k.member)) {
    v.*(*b) = ini.read_bool(k.section, k.key, std::get<bool>(k.def));
  } else if (const auto* t = std::get_if<std::string SetupValues::*>(&k.member)) {
    std::string def(std::get<std::string_view>(k.def));
    // Only the default gets the folder in front, not a value read from the file: with app_path
    // "/opt/cb/", CmdLstFn defaults to "/opt/cb/X-AirCmdList.csv".
    if (k.rule == SettingRule::in_app_folder) def = std::string(app_path) + def;
    v.*(*t) = ini.read_string(k.section, k.key, def);
  }
}

} // namespace

SetupValues::SetupValues(std::string_view app_path) {
  // An empty key store gives every default.
  for (const SettingKey& k : SETTING_KEYS) read_key(SettingsReader{}, k, app_path, *this);
}

// An index outside 0 to 6 returns false before the member table is indexed.
bool SetupValues::tab_visible(int k) const {
  return k >= 0 && k < OPTIONAL_TABS && this->*TAB_MEMBERS[static_cast<size_t>(k)];
}

void SetupValues::set_tab_visible(int k, bool visible) {
  if (k >= 0 && k < OPTIONAL_TABS) this->*TAB_MEMBERS[static_cast<size_t>(k)] = visible;
}

SetupValues read_setup_values(const SettingsReader& ini, std::string_view app_path) {
  SetupValues v(app_path);
  for (const SettingKey& k : SETTING_KEYS) read_key(ini, k, app_path, v);
  return v;
}

std::string setting_text(const SetupValues& v, const SettingKey& k) {
  if (const auto* m = std::get_if<int32_t SetupValues::*>(&k.member)) return int_to_str(v.*(*m));
  // Booleans go out as "1" and "0", the form read_bool parses back.
  if (const auto* b = std::get_if<bool SetupValues::*>(&k.member)) return v.*(*b) ? "1" : "0";
  // The remaining alternative is the string member.
  return v.*std::get<std::string SetupValues::*>(k.member);
}

void write_setup_values(const SetupValues& v, SettingsReader& out) {
  for (const SettingKey& k : SETTING_KEYS) out.set(k.section, k.key, setting_text(v, k));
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
  // A setting of only blanks counts as empty; any other is kept as given, untrimmed, with a
  // trailing slash added.
  if (!trim_str(setting).empty()) return with_trailing_slash(setting);
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // Without a writable data location the home folder is used; the folder is made so a first save
  // into it finds it there.
  const QString folder = QDir(data.isEmpty() ? QDir::homePath() : data).filePath("Tidbits");
  QDir().mkpath(folder);
  return with_trailing_slash(ustr(folder));
}

SettingsPlace standard_settings_place() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  SettingsPlace place;
  // As with the tidbit folder, an empty configuration location falls back to the home folder.
  place.path = ustr(QDir(config.isEmpty() ? QDir::homePath() : config).filePath(qstr(SETTINGS_FILE_NAME)));
  place.fallback = ustr(QDir(QCoreApplication::applicationDirPath()).filePath(qstr(SETTINGS_FILE_NAME)));
  return place;
}

namespace {

// Anything at the path, a folder included, counts: it is not replaced by the fallback.
bool path_exists(const std::string& path) { return !path.empty() && QFileInfo::exists(qstr(path)); }

} // namespace

bool read_settings_ini(const SettingsPlace& place, IniFile& ini) {
  // Cleared first, so a caller's earlier keys never survive when neither file exists.
  ini = IniFile{};
  // Once the primary path exists its read result decides; an unreadable file there gives false and
  // the fallback is not tried.
  if (path_exists(place.path)) return read_ini_file(place.path, ini);
  // A copy beside the executable that cannot be read is as good as none: it is never
  // written, so nothing of it is lost.
  if (path_exists(place.fallback)) read_ini_file(place.fallback, ini);
  return true;
}

SettingsReader read_settings_file(const SettingsPlace& place) {
  IniFile ini;
  // An unreadable primary file gives an empty reader, so every key takes its default.
  if (!read_settings_ini(place, ini)) return SettingsReader{};
  return SettingsReader(std::move(ini));
}

bool write_settings_keys(const SettingsPlace& place, const std::vector<SettingText>& keys, std::string& error) {
  IniFile ini;
  // The file's own lines are kept: one that cannot be read is not overwritten.
  if (!read_settings_ini(place, ini)) {
    error = "the settings file cannot be read";
    return false;
  }
  for (const SettingText& k : keys) ini.set(k.section, k.key, k.value);
  // The parent folder is made first, since the configuration folder may not exist before the first
  // save.
  if (!place.path.empty()) QDir().mkpath(QFileInfo(qstr(place.path)).absolutePath());
  return write_ini_file(place.path, ini, &error);
}

void save_settings_keys(const SettingsPlace& place, const std::vector<SettingText>& keys) {
  std::string error;
  if (!write_settings_keys(place, keys, error)) throw std::runtime_error("Could not save " + place.path + ": " + error);
  show_message(qstr("Defaults have been saved in " + place.path));
}

} // namespace cuebench
