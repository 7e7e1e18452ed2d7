// Drives the main window headless: dialogs answer from queues, the tidbit folder is a
// temporary one, and the event loop can run until something happened.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/file_paths.h"
#include "link/text_files.h"
#include "ui/dialogs.h"
#include "ui/qt_strings.h"
#include "ui/settings.h"
#include "ui/unit1.h"
#include "ui/window_state.h"

namespace cuebench::test {

class FakeDialogs final : public Dialogs {
public:
  std::vector<std::string> messages;
  std::deque<QStringList> open_answers; // empty queue: cancelled
  std::deque<QString> save_answers;
  std::vector<FileDialogRequest> requests;

  void show_message(QWidget*, const QString& text) override { messages.push_back(ustr(text)); }
  QStringList open_file_names(QWidget*, const FileDialogRequest& r) override {
    requests.push_back(r);
    if (open_answers.empty()) return {};
    QStringList a = open_answers.front();
    open_answers.pop_front();
    return a;
  }
  QString save_file_name(QWidget*, const FileDialogRequest& r) override {
    requests.push_back(r);
    if (save_answers.empty()) return {};
    QString a = save_answers.front();
    save_answers.pop_front();
    return a;
  }

  struct InputRequest {
    std::string caption, prompt, default_text;
  };
  std::vector<InputRequest> inputs;
  std::deque<QString> input_answers; // empty queue: cancelled, the default stands
  QString input_box(QWidget*, const QString& caption, const QString& prompt, const QString& default_text) override {
    inputs.push_back({ustr(caption), ustr(prompt), ustr(default_text)});
    if (input_answers.empty()) return default_text;
    QString a = input_answers.front();
    input_answers.pop_front();
    return a;
  }

  struct PasswordRequest {
    std::string caption, prompt;
  };
  std::vector<PasswordRequest> passwords;
  std::deque<QString> password_answers; // empty queue: cancelled
  QString password_box(QWidget*, const QString& caption, const QString& prompt) override {
    passwords.push_back({ustr(caption), ustr(prompt)});
    if (password_answers.empty()) return {};
    QString a = password_answers.front();
    password_answers.pop_front();
    return a;
  }

  std::vector<QColor> color_presets;
  std::deque<QColor> color_answers; // empty queue: cancelled, the preset stands
  QColor choose_color(QWidget*, const QColor& preset) override {
    color_presets.push_back(preset);
    if (color_answers.empty()) return preset;
    QColor a = color_answers.front();
    color_answers.pop_front();
    return a;
  }

  struct SaveChangesRequest {
    std::string caption, text;
  };
  std::vector<SaveChangesRequest> save_questions;
  std::deque<SaveChoice> save_choices; // empty queue: the box was closed, cancel
  SaveChoice save_changes_box(QWidget*, const QString& caption, const QString& text) override {
    save_questions.push_back({ustr(caption), ustr(text)});
    if (save_choices.empty()) return SaveChoice::cancel;
    const SaveChoice a = save_choices.front();
    save_choices.pop_front();
    return a;
  }

  // A modal dialog is shown without a loop of its own: on_modal works it (keys,
  // clicks) and the dialog is then closed as by its close box, unless it closed itself.
  std::function<void(QDialog&)> on_modal;
  int modal_runs = 0;
  void run_modal(QDialog& dialog) override {
    ++modal_runs;
    dialog.show();
    if (on_modal) on_modal(dialog);
    if (dialog.isVisible()) dialog.close();
  }
};

// Runs the event loop (which blocks, so the idle hook runs) until pred holds or ms passed.
template <class P>
bool run_loop_until(P pred, int ms = 3000) {
  QElapsedTimer timer;
  timer.start();
  while (!pred() && timer.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return pred();
}

class WindowTest : public testing::Test {
protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    set_dialogs(&dialogs);
    ASSERT_TRUE(dir.isValid());
    settings.set("Details", "TidbitDir", ustr(dir.path()));
    // Save Setup and the pop-up's S key write here, never into the user's own file.
    place.path = path("config/cuebench.ini");
  }
  void TearDown() override {
    form_.reset();
    set_dialogs(nullptr);
  }

  // The window made from what the settings file at place holds, as at a real start.
  TForm1& form_from_file() {
    settings = read_settings_file(place);
    return form();
  }
  // Closes the window and starts a new one from the settings file, as a restart would.
  TForm1& restart_from_file() {
    form_.reset();
    return form_from_file();
  }
  TForm1& form() {
    if (!form_) form_ = std::make_unique<TForm1>(settings, place);
    return *form_;
  }
  template <class T>
  T* child(const char* name) {
    T* w = form().findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QTabWidget& tabs() { return *child<QTabWidget>("MainPageControl"); }
  // The window's general log.
  std::vector<std::string> log_lines() { return text_lines(ustr(child<QPlainTextEdit>("TestMemo")->toPlainText())); }
  // A path inside the temporary folder.
  std::string path(const std::string& name) const { return with_trailing_slash(ustr(dir.path())) + name; }
  void write(const std::string& name, const std::string& text) { ASSERT_TRUE(write_whole_file(path(name), text)); }
  std::string read(const std::string& p) const {
    std::string out;
    EXPECT_TRUE(read_whole_file(p, out)) << p;
    return out;
  }

  FakeDialogs dialogs;
  QTemporaryDir dir;
  SettingsReader settings;
  SettingsPlace place;

private:
  std::unique_ptr<TForm1> form_;
};

} // namespace cuebench::test
