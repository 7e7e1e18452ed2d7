// The seam for message boxes and file dialogs: the window asks through dialogs(), so
// tests install their own answers and never block on a modal box. Also the guard that
// reports an error escaping a handler the way the application's default handler does.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <exception>
#include <string>
#include <utility>

class QDialog;
class QWidget;

namespace cuebench {

// The answers of a box that asks whether unsaved changes are kept.
enum class SaveChoice { save, discard, cancel };

struct FileDialogRequest {
  QStringList filters;     // "Cabinets (*.cot)", ...
  QString selected_filter; // one of filters
  QString directory;
  QString file_name;       // proposed name
  QString default_suffix;  // without the dot
  bool multiple = false;   // open: several files may be chosen
};

class Dialogs {
public:
  virtual ~Dialogs() = default;
  virtual void show_message(QWidget* parent, const QString& text) = 0;
  // The chosen files; empty when cancelled.
  virtual QStringList open_file_names(QWidget* parent, const FileDialogRequest& request) = 0;
  // The chosen file; empty when cancelled. Asks before overwriting.
  virtual QString save_file_name(QWidget* parent, const FileDialogRequest& request) = 0;
  // A line of text asked for in a box titled caption; a cancelled box gives the default.
  virtual QString input_box(QWidget* parent, const QString& caption, const QString& prompt,
                            const QString& default_text) = 0;
  // A password asked for in a box titled caption, its characters masked; empty when
  // cancelled.
  virtual QString password_box(QWidget* parent, const QString& caption, const QString& prompt) = 0;
  // The colour dialog preset to preset: the colour it holds when it closes, which is
  // the preset when it was cancelled.
  virtual QColor choose_color(QWidget* parent, const QColor& preset) = 0;
  // Asks in a box titled caption whether to save, discard or keep changes; a box
  // closed without an answer gives cancel.
  virtual SaveChoice save_changes_box(QWidget* parent, const QString& caption, const QString& text) = 0;
  // Shows dialog modally and returns once it has closed.
  virtual void run_modal(QDialog& dialog);
};

// The filters of the window's open dialog and save dialog.
QStringList open_dialog_filters();
QStringList save_dialog_filters();

// The dialogs in use: the real ones unless a test installed others.
Dialogs& dialogs();
// Installs d (not owned); nullptr restores the real dialogs.
void set_dialogs(Dialogs* d);

// A message box with text over the program's main window.
void show_message(const QString& text);

// "Could not save " + path, with the reason when there is one.
void report_save_failure(const std::string& path, const std::string& reason);

// Reports an exception that escaped a handler: a message box with its text.
void report_exception(const std::exception& e);
void report_unknown_exception();

// Runs f; an exception ends the handler and is reported, never reaching the event loop.
template <class F>
void guarded(F&& f) noexcept {
  try {
    std::forward<F>(f)();
  } catch (const std::exception& e) {
    report_exception(e);
  } catch (...) {
    report_unknown_exception();
  }
}

} // namespace cuebench
