// The Setup page with its pages General, Location, View, Colors and Custom. It owns
// its controls and their handlers; what a setting changes elsewhere in the window is
// announced by a signal that the main window wires to the page concerned.
#pragma once

#include <QString>

#include <array>
#include <string>

#include "ui/colors.h"
#include "ui/pages/page.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace cuebench {

class CustomSetupPage;
class RadioGroup;
struct SetupValues;

// The colour swatches of the Colors page, each beside its button.
enum class Swatch { header, edit, non_edit, alternate, font };
inline constexpr int SWATCHES = 5;

class SetupPage : public Page {
  Q_OBJECT

public:
  explicit SetupPage(QWidget* parent = nullptr);

  // General
  // "Save Setup": the window writes the settings file.
  void SaveDefBtnClick();
  void OscDelaySpinEditChange();
  void UpdSnDelaySpinEditChange();
  void UpdTidDelaySpinEditChange();
  void FadeDelaySpinEditChange();
  // "Send to OSC server": offline mode while cleared.
  void SendToOscCheckBoxChange();
  // "Setup Tabs": the side the tabs of this page sit on.
  void SetupTabsRadioGroupClick();
  // "Show Char": the password edit shows what was typed, or "*".
  void ShowCharCheckBoxChange();
  void RealValuesCheckBoxChange();
  void NewFadeCheckBoxChange();
  // Location
  // "Tidbit Directory", when editing is done.
  void TidbitDirectoryEditEditingDone();
  // The three file edits: a file typed (when editing is done) or chosen with the
  // edit's button that exists is loaded at once.
  void DefCabFnEditEditingDone();
  void DefCabFnEditButtonClick();
  void CmdLstFnEditEditingDone();
  void CmdLstFnEditButtonClick();
  void CustBtnLstFnEditEditingDone();
  void CustBtnLstFnEditButtonClick();
  // Colors: each opens the colour dialog preset to its swatch.
  void HeaderColorBtnClick();
  void DefBkgndColorBtnClick();
  void DefBkgndColorBtn1Click();
  void DefBkgndColorBtn2Click();
  void DefFontColorBtnClick();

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
  // "OSC Command List": the command list's file.
  std::string cmd_list_file() const;
  void set_cmd_list_file(const std::string& path);
  // "Save Screen": Save Setup also writes the window's place and size.
  bool save_screen() const;
  // The "Custom" page: the custom buttons' layout and commands.
  CustomSetupPage* custom_setup() const { return CustomSetup; }

  // The colour a swatch shows, and a new one for it.
  ColorValue swatch_color(Swatch swatch) const;
  void show_swatch(Swatch swatch, ColorValue color);

  // The Setup password: the stored form read from the settings until the user edits
  // the password edit, then the edit's text ("Default Password").
  void set_stored_password(const std::string& stored);
  bool has_setup_password() const;
  bool setup_password_accepts(const std::string& typed) const;
  // What Save Setup writes for it: always the hash form (empty: no password).
  std::string password_to_store() const;
  // Save Setup wrote stored: it is the password from now on.
  void password_stored(const std::string& stored);

  // Values read from the settings file, each group in its place of the read order.
  // A control that changes runs its handler, as a user change would.
  void apply_popup_minimize(const SetupValues& v);
  void apply_tab_settings(const SetupValues& v);
  void apply_value_switches(const SetupValues& v); // "Return Real Values", "New Fade"
  void apply_app_title(const SetupValues& v);
  void apply_delays(const SetupValues& v);
  void apply_receive_format(const SetupValues& v);
  void apply_min_tb(const SetupValues& v);
  void apply_popup_font_size(const SetupValues& v);
  // The directories, the default cabinet and the custom buttons' layout file, which
  // is loaded when it exists.
  void apply_locations(const SetupValues& v);
  void apply_memo_font_size(const SetupValues& v);
  void apply_show_hints(const SetupValues& v);
  void apply_send_to_osc(const SetupValues& v);
  void apply_disp_popup(const SetupValues& v);
  // Every value that this page's controls hold (the Custom page's included), as Save
  // Setup writes them; the password in its hash form.
  void store_values(SetupValues& v) const;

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
  // "Save Setup" was pressed.
  void save_requested();
  // The "Receive Format" selection changed (0 Tidbit, 1 Tilde, 2 Hex).
  void receive_format_changed(int index);
  // A file named on the Location page that exists, to load at once.
  void default_cabinet_chosen(const std::string& path);
  void command_list_chosen();
  // The colour dialog of a swatch's button closed with color.
  void color_chosen(Swatch swatch, ColorValue color);

private:
  QTabWidget* SetupPageControl;
  // General
  QPushButton* AboutBtn;
  QPushButton* SaveDefBtn;
  QSpinBox* OscDelaySpinEdit;
  QSpinBox* UpdSnDelaySpinEdit;
  QSpinBox* UpdTidDelaySpinEdit;
  QSpinBox* FadeDelaySpinEdit;
  QCheckBox* SendToOscCheckBox;
  RadioGroup* SetupTabsRadioGroup;
  QCheckBox* ShowSetupCheckBox;
  QLineEdit* PwdEdit;
  QCheckBox* ShowCharCheckBox;
  QCheckBox* ShowHeaderCheckBox;
  QCheckBox* PuMinCheckBox;
  QCheckBox* RealValuesCheckBox;
  QCheckBox* NewFadeCheckBox;
  // Location
  QLineEdit* SceneDirectoryEdit;
  QLineEdit* TidbitDirectoryEdit;
  QLineEdit* DefCabFnEdit;
  QLineEdit* CmdLstFnEdit;
  QLineEdit* CustBtnLstFnEdit;
  QLineEdit* TemplateDirectoryEdit; // hidden; only its label shows
  QCheckBox* SaveScreenCheckBox;
  // View
  QLineEdit* AppTitleEdit;
  QSpinBox* MinTbSpinEdit;
  QSpinBox* MemoFontSizeSpinEdit;
  QSpinBox* PopupFontSizeSpinEdit;
  QCheckBox* ShowHintCheckBox;
  QCheckBox* DispPopupCheckBox;
  RadioGroup* RecFmtRadioGroup;
  QListWidget* TabsCheckListBox; // the seven optional tabs
  // Colors
  QPushButton* HeaderColorBtn;
  QPushButton* DefBkgndColorBtn;
  QPushButton* DefBkgndColorBtn1;
  QPushButton* DefBkgndColorBtn2;
  QPushButton* DefFontColorBtn;
  std::array<QFrame*, SWATCHES> swatches_{};
  // Custom
  CustomSetupPage* CustomSetup;

  // The Setup password as the settings hold it, and whether the user has typed a new
  // one since the start.
  std::string stored_password_;
  bool password_edited_ = false;

  // The five pages of the Setup page control.
  QWidget* build_general();
  QWidget* build_location();
  QWidget* build_view();
  QWidget* build_colors();
  CustomSetupPage* build_custom();
  void connect_handlers();
  void set_tab_ticked(int entry, bool ticked);
  // The colour dialog for swatch; the colour it closed with.
  void choose_color(Swatch swatch);
  // The open dialog of a file edit, starting in directory (empty: where its file is);
  // the chosen file becomes its text. True when a file was chosen that exists.
  bool choose_file(QLineEdit* edit, const QStringList& filters, const QString& directory = {});
  // A file edit's text when the user changed it and it names an existing file.
  bool edited_file(QLineEdit* edit) const;
  void load_layout(const std::string& path);
};

} // namespace cuebench
