// The Tidbits page, its send: the lines only the window resolves, the send itself
// and the pop-up.
#include "ui/pages/tidbits_page.h"

#include <QCheckBox>

#include <algorithm>

#include "language/tidbit_files.h"
#include "link/appvars.h"
#include "link/osctxrx.h"
#include "link/text_files.h"
#include "ui/pages/send_resolution.h"
#include "ui/pages/setup_page.h"
#include "ui/popup_form.h"
#include "ui/qt_strings.h"
#include "ui/window_state.h"

namespace cuebench {

void TidbitsPage::attach_send_controls(QCheckBox* push_button, QCheckBox* advance, const SetupPage* setup) {
  push_button_box_ = push_button;
  advance_box_ = advance;
  setup_ = setup;
}

void TidbitsPage::toggle_advance() {
  if (!advance_box_) {
    ADVTIDBIT = !ADVTIDBIT;
    return;
  }
  advance_box_->setChecked(!advance_box_->isChecked());
  ADVTIDBIT = advance_box_->isChecked();
}

void TidbitsPage::ToXairToolButtonClick() {
  ADVTIDBIT = advance_box_ && advance_box_->isChecked();
  if (push_button_box_ && push_button_box_->isChecked()) {
    open_popup();
    return;
  }
  SENDTIDBITTOXAIR();
  if (ADVTIDBIT) select_next_row();
}

void TidbitsPage::open_popup() {
  const bool minimize = setup_ && setup_->minimize_for_popup();
  // Without a parent, so it stays on screen while the main window is minimised.
  PUFORM popup(*this, setup_ ? setup_->popup_font_size() : 10, minimize ? window() : nullptr);
  if (minimize) window()->showMinimized();
  dialogs().run_modal(popup);
}

void TidbitsPage::SENDTIDBITTOXAIR() {
  if (!UDPCONNECTED) {
    show_message(qstr(NOTCONNECTEDSTR));
    return;
  }
  std::string f = filename(selected_row());
  const std::string template_dir = setup_ ? setup_->template_directory() : APPPATH;
  const auto exists = [](const std::string& path) { return file_exists(path); };
  // Line 1 is the header and never resolved. A go line may load another tidbit: the
  // resolution goes on over the lines the editor then holds.
  for (int n = 1; n < static_cast<int>(editor_lines().size()); ++n) {
    const std::string line = editor_lines()[static_cast<size_t>(n)];
    const ResolvedLine r = resolve_send_line(line, file_names(), template_dir, exists);
    if (r.move != ListMove::none) {
      const int s = selected_row();
      int target = s;
      if (r.move == ListMove::previous) target = std::max(s - 1, 1);
      else if (r.move == ListMove::next) target = std::min(s + 1, row_count());
      else if (r.move == ListMove::first) target = 1;
      if (target != s) select_row(target);
      f = filename(selected_row());
    }
    if (r.line != line) set_editor_line(n, r.line);
  }
  // The resolved lines stay in the file, which gets only the text that came from it.
  if (modified_ && !f.empty() && f == editor_path_ && !write_editor(f)) return;
  bool ok = false;
  try {
    ok = SENDTIDBITFILE(f);
  } catch (...) {
    emit messages_to_log();
    throw;
  }
  emit messages_to_log();
  if (ok && (!setup_ || setup_->display_sent_messages())) show_message(tr("Tidbit was sent"));
}

} // namespace cuebench
