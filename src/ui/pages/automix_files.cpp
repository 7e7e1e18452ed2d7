// The automix files of the summary page: a title header, the four switches and the
// changed (or all) channel values, as "address value" pairs of a scene or as OSC text
// lines of a tidbit.
#include <QLineEdit>

#include "link/commonutils.h"
#include "link/number_format.h"
#include "link/number_parse.h"
#include "link/text_files.h"
#include "ui/check_group.h"
#include "ui/dialogs.h"
#include "ui/pages/amix_summary_page.h"
#include "ui/pages/setup_page.h"
#include "ui/qt_strings.h"
#include "ui/window_state.h"

namespace cuebench {

namespace {

// The file dialog of one file kind: scenes start in the Scene Directory, tidbits in
// the Tidbit Directory.
FileDialogRequest automix_dialog(int kind, const SetupPage* setup, const QStringList& filters) {
  FileDialogRequest r;
  r.filters = filters;
  const bool scene = kind == SOURCE_SCENE;
  r.selected_filter = scene ? QStringLiteral("All Files (*)") : QStringLiteral("Tidbits (*.tid)");
  r.default_suffix = scene ? QStringLiteral("scn") : QStringLiteral("tid");
  r.directory = scene ? (setup ? setup->scene_directory() : QString()) : qstr(TIDBITDIR);
  return r;
}

} // namespace

void AmixSummaryPage::AUTOMIXTOFILE(int dest) {
  if (dest != SOURCE_SCENE && dest != SOURCE_TIDBIT) return;
  const bool scene = dest == SOURCE_SCENE;
  StringList lines;
  lines.push_back(HDRPREFIX + " \"" + ustr(AmixTitleEdit->text()) + "\"");
  for (const AutomixSwitch& s : AUTOMIX_SWITCHES) {
    const bool on = s.lock ? locked(s.item) : enabled(s.item);
    lines.push_back(std::string(s.address) + (scene ? (on ? " ON" : " OFF") : (on ? " ,i 1" : " ,i 0")));
  }
  const bool all = send_all();
  for (int n = 1; n <= AMIX_CHANNELS; ++n) {
    const TaInput& base = AMBASE[static_cast<size_t>(n - 1)];
    const TaInput& curr = AMCURR[static_cast<size_t>(n - 1)];
    // A group the console never uses has no word to be written with.
    if ((base.GROUP != curr.GROUP || all) && curr.GROUP >= 0 && curr.GROUP <= 2)
      lines.push_back(automix_address(n, "group") + (scene ? std::string(" ") + AUTOMIX_GROUPS[curr.GROUP]
                                                        : " ,i " + int_to_str(curr.GROUP)));
  }
  for (int n = 1; n <= AMIX_CHANNELS; ++n) {
    const TaInput& base = AMBASE[static_cast<size_t>(n - 1)];
    const TaInput& curr = AMCURR[static_cast<size_t>(n - 1)];
    if (base.WEIGHT != curr.WEIGHT || all)
      lines.push_back(automix_address(n, "weight") + (scene ? " " : " ,f ") + plain_decimal1_text(curr.WEIGHT));
  }
  lines.emplace_back();

  const std::string path = ustr(dialogs().save_file_name(window(), automix_dialog(dest, setup_, save_dialog_filters())));
  if (path.empty()) return;
  if (!write_lines(path, lines)) show_message(qstr("Could not save " + path));
}

int32_t AmixSummaryPage::FINDCMDLINE(const std::string& prefix) const {
  for (size_t k = 0; k < TMPSL.size(); ++k)
    if (TMPSL[k].starts_with(prefix)) return static_cast<int32_t>(k);
  return -1;
}

void AmixSummaryPage::AUTOMIXFROMFILE(int source) {
  if (source != SOURCE_SCENE && source != SOURCE_TIDBIT) return;
  TMPSL.clear();
  const int32_t word = source == SOURCE_SCENE ? 2 : 3;
  const QStringList chosen = dialogs().open_file_names(window(), automix_dialog(source, setup_, open_dialog_filters()));
  if (chosen.isEmpty()) return;
  const std::string path = ustr(chosen.constFirst());
  if (!read_lines(path, TMPSL)) {
    TMPSL.clear();
    show_message(qstr("Could not read " + path));
    return;
  }
  // The value word of the first line that begins with address; false when no line does.
  const auto value_of = [&](const std::string& address, std::string& value) {
    const int32_t k = FINDCMDLINE(address);
    if (k < 0) return false;
    value = GETWORD(word, TMPSL[static_cast<size_t>(k)]);
    return true;
  };

  std::string v;
  for (const AutomixSwitch& s : AUTOMIX_SWITCHES) {
    if (!value_of(s.address, v)) continue;
    const bool on = v == "ON" || v == "1";
    if (s.lock) set_locked(s.item, on);
    else set_enabled(s.item, on);
  }
  for (int n = 1; n <= AMIX_CHANNELS; ++n) {
    if (!value_of(automix_address(n, "group"), v)) continue;
    int32_t group = -1;
    if (v == "Y" || v == "2") group = 2;
    else if (v == "X" || v == "1") group = 1;
    else if (v == "OFF" || v == "0") group = 0;
    if (group >= 0) AMBASE[static_cast<size_t>(n - 1)].GROUP = AMCURR[static_cast<size_t>(n - 1)].GROUP = group;
  }
  for (int n = 1; n <= AMIX_CHANNELS; ++n) {
    float weight = 0.0f;
    if (value_of(automix_address(n, "weight"), v) && try_str_to_float(v, weight))
      AMBASE[static_cast<size_t>(n - 1)].WEIGHT = AMCURR[static_cast<size_t>(n - 1)].WEIGHT = weight;
  }
  SETUPAUTOMIX1();
  emit automix_changed();
}

} // namespace cuebench
