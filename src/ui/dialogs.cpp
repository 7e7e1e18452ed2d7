/*
 * Implements the message-box and file-dialog seam with real modal Qt dialogs. A static RealDialogs
 * object is the default behind a global pointer; set_dialogs puts another implementation in its
 * place, nullptr puts the real one back, and dialogs() always goes through whatever is installed.
 * The free helpers show their messages over the main window through that pointer. The exception
 * reporters swallow any further exception, so the noexcept guarded wrapper never lets one out.
 */
#include "ui/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

#include "ui/qt_strings.h"

namespace cuebench {

namespace {

// The top-level widget named "Form1" comes first; when there is none, the active window is used,
// and that may be null, so the box then has no parent.
QWidget* main_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("Form1")) return w;
  return QApplication::activeWindow();
}

class RealDialogs final : public Dialogs {
public:
  void show_message(QWidget* parent, const QString& text) override {
    // The box is titled with the parent window's title, or with the application name when there is
    // no parent.
    QMessageBox box(QMessageBox::NoIcon, parent ? parent->window()->windowTitle() : QApplication::applicationName(),
                    text, QMessageBox::Ok, parent);
    box.exec();
  }

  QStringList open_file_names(QWidget* parent, const FileDialogRequest& r) override {
    QFileDialog dialog(parent);
    prepare(dialog, r);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Unless multiple is set, only one existing file can be picked; a cancelled dialog gives an
    // empty list.
    dialog.setFileMode(r.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList{};
  }

  QString save_file_name(QWidget* parent, const FileDialogRequest& r) override {
    QFileDialog dialog(parent);
    prepare(dialog, r);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A cancelled dialog or an empty selection gives an empty string, which stands for cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
  }

  QString input_box(QWidget* parent, const QString& caption, const QString& prompt,
                    const QString& default_text) override {
    QInputDialog box(parent);
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(default_text);
    // Cancelling gives back default_text unchanged, so a caller cannot tell a cancel from an
    // accepted default.
    return box.exec() == QDialog::Accepted ? box.textValue() : default_text;
  }

  QString password_box(QWidget* parent, const QString& caption, const QString& prompt) override {
    QInputDialog box(parent);
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextEchoMode(QLineEdit::Password);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
  }

  QColor choose_color(QWidget* parent, const QColor& preset) override {
    QColorDialog dialog(preset, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : preset;
  }

  SaveChoice save_changes_box(QWidget* parent, const QString& caption, const QString& text) override {
    QMessageBox box(QMessageBox::Question, caption, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
      case QMessageBox::Save: return SaveChoice::save;
      case QMessageBox::Discard: return SaveChoice::discard;
      // Anything else counts as cancel, including Escape (mapped to Cancel) and closing the box.
      default: return SaveChoice::cancel;
    }
  }

private:
  // Both file dialogs share this setup. An empty optional field leaves the dialog's own default in
  // place. A leading dot is stripped from the suffix, so ".cot" and "cot" both give "cot".
  static void prepare(QFileDialog& dialog, const FileDialogRequest& r) {
    dialog.setNameFilters(r.filters);
    if (!r.selected_filter.isEmpty()) dialog.selectNameFilter(r.selected_filter);
    if (!r.directory.isEmpty()) dialog.setDirectory(r.directory);
    if (!r.file_name.isEmpty()) dialog.selectFile(r.file_name);
    QString suffix = r.default_suffix;
    if (suffix.startsWith('.')) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
  }
};

RealDialogs g_real;
// Points at the real dialogs until set_dialogs points it elsewhere.
Dialogs* g_dialogs = &g_real;

} // namespace

QStringList open_dialog_filters() {
  return {QStringLiteral("Tidbits (*.tid)"), QStringLiteral("Cabinets (*.cot)"),
          QStringLiteral("Exported Cabinets (*.zip)"), QStringLiteral("Custom Button Layout (*.cbl)"),
          QStringLiteral("All Files (*)")};
}

QStringList save_dialog_filters() {
  return {QStringLiteral("Tidbits (*.tid)"), QStringLiteral("Cabinets (*.cot)"), QStringLiteral("Snippets (*.snp)"),
          QStringLiteral("Exported Cabinets (*.zip)"), QStringLiteral("Export Analysis (*.csv)"),
          QStringLiteral("Custom Button Layout (*.cbl)"), QStringLiteral("All Files (*)")};
}

void Dialogs::run_modal(QDialog& dialog) { dialog.exec(); }

Dialogs& dialogs() { return *g_dialogs; }
// d is not owned, so the installed object must stay alive for as long as it is installed.
void set_dialogs(Dialogs* d) { g_dialogs = d ? d : &g_real; }

void show_message(const QString& text) { dialogs().show_message(main_window(), text); }

void report_save_failure(const std::string& path, const std::string& reason) {
  // Path "a.cot" with reason "disk full" gives "Could not save a.cot: disk full"; an empty reason
  // gives just "Could not save a.cot".
  show_message(qstr("Could not save " + path + (reason.empty() ? "" : ": " + reason)));
}

void report_exception(const std::exception& e) {
  try {
    show_message(QString::fromUtf8(e.what()));
  } catch (...) {
    // Reporting must not throw out of a handler either.
  }
}

void report_unknown_exception() {
  try {
    show_message(QStringLiteral("An unexpected error occurred."));
  } catch (...) {
  }
}

} // namespace cuebench
