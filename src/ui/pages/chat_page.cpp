/*
 * Runs the Chat tab: pressing Enter runs the line under the cursor in the upper memo, and replies
 * appear in the lower, read-only memo. run_line takes the line's first word and the words of its
 * stripped command, and handles quit first. console_word answers get, set and toggle of the
 * version, mixer and family from the tables. Search, connect, tidbit launch and clear are handled
 * in place; any other line is sent as OSC or run as a tidbit command. Afterwards the engine's
 * messages are moved into the lower memo, and CHATMODE is set so that the next reply is echoed
 * there.
 */
#include "ui/pages/chat_page.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "files/file_paths.h"
#include "language/interpreter.h"
#include "language/settings_commands.h"
#include "language/triggers.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_range_sender.h"
#include "link/osctxrx.h"
#include "ui/dialogs.h"
#include "ui/message_log.h"
#include "ui/qt_strings.h"
#include "ui/window_state.h"

namespace cuebench {

namespace {

// The models "set mixer" takes in the chat, with the model and family they give.
struct ChatModel {
  std::string_view name; // upper case, as typed
  std::string_view mixer;
  std::string_view family;
};

// The typed word is upper-cased before it is compared with name, and mixer is the spelling that is
// stored: "wing" matches "WING" and sets MIXERSTR to "Wing".
constexpr ChatModel CHAT_MODELS[] = {
    {"XR18", "XR18", "X-Air"}, {"XR16", "XR16", "X-Air"}, {"XR12", "XR12", "X-Air"}, {"X32", "X32", "X32"},
    {"X18", "X18", "X-Air"},   {"M32", "M32", "X32"},     {"WING", "Wing", "Wing"},
};

// The names "set family" takes in the chat.
struct ChatFamily {
  std::string_view name; // upper case, as typed
  std::string_view family;
};

// Several spellings lead to one family; for example, "m-air" and "xair" both give "X-Air".
constexpr ChatFamily CHAT_FAMILIES[] = {
    {"XAIR", "X-Air"}, {"X-AIR", "X-Air"}, {"MAIR", "X-Air"}, {"M-AIR", "X-Air"},
    {"X32", "X32"},    {"M32", "X32"},     {"WING", "Wing"},
};

// "toggle family": each family, the next one and the model that comes with it.
struct FamilyStep {
  std::string_view from;
  std::string_view to;
  std::string_view model;
};

// Toggling runs X-Air, then X32, then Wing, and back to X-Air, and each step also sets that
// family's model.
constexpr FamilyStep FAMILY_CYCLE[] = {
    {"X-Air", "X32", "X32"},
    {"X32", "Wing", "Wing"},
    {"Wing", "X-Air", "XR18"},
};

// Matches name exactly, so callers upper-case the typed word first; the result is the table's end
// when no row matches.
template <class Table>
auto find_name(const Table& table, const std::string& name) {
  return std::find_if(std::begin(table), std::end(table), [&](const auto& row) { return row.name == name; });
}

// "launch tid NAME": the tidbit file NAME.tid, in the tidbit folder unless the name
// has a folder of its own.
std::string launch_path(const std::string& word) {
  std::string name = UNQUOTESTR(word);
  // The suffix test is lower-cased, so "b.TID" keeps its name, while "intro" becomes "intro.tid".
  if (!lower_str(name).ends_with(".tid")) name += ".tid";
  // A name with either kind of slash is returned as it is, for example "a/b.TID".
  if (name.find_first_of("/\\") != std::string::npos) return name;
  return (TIDBITDIR.empty() ? APPPATH : with_trailing_slash(TIDBITDIR)) + name;
}

} // namespace

ChatPage::ChatPage(QWidget* parent) : Page(parent) {
  setObjectName("ChatTabSheet");
  auto* layout = new QVBoxLayout(this);
  auto* split = new QSplitter(Qt::Vertical, this);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  OutMemo = new QPlainTextEdit(split);
  OutMemo->setObjectName("OutMemo");
  OutMemo->setFont(fixed);
  OutMemo->setPlaceholderText(tr("Type a command or an OSC line and press Enter"));
  // The filter sees the Enter key before the memo inserts its new line.
  OutMemo->installEventFilter(this);
  InMemo = new QPlainTextEdit(split);
  InMemo->setObjectName("InMemo");
  InMemo->setReadOnly(true);
  InMemo->setFont(fixed);
  keep_newest_lines(*InMemo);
  split->addWidget(OutMemo);
  split->addWidget(InMemo);
  split->setStretchFactor(0, 1);
  // The reply memo gets twice the height of the input memo.
  split->setStretchFactor(1, 2);
  layout->addWidget(split);
}

void ChatPage::activated() { OutMemo->setFocus(Qt::OtherFocusReason); }

void ChatPage::add_chat_line(const std::string& line) { InMemo->appendPlainText(qstr(line)); }

bool ChatPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == OutMemo && event->type() == QEvent::KeyPress)
    OutMemoKeyPress(static_cast<QKeyEvent*>(event)->key());
  return Page::eventFilter(watched, event); // the memo still gets its key
}

void ChatPage::OutMemoKeyPress(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  // Only the block under the cursor is taken, so pressing Enter inside an earlier line runs that
  // line again.
  const std::string line = ustr(OutMemo->textCursor().block().text());
  guarded([&] { run_line(line); });
}

// op is the upper-cased first letter of the first word, so "set mixer x32" gives 'S', "mixe" and
// "x32". The function returns true whenever w2k names version, mixer or family, even for an op it
// ignores, and run_line then does not send the line.
bool ChatPage::console_word(const std::string& w2k, char op, const std::string& w3) {
  if (w2k == "vers" || w2k == "ver") {
    if (op == 'G') add_chat_line("App version is " + APPVER);
    return true;
  }
  if (w2k == "mixe") {
    if (op == 'G') add_chat_line("Mixer is set as " + MIXERSTR);
    if (op != 'S') return true;
    const std::string n = upper_str(w3);
    if (n == upper_str(MIXERSTR)) {
      add_chat_line("Mixer is already set to " + MIXERSTR);
      return true;
    }
    // An unknown model changes nothing, yet the two lines below still report the current mixer and
    // family.
    if (const auto m = find_name(CHAT_MODELS, n); m != std::end(CHAT_MODELS)) {
      MIXERSTR = m->mixer;
      FAMSTR = m->family;
    }
    add_chat_line("Mixer has been set to " + MIXERSTR);
    add_chat_line("Family has been set to " + FAMSTR);
    return true;
  }
  if (w2k != "fami" && w2k != "plat") return false;
  if (op == 'G') {
    add_chat_line("Family is set to " + FAMSTR);
  } else if (op == 'S') {
    const auto f = find_name(CHAT_FAMILIES, upper_str(w3));
    if (f == std::end(CHAT_FAMILIES)) {
      // No family of that name: the family stays what it is.
      add_chat_line("Family can only be X-Air, XAir, X32 or Wing");
      add_chat_line("Family is set to " + FAMSTR);
    } else if (FAMSTR == f->family) {
      add_chat_line("Family is already set to " + FAMSTR);
    } else {
      FAMSTR = f->family;
      add_chat_line("Family is set to " + FAMSTR);
      // Choosing the Wing family leaves MIXERSTR as it was.
      if (FAMSTR == "X32") MIXERSTR = "X32";
      else if (FAMSTR == "X-Air") MIXERSTR = "XR18";
    }
  } else if (op == 'T') {
    // A family that is not in the cycle is left alone, and toggling prints no line.
    const auto step = std::find_if(std::begin(FAMILY_CYCLE), std::end(FAMILY_CYCLE),
                                   [](const FamilyStep& s) { return s.from == FAMSTR; });
    if (step != std::end(FAMILY_CYCLE)) {
      FAMSTR = step->to;
      MIXERSTR = step->model;
    }
  }
  return true;
}

void ChatPage::run_line(const std::string& typed) {
  std::string line = typed;
  const std::string word1 = GETWORD(1, line);
  const std::string w1k = TRIMSTR(word1, 4);
  // On an empty line op is '\0', and console_word then treats it as neither get, set nor toggle.
  const char op = word1.empty() ? '\0' : upper_str(word1.substr(0, 1))[0];
  const std::string s = STRIPCMDSTR(line);
  const std::string w2 = GETWORD(2, s), w3 = GETWORD(3, s);
  const std::string w2k = TRIMSTR(w2, 4);

  if (w1k == "quit" || w1k == "exit" || w1k == "clos") {
    // A refusal from may_quit ends the line without running anything else.
    if (may_quit && !may_quit()) return;
    if (window_state.quit_program) window_state.quit_program();
    return;
  }
  // Triggers are checked after console_word may have changed the mixer or the family. Lines that
  // console_word handled get no "Sent" echo.
  bool run = !console_word(w2k, op, w3);
  if (UDPCONNECTED) CHECKTRIGGERS();
  if (run) add_chat_line("Sent  " + line);

  bool searched = false;
  if (w1k == "sear") {
    // The search is logged and its messages are moved in, but searched keeps the line from also
    // being sent or run.
    CONNECTCMD("", w2, "S");
    searched = true;
  } else if (w1k == "conn") {
    // Without a host word, connect falls back to a search that uses the third word.
    if (!w2.empty()) CONNECTCMD(w2, w3, "C");
    else CONNECTCMD("", w3, "S");
    run = false;
  } else if (w1k == "laun" && TRIMSTR(w2, 3) == "tid") {
    // The tidbit command gets the full quoted path, while the "Sent" echo above still shows the
    // typed line.
    line = "Launch tidbit \"" + launch_path(w3) + "\"";
  } else if (w1k == "clea") {
    // Only "clear top" and "clear bott..." clear a memo; any other clear line is run as a command.
    if (TRIMSTR(w2, 3) == "top") {
      OutMemo->clear();
      run = false;
    } else if (TRIMSTR(w2, 4) == "bott") {
      InMemo->clear();
      run = false;
    }
  }

  // Without a connection only the notice and any pending messages are shown, and CHATMODE stays as
  // it was.
  if (run && !UDPCONNECTED) {
    add_chat_line(std::string(NOTCONNECTEDSTR));
    move_messages_into(*InMemo);
  } else if (run) {
    if (!searched) {
      OSCCLEARVALUES();
      // A line that starts with '/' is an OSC message; any other line is treated as a tidbit
      // command.
      if (line.starts_with('/')) {
        OSCSENDRANGEMSG(line);
      } else if (w1k == "expo") {
        // The completion line is added only after run_tidbit_command returns.
        add_chat_line("Patience, exporting will take a few minutes.");
        run_tidbit_command(line);
        add_chat_line("Export completed.");
      } else {
        run_tidbit_command(line);
      }
    }
    move_messages_into(*InMemo);
    // The next reply is echoed here again.
    CHATMODE = true;
  }
}

} // namespace cuebench
