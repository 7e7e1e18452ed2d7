// The Setup page with its pages General, Location, View, Colors and Custom. It owns
// its controls and their handlers; what a setting changes elsewhere in the window is
// announced by a signal that the main window wires to the page concerned.
#pragma once

#include <QString>

#include <string>

#include "ui/pages/page.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace cuebench {

class CustomSetupPage;
class RadioGroup;
struct SetupValues;

class SetupPage : public Page {
  Q_OBJECT

public:
  explicit SetupPage(QWidget* parent = nullptr);

  // "Send to OSC server": offline mode while cleared.
  void SendToOscCheckBoxChange();
  // "Tidbit Directory", when editing is done.
  void TidbitDirectoryEditEditingDone();

  // The tab check list, entry by entry in the tab bar's order, and "Show Setup Tab".
  bool tab_ticked(int entry) const;
  bool show_setup_tab() const;
  // "Scene Directory": where the automix scene files start.
  QString scene_directory() const;
  // The "Receive Format" index: 0 Tidbit, 1 Tilde, 2 Hex.
  int receive_format() const;
  QString app_title() const;
  // What the tidbit send and its pop-up read.
  bool display_sent_messages() const; // "Display Tidbit Sent Messages"
  bool minimize_for_popup() const;    // "Minimize when Popup is used"
  int popup_font_size() const;        // "Popup Font Size"
  std::string template_directory() const;
  void set_template_directory(const std::string& dir);
  // "OSC Command List": the command list's file.
  std::string cmd_list_file() const;
  void set_cmd_list_file(const std::string& path);
  // The "Custom" page: the custom buttons' layout and commands.
  CustomSetupPage* custom_setup() const { return CustomSetup; }

  // Values read from the settings file, each group in its place of the read order.
  // A control that changes runs its handler, as a user change would.
  void apply_tab_settings(const SetupValues& v);
  void apply_app_title(const SetupValues& v);
  void apply_receive_format(const SetupValues& v);
  void apply_min_tb(const SetupValues& v);
  void apply_locations(const SetupValues& v);
  void apply_memo_font_size(const SetupValues& v);
  void apply_show_hints(const SetupValues& v);
  void apply_send_to_osc(const SetupValues& v);

signals:
  void header_shown(bool visible);
  // A tick of the tab check list changed.
  void tabs_changed();
  void app_title_changed(const QString& title);
  void min_tb_changed(int n);
  void memo_font_size_changed(int size);
  void show_hints_changed(bool show);
  // Offline mode ended a live link: the window logs it and shows the link down.
  void link_dropped();
  // "About" was pressed.
  void about_clicked();
  // The "Receive Format" selection changed (0 Tidbit, 1 Tilde, 2 Hex).
  void receive_format_changed(int index);

private:
  QTabWidget* SetupPageControl;
  // General
  QCheckBox* SendToOscCheckBox;
  QCheckBox* ShowSetupCheckBox;
  QCheckBox* ShowHeaderCheckBox;
  QCheckBox* PuMinCheckBox;
  QPushButton* AboutBtn;
  // Location
  QLineEdit* SceneDirectoryEdit;
  QLineEdit* TidbitDirectoryEdit;
  QLineEdit* DefCabFnEdit;
  QLineEdit* TemplateDirectoryEdit; // hidden; only its label shows
  QLineEdit* CmdLstFnEdit;
  // View
  QLineEdit* AppTitleEdit;
  QSpinBox* MinTbSpinEdit;
  QSpinBox* MemoFontSizeSpinEdit;
  QSpinBox* PopupFontSizeSpinEdit;
  QCheckBox* ShowHintCheckBox;
  QCheckBox* DispPopupCheckBox;
  RadioGroup* RecFmtRadioGroup;
  QListWidget* TabsCheckListBox; // the seven optional tabs
  // Custom
  CustomSetupPage* CustomSetup;

  // The five pages of the Setup page control.
  QWidget* build_general();
  QWidget* build_location();
  QWidget* build_view();
  QWidget* build_colors();
  CustomSetupPage* build_custom();
  void set_tab_ticked(int entry, bool ticked);
};

} // namespace cuebench
