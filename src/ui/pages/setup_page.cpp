/*
 * Builds the Setup page's five sub-pages in the constructor, then wires each control to a handler,
 * most of them wrapped in guarded. A handler either writes a shared setting such as DTIME or
 * SENDOSC at once, or emits a signal for the main window to act on. The apply_ methods put values
 * read from the settings into the controls, and a control that changes runs its handler, so
 * loading also updates the shared settings. store_values reads every control back for Save Setup.
 * The password is the stored form until the user types in the password edit; from then on the
 * edit's text counts.
 */
#include "ui/pages/setup_page.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "link/appvars.h"
#include "link/osctxrx.h"
#include "link/text_files.h"
#include "link/udp_component.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/pages/custom_setup_page.h"
#include "ui/qt_strings.h"
#include "ui/radio_group.h"
#include "ui/settings.h"
#include "ui/setup_password.h"

namespace cuebench {

namespace {

// A file edit: a line edit with a button at its end that opens the file dialog.
QLineEdit* file_edit(QWidget* parent, const char* name) {
  // The button is a QAction named after the edit plus "Button"; on_button in connect_handlers
  // finds it by that name, so the two spellings must stay in step or the button does nothing.
  QLineEdit* edit = named_edit(parent, name);
  QAction* button = edit->addAction(parent->style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
  button->setObjectName(QString::fromLatin1(name) + QStringLiteral("Button"));
  button->setToolTip(QObject::tr("Choose a file"));
  return edit;
}

// A page of the Setup page control, scrolled when the window is smaller than it.
QScrollArea* scrolled(QWidget* page) {
  // Resizable, so the page grows with the area and scroll bars appear only when the window is
  // smaller than the page.
  auto* area = new QScrollArea;
  area->setWidget(page);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  return area;
}

// The side of the Setup page control's tabs, by the "Setup Tabs" index.
constexpr QTabWidget::TabPosition TAB_SIDES[] = {QTabWidget::West, QTabWidget::East, QTabWidget::North,
                                                 QTabWidget::South};

} // namespace

// The build_ calls fill the control pointers, so connect_handlers must run after all of them;
// connecting earlier would read members not yet set.
SetupPage::SetupPage(QWidget* parent) : Page(parent) {
  setObjectName("SetupTabSheet");
  auto* layout = new QVBoxLayout(this);
  SetupPageControl = new QTabWidget(this);
  SetupPageControl->setObjectName("SetupPageControl");
  // West is TAB_SIDES[0], the "Left" entry that build_general selects in the Setup Tabs group, so
  // the tabs and the radio group agree from the start.
  SetupPageControl->setTabPosition(QTabWidget::West);
  layout->addWidget(SetupPageControl);

  SetupPageControl->addTab(scrolled(build_general()), tr("General"));
  SetupPageControl->addTab(scrolled(build_location()), tr("Location"));
  SetupPageControl->addTab(scrolled(build_view()), tr("View"));
  SetupPageControl->addTab(scrolled(build_colors()), tr("Colors"));
  // The Custom page is added without a scroll area, unlike the other four; addTab gives the tab
  // widget ownership of it.
  SetupPageControl->addTab(build_custom(), tr("Custom"));
  connect_handlers();
}

QWidget* SetupPage::build_general() {
  auto* general = new QWidget;
  general->setObjectName("GeneralTabSheet");
  auto* g = new QGridLayout(general);

  auto* delays = new QGroupBox(tr("Delays (ms)"), general);
  auto* d = new QFormLayout(delays);
  OscDelaySpinEdit = named_spin_edit(delays, "OscDelaySpinEdit", 0, 500, 10);
  UpdSnDelaySpinEdit = named_spin_edit(delays, "UpdSnDelaySpinEdit", 0, 15000, 1000, 100);
  UpdTidDelaySpinEdit = named_spin_edit(delays, "UpdTidDelaySpinEdit", 0, 15000, 3000, 100);
  FadeDelaySpinEdit = named_spin_edit(delays, "FadeDelaySpinEdit", 5, 1000, 90);
  d->addRow(tr("OSC Cmd"), OscDelaySpinEdit);
  d->addRow(tr("Update Snapshot"), UpdSnDelaySpinEdit);
  d->addRow(tr("Update tidbit"), UpdTidDelaySpinEdit);
  d->addRow(tr("Fade step"), FadeDelaySpinEdit);

  auto* password = new QGroupBox(tr("Default Password"), general);
  auto* p = new QVBoxLayout(password);
  PwdEdit = named_edit(password, "PwdEdit");
  PwdEdit->setEchoMode(QLineEdit::Password);
  // Masked with "*", whatever the style's own mask character.
  PwdEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  ShowCharCheckBox = named_check_box(password, "ShowCharCheckBox", tr("Show Char"));
  keep_room_for_text(PwdEdit);
  p->addWidget(PwdEdit);
  p->addWidget(ShowCharCheckBox);

  SetupTabsRadioGroup = new RadioGroup(tr("Setup Tabs"), {tr("Left"), tr("Right"), tr("Top"), tr("Bottom")}, general, 2);
  SetupTabsRadioGroup->setObjectName("SetupTabsRadioGroup");
  // Index 0 is "Left", which matches the West position the constructor sets, until a setting or a
  // click changes it.
  SetupTabsRadioGroup->set_item_index(0);

  // Two columns of switches across the top: as one column beside the delays they made
  // the page wider than the first start's window.
  auto* switches = new QGridLayout;
  // These ticks are only the defaults for a first start; the apply_ methods overwrite them from
  // the settings.
  SendToOscCheckBox = named_check_box(general, "SendToOscCheckBox", tr("Send to OSC server"));
  SendToOscCheckBox->setChecked(true);
  ShowSetupCheckBox = named_check_box(general, "ShowSetupCheckBox", tr("Show Setup Tab"));
  ShowSetupCheckBox->setChecked(true);
  ShowHeaderCheckBox = named_check_box(general, "ShowHeaderCheckBox", tr("Show Header"));
  ShowHeaderCheckBox->setChecked(true);
  PuMinCheckBox = named_check_box(general, "PuMinCheckBox", tr("Minimize when Popup is used"));
  RealValuesCheckBox = named_check_box(general, "RealValuesCheckBox", tr("Return Real Values"));
  NewFadeCheckBox = named_check_box(general, "NewFadeCheckBox", tr("New Fade"));
  NewFadeCheckBox->setChecked(true);
  // Fills three rows and then a second column: k % 3 is the row and k / 3 the column, so
  // RealValuesCheckBox (k = 4) lands in row 1, column 1.
  int k = 0;
  for (QCheckBox* box : {SendToOscCheckBox, ShowSetupCheckBox, ShowHeaderCheckBox, PuMinCheckBox, RealValuesCheckBox,
                         NewFadeCheckBox}) {
    switches->addWidget(box, k % 3, k / 3);
    ++k;
  }

  auto* buttons = new QHBoxLayout;
  AboutBtn = named_button(general, "AboutBtn", tr("About"), tr("Launch Aboutbox"));
  SaveDefBtn = named_button(general, "SaveDefBtn", tr("Save Setup"),
                            tr("Save settings to %1").arg(qstr(SETTINGS_FILE_NAME)));
  buttons->addWidget(AboutBtn);
  buttons->addWidget(SaveDefBtn);
  buttons->addStretch(1);

  // Switches span row 0; the delays span rows 1 and 2 beside the password and the Setup Tabs
  // group; the buttons take row 3. The stretch in row 4 and column 2 takes the spare room, so the
  // controls stay in the top left.
  g->addLayout(switches, 0, 0, 1, 2);
  g->addWidget(delays, 1, 0, 2, 1);
  g->addWidget(password, 1, 1);
  g->addWidget(SetupTabsRadioGroup, 2, 1);
  g->addLayout(buttons, 3, 0, 1, 2);
  g->setRowStretch(4, 1);
  g->setColumnStretch(2, 1);
  return general;
}

QWidget* SetupPage::build_location() {
  auto* location = new QWidget;
  location->setObjectName("LocationTabSheet");
  auto* l = new QFormLayout(location);
  SceneDirectoryEdit = named_edit(location, "SceneDirectoryEdit");
  TidbitDirectoryEdit = named_edit(location, "TidbitDirectoryEdit");
  DefCabFnEdit = file_edit(location, "DefCabFnEdit");
  CmdLstFnEdit = file_edit(location, "CmdLstFnEdit");
  CustBtnLstFnEdit = file_edit(location, "CustBtnLstFnEdit");
  // Stays in the form but is hidden below; apply_locations still sets it and template_directory
  // and store_values still read it.
  TemplateDirectoryEdit = named_edit(location, "TemplateDirectoryEdit");
  SaveScreenCheckBox = named_check_box(location, "SaveScreenCheckBox", tr("Save Screen"));
  l->addRow(tr("Scene Directory"), SceneDirectoryEdit);
  l->addRow(tr("Tidbit Directory"), TidbitDirectoryEdit);
  l->addRow(tr("Default Cabinet"), DefCabFnEdit);
  l->addRow(tr("OSC Command List"), CmdLstFnEdit);
  l->addRow(tr("Custom Buttons List"), CustBtnLstFnEdit);
  l->addRow(tr("Template Directory"), TemplateDirectoryEdit);
  TemplateDirectoryEdit->hide();
  l->addRow(SaveScreenCheckBox);
  return location;
}

QWidget* SetupPage::build_view() {
  auto* view = new QWidget;
  view->setObjectName("ViewTabSheet");
  auto* v = new QHBoxLayout(view);
  auto* left = new QFormLayout;
  AppTitleEdit = named_edit(view, "AppTitleEdit");
  MemoFontSizeSpinEdit = named_spin_edit(view, "MemoFontSizeSpinEdit", 8, 100, 10);
  MinTbSpinEdit = named_spin_edit(view, "MinTbSpinEdit", 2, 2000, 20);
  PopupFontSizeSpinEdit = named_spin_edit(view, "PopupFontSizeSpinEdit", 8, 100, 10);
  ShowHintCheckBox = named_check_box(view, "ShowHintCheckBox", tr("Show Hints"));
  ShowHintCheckBox->setChecked(true);
  DispPopupCheckBox = named_check_box(view, "DispPopupCheckBox", tr("Display Tidbit Sent Messages"));
  DispPopupCheckBox->setChecked(true);
  left->addRow(tr("App Title"), AppTitleEdit);
  left->addRow(tr("Memo Font Size"), MemoFontSizeSpinEdit);
  left->addRow(tr("Popup Font Size"), PopupFontSizeSpinEdit);
  left->addRow(tr("Min Tidbits per List"), MinTbSpinEdit);
  left->addRow(ShowHintCheckBox);
  left->addRow(DispPopupCheckBox);
  // Entry order is the index that receive_format and receive_format_changed report: 0 Tidbit, 1
  // Tilde, 2 Hex.
  RecFmtRadioGroup = new RadioGroup(tr("Receive Format"), {tr("Tidbit"), tr("Tilde"), tr("Hex")}, view);
  RecFmtRadioGroup->setObjectName("RecFmtRadioGroup");
  RecFmtRadioGroup->set_item_index(0);
  left->addRow(RecFmtRadioGroup);
  v->addLayout(left, 1);
  auto* tabs = new QVBoxLayout;
  tabs->addWidget(new QLabel(tr("Tabs"), view));
  TabsCheckListBox = new QListWidget(view);
  TabsCheckListBox->setObjectName("TabsCheckListBox");
  // The order of these captions is the entry index that tab_ticked, set_tab_ticked and the
  // settings use, so a new tab must go in the same place in each of them.
  for (const QString& caption : {tr("AutoMix"), tr("AMix Summary"), tr("Custom"), tr("Tidbits"), tr("Chat"),
                                 tr("Testing"), tr("Cmd Editor")}) {
    auto* item = new QListWidgetItem(caption, TabsCheckListBox);
    // Without ItemIsUserCheckable the user cannot tick the box; every entry starts ticked.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  // As wide as its captions, so the edits beside it get the rest.
  TabsCheckListBox->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  tabs->addWidget(TabsCheckListBox, 1);
  v->addLayout(tabs);
  return view;
}

QWidget* SetupPage::build_colors() {
  auto* colors = new QWidget;
  colors->setObjectName("ColorsTabSheet");
  auto* g = new QGridLayout(colors);
  // button is a reference to the member pointer, so assigning it in the loop fills HeaderColorBtn
  // and the others that connect_handlers connects later.
  struct ColorButton {
    QPushButton*& button;
    const char* name;
    QString text;
    const char* swatch;
  };
  // The order must match the Swatch enum: swatches_[k] is filled by position here and read by
  // static_cast<size_t>(swatch) in swatch_color and show_swatch.
  const ColorButton buttons[SWATCHES] = {
      {HeaderColorBtn, "HeaderColorBtn", tr("Header"), "HeaderColorSwatch"},
      {DefBkgndColorBtn, "DefBkgndColorBtn", tr("Edit"), "BkgndColorSwatch"},
      {DefBkgndColorBtn1, "DefBkgndColorBtn1", tr("Non-Edit"), "BkgndColor1Swatch"},
      {DefBkgndColorBtn2, "DefBkgndColorBtn2", tr("Tidbit Alternate"), "BkgndColor2Swatch"},
      {DefFontColorBtn, "DefFontColorBtn", tr("Font"), "FontColorSwatch"},
  };
  for (int k = 0; k < SWATCHES; ++k) {
    const ColorButton& b = buttons[k];
    b.button = named_button(colors, b.name, b.text);
    b.button->setMinimumWidth(120);
    auto* swatch = new QFrame(colors);
    swatch->setObjectName(b.swatch);
    swatch->setFrameShape(QFrame::Box);
    swatch->setFixedSize(48, 22);
    // Auto-filled, so the frame paints its palette's Window colour; show_swatch sets that colour
    // and swatch_color reads it back.
    swatch->setAutoFillBackground(true);
    swatches_[static_cast<size_t>(k)] = swatch;
    g->addWidget(b.button, k, 0);
    g->addWidget(swatch, k, 1);
  }
  g->setColumnStretch(2, 1);
  // Row SWATCHES (5) is the first empty row below the last button, and its stretch keeps the
  // buttons at the top.
  g->setRowStretch(SWATCHES, 1);
  return colors;
}

CustomSetupPage* SetupPage::build_custom() {
  // Created without a parent; the tab widget takes it over when build_custom's result is passed to
  // addTab.
  CustomSetup = new CustomSetupPage;
  return CustomSetup;
}

void SetupPage::connect_handlers() {
  // Each helper connects a control's signal to a member function through a pointer-to-member, so
  // one lambda serves every handler of that kind, and each call goes through guarded.
  auto on_click = [this](QPushButton* b, void (SetupPage::*handler)()) {
    connect(b, &QPushButton::clicked, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };
  auto on_spin = [this](QSpinBox* s, void (SetupPage::*handler)()) {
    connect(s, &QSpinBox::valueChanged, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };
  auto on_check = [this](QCheckBox* c, void (SetupPage::*handler)()) {
    connect(c, &QCheckBox::toggled, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };
  auto on_done = [this](QLineEdit* e, void (SetupPage::*handler)()) {
    connect(e, &QLineEdit::editingFinished, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };
  // Finds the trailing button that file_edit added by its object name; when no such action exists,
  // nothing is connected.
  auto on_button = [this](QLineEdit* e, void (SetupPage::*handler)()) {
    QAction* button = e->findChild<QAction*>(e->objectName() + QStringLiteral("Button"));
    if (button) connect(button, &QAction::triggered, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };

  // These forward straight to the page's own signals, carrying the control's value, without
  // guarded.
  connect(AboutBtn, &QPushButton::clicked, this, &SetupPage::about_clicked);
  on_click(SaveDefBtn, &SetupPage::SaveDefBtnClick);
  on_spin(OscDelaySpinEdit, &SetupPage::OscDelaySpinEditChange);
  on_spin(UpdSnDelaySpinEdit, &SetupPage::UpdSnDelaySpinEditChange);
  on_spin(UpdTidDelaySpinEdit, &SetupPage::UpdTidDelaySpinEditChange);
  on_spin(FadeDelaySpinEdit, &SetupPage::FadeDelaySpinEditChange);
  on_check(SendToOscCheckBox, &SetupPage::SendToOscCheckBoxChange);
  // RadioGroup reports clicks through an on_click callback, not a Qt signal, so it is wired by
  // assignment.
  SetupTabsRadioGroup->on_click = [this](int) { guarded([this] { SetupTabsRadioGroupClick(); }); };
  on_check(ShowCharCheckBox, &SetupPage::ShowCharCheckBoxChange);
  // textEdited fires only for typing, not for setText or clear, so set_stored_password's clear
  // leaves password_edited_ false.
  connect(PwdEdit, &QLineEdit::textEdited, this, [this] { password_edited_ = true; });
  connect(ShowHeaderCheckBox, &QCheckBox::toggled, this, &SetupPage::header_shown);
  on_check(RealValuesCheckBox, &SetupPage::RealValuesCheckBoxChange);
  on_check(NewFadeCheckBox, &SetupPage::NewFadeCheckBoxChange);

  on_done(TidbitDirectoryEdit, &SetupPage::TidbitDirectoryEditEditingDone);
  on_done(DefCabFnEdit, &SetupPage::DefCabFnEditEditingDone);
  on_button(DefCabFnEdit, &SetupPage::DefCabFnEditButtonClick);
  on_done(CmdLstFnEdit, &SetupPage::CmdLstFnEditEditingDone);
  on_button(CmdLstFnEdit, &SetupPage::CmdLstFnEditButtonClick);
  on_done(CustBtnLstFnEdit, &SetupPage::CustBtnLstFnEditEditingDone);
  on_button(CustBtnLstFnEdit, &SetupPage::CustBtnLstFnEditButtonClick);

  // itemChanged also fires for a tick set by code; apply_tab_settings blocks it while loading.
  connect(TabsCheckListBox, &QListWidget::itemChanged, this, [this] { guarded([this] { emit tabs_changed(); }); });
  connect(AppTitleEdit, &QLineEdit::textChanged, this, &SetupPage::app_title_changed);
  connect(MinTbSpinEdit, &QSpinBox::valueChanged, this, &SetupPage::min_tb_changed);
  connect(MemoFontSizeSpinEdit, &QSpinBox::valueChanged, this, &SetupPage::memo_font_size_changed);
  connect(ShowHintCheckBox, &QCheckBox::toggled, this, &SetupPage::show_hints_changed);
  RecFmtRadioGroup->on_click = [this](int index) { emit receive_format_changed(index); };

  on_click(HeaderColorBtn, &SetupPage::HeaderColorBtnClick);
  on_click(DefBkgndColorBtn, &SetupPage::DefBkgndColorBtnClick);
  on_click(DefBkgndColorBtn1, &SetupPage::DefBkgndColorBtn1Click);
  on_click(DefBkgndColorBtn2, &SetupPage::DefBkgndColorBtn2Click);
  on_click(DefFontColorBtn, &SetupPage::DefFontColorBtnClick);
}

void SetupPage::SaveDefBtnClick() { emit save_requested(); }

// These also run when apply_delays sets the spin edits, so the shared delay values follow the
// loaded settings without a separate step.
void SetupPage::OscDelaySpinEditChange() { DTIME = OscDelaySpinEdit->value(); }
void SetupPage::UpdSnDelaySpinEditChange() { SNAPWAIT = UpdSnDelaySpinEdit->value(); }
void SetupPage::UpdTidDelaySpinEditChange() { PRESETWAIT = UpdTidDelaySpinEdit->value(); }
void SetupPage::FadeDelaySpinEditChange() { FADEDELAY = FadeDelaySpinEdit->value(); }

// Ticked: UDPCONNECTED drops to false, so the user must connect again. Cleared: a live link is
// closed and announced, then UDPCONNECTED is set to true so code that waits for a link goes on.
void SetupPage::SendToOscCheckBoxChange() {
  SENDOSC = SendToOscCheckBox->isChecked();
  if (SENDOSC) {
    // The link is not reopened; the user connects again.
    UDPCONNECTED = false;
    return;
  }
  if (UDPCONNECTED) {
    if (LUDP) LUDP->Disconnect();
    emit link_dropped();
  }
  // Offline: everything that needs a connection proceeds; packets are built, not sent.
  UDPCONNECTED = true;
}

// An index outside TAB_SIDES, such as -1 with nothing selected, leaves the tabs where they are; 2
// gives North.
void SetupPage::SetupTabsRadioGroupClick() {
  const int k = SetupTabsRadioGroup->item_index();
  if (k >= 0 && k < static_cast<int>(std::size(TAB_SIDES))) SetupPageControl->setTabPosition(TAB_SIDES[k]);
}

void SetupPage::ShowCharCheckBoxChange() {
  // The edit holds only what was typed in this run, never the stored password.
  PwdEdit->setEchoMode(ShowCharCheckBox->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void SetupPage::RealValuesCheckBoxChange() { REALVALUES = RealValuesCheckBox->isChecked(); }
void SetupPage::NewFadeCheckBoxChange() { NEWFADE = NewFadeCheckBox->isChecked(); }

void SetupPage::TidbitDirectoryEditEditingDone() { TIDBITDIR = tidbit_folder(ustr(TidbitDirectoryEdit->text())); }

// Clearing the flag means the second editingFinished (Return followed by focus loss) finds it
// unmodified and loads nothing. setText also clears it, so a path set by code never counts as
// edited.
bool SetupPage::edited_file(QLineEdit* edit) const {
  // Leaving the edit without a change loads nothing again (a cabinet reload would
  // drop the list's unsaved changes).
  if (!edit->isModified()) return false;
  edit->setModified(false);
  return file_exists(ustr(edit->text()));
}

// The start folder is the given directory, else TIDBITDIR when the edit is empty, else the folder
// of the current text: "/a/b/x.csv" gives "/a/b". filters must not be empty, since its first entry
// is the preselected filter.
bool SetupPage::choose_file(QLineEdit* edit, const QStringList& filters, const QString& directory) {
  FileDialogRequest r;
  r.filters = filters;
  r.selected_filter = filters.constFirst();
  const QString current = edit->text();
  r.directory = !directory.isEmpty() ? directory : current.isEmpty() ? qstr(TIDBITDIR) : QFileInfo(current).absolutePath();
  r.file_name = current;
  const QStringList chosen = dialogs().open_file_names(window(), r);
  if (chosen.isEmpty()) return false;
  // Only the first chosen name is used. It becomes the text even when no such file exists, in
  // which case this returns false and nothing is loaded.
  edit->setText(chosen.constFirst());
  return file_exists(ustr(chosen.constFirst()));
}

void SetupPage::DefCabFnEditEditingDone() {
  if (edited_file(DefCabFnEdit)) emit default_cabinet_chosen(ustr(DefCabFnEdit->text()));
}

void SetupPage::DefCabFnEditButtonClick() {
  // The default cabinet's chooser starts in the tidbit directory.
  if (choose_file(DefCabFnEdit, {QStringLiteral("Cabinet Files (*.cot)")}, qstr(TIDBITDIR)))
    emit default_cabinet_chosen(ustr(DefCabFnEdit->text()));
}

// The signal carries no path; cmd_list_file gives the edit's text.
void SetupPage::CmdLstFnEditEditingDone() {
  if (edited_file(CmdLstFnEdit)) emit command_list_chosen();
}

void SetupPage::CmdLstFnEditButtonClick() {
  if (choose_file(CmdLstFnEdit, {QStringLiteral("Command List Files (*.csv)"),
                                 QStringLiteral("Old Command List Files (*.txt)"), QStringLiteral("All Files (*)")}))
    emit command_list_chosen();
}

void SetupPage::CustBtnLstFnEditEditingDone() {
  if (edited_file(CustBtnLstFnEdit)) load_layout(ustr(CustBtnLstFnEdit->text()));
}

void SetupPage::CustBtnLstFnEditButtonClick() {
  if (choose_file(CustBtnLstFnEdit, {QStringLiteral("Custom Buttons List (*.cbl)"), QStringLiteral("All Files (*)")}))
    load_layout(ustr(CustBtnLstFnEdit->text()));
}

// Loads the list into the Custom page and then runs that page's update handler, in this order.
void SetupPage::load_layout(const std::string& path) {
  CustomSetup->LOADCUSTOMBUTTONSLIST(path);
  CustomSetup->CustUpdateBtnClick();
}

void SetupPage::choose_color(Swatch swatch) {
  // A cancelled dialog gives its preset: nothing changes.
  const QColor c = dialogs().choose_color(window(), color_of(swatch_color(swatch)));
  emit color_chosen(swatch, color_value(c));
}

void SetupPage::HeaderColorBtnClick() { choose_color(Swatch::header); }
void SetupPage::DefBkgndColorBtnClick() { choose_color(Swatch::edit); }
void SetupPage::DefBkgndColorBtn1Click() { choose_color(Swatch::non_edit); }
void SetupPage::DefBkgndColorBtn2Click() { choose_color(Swatch::alternate); }
void SetupPage::DefFontColorBtnClick() { choose_color(Swatch::font); }

// Indexes swatches_ by the enum value, which build_colors keeps in the same order as the buttons.
ColorValue SetupPage::swatch_color(Swatch swatch) const {
  return color_value(swatches_[static_cast<size_t>(swatch)]->palette().color(QPalette::Window));
}

void SetupPage::show_swatch(Swatch swatch, ColorValue color) {
  QFrame* frame = swatches_[static_cast<size_t>(swatch)];
  // Works on a copy of the frame's palette, changes only Window and sets it back, so the frame's
  // other colours stay as they were.
  QPalette p = frame->palette();
  p.setColor(QPalette::Window, color_of(color));
  frame->setPalette(p);
}

// clear does not fire textEdited, so the edit starts empty and the stored form stays the password
// until the user types.
void SetupPage::set_stored_password(const std::string& stored) {
  stored_password_ = stored;
  password_edited_ = false;
  PwdEdit->clear();
}

// Once the user has typed, the edit decides, even when it was emptied: typing and then deleting
// everything means no password, whatever is stored.
bool SetupPage::has_setup_password() const {
  return password_edited_ ? !PwdEdit->text().isEmpty() : !stored_password_.empty();
}

// An empty attempt is always refused. A typed password is compared as plain text; otherwise the
// stored form is checked with setup_password_matches.
bool SetupPage::setup_password_accepts(const std::string& typed) const {
  if (typed.empty()) return false;
  if (password_edited_) return same_secret(ustr(PwdEdit->text()), typed);
  return setup_password_matches(stored_password_, typed);
}

// Not edited and already a hash: returned unchanged. A stored value that is not in hash form, or
// any typed text, is hashed. Empty gives empty, which means no password.
std::string SetupPage::password_to_store() const {
  const std::string password = password_edited_ ? ustr(PwdEdit->text()) : stored_password_;
  if (password.empty()) return {};
  if (!password_edited_ && is_setup_password_hash(password)) return password;
  return hash_setup_password(password);
}

void SetupPage::password_stored(const std::string& stored) {
  // The edit keeps what was typed; the password is the stored one again.
  stored_password_ = stored;
  password_edited_ = false;
}

bool SetupPage::show_setup_tab() const { return ShowSetupCheckBox->isChecked(); }

QString SetupPage::scene_directory() const { return SceneDirectoryEdit->text(); }

// A group with nothing selected reports a negative index; it is read as 0, Tidbit.
int SetupPage::receive_format() const {
  const int index = RecFmtRadioGroup->item_index();
  return index < 0 ? 0 : index;
}

QString SetupPage::app_title() const { return AppTitleEdit->text(); }

bool SetupPage::display_sent_messages() const { return DispPopupCheckBox->isChecked(); }

bool SetupPage::minimize_for_popup() const { return PuMinCheckBox->isChecked(); }

int SetupPage::popup_font_size() const { return PopupFontSizeSpinEdit->value(); }

std::string SetupPage::template_directory() const { return ustr(TemplateDirectoryEdit->text()); }

std::string SetupPage::cmd_list_file() const { return ustr(CmdLstFnEdit->text()); }

void SetupPage::set_cmd_list_file(const std::string& path) { CmdLstFnEdit->setText(qstr(path)); }

bool SetupPage::save_screen() const { return SaveScreenCheckBox->isChecked(); }

void SetupPage::apply_popup_minimize(const SetupValues& v) { PuMinCheckBox->setChecked(v.pu_min); }

// The blocker only covers the list; once it is released at the end of the block, the two boxes
// below still run their handlers and header_shown.
void SetupPage::apply_tab_settings(const SetupValues& v) {
  {
    // The window applies the whole list at once afterwards (MAKETABSVISIBLE).
    const QSignalBlocker block(TabsCheckListBox);
    for (int k = 0; k < OPTIONAL_TABS; ++k) set_tab_ticked(k, v.tab_visible(k));
  }
  ShowSetupCheckBox->setChecked(v.show_setup);
  ShowHeaderCheckBox->setChecked(v.show_header);
}

void SetupPage::apply_value_switches(const SetupValues& v) {
  RealValuesCheckBox->setChecked(v.real_values);
  NewFadeCheckBox->setChecked(v.new_fade);
}

void SetupPage::apply_app_title(const SetupValues& v) { AppTitleEdit->setText(qstr(v.app_title)); }

void SetupPage::apply_delays(const SetupValues& v) {
  // A value outside a spin edit's range is clamped by it; its handler stores that.
  OscDelaySpinEdit->setValue(v.osc_delay);
  UpdSnDelaySpinEdit->setValue(v.upd_sn_delay);
  UpdTidDelaySpinEdit->setValue(v.upd_tid_delay);
  FadeDelaySpinEdit->setValue(v.fade_delay);
}

void SetupPage::apply_receive_format(const SetupValues& v) { RecFmtRadioGroup->set_item_index(v.rec_format); }

void SetupPage::apply_min_tb(const SetupValues& v) { MinTbSpinEdit->setValue(v.min_tb); }

void SetupPage::apply_popup_font_size(const SetupValues& v) { PopupFontSizeSpinEdit->setValue(v.popup_font_size); }

// setText leaves the file edits unmodified, so no default cabinet or command list is loaded here;
// only the layout file is loaded, directly.
void SetupPage::apply_locations(const SetupValues& v) {
  SceneDirectoryEdit->setText(qstr(v.scene_dir));
  TidbitDirectoryEdit->setText(qstr(v.tidbit_dir));
  TemplateDirectoryEdit->setText(qstr(v.template_dir));
  DefCabFnEdit->setText(qstr(v.def_cab_fn));
  CustBtnLstFnEdit->setText(qstr(v.cust_btn_lst_fn));
  // A layout file that does not exist is skipped without a word.
  if (file_exists(v.cust_btn_lst_fn)) load_layout(v.cust_btn_lst_fn);
}

void SetupPage::apply_memo_font_size(const SetupValues& v) { MemoFontSizeSpinEdit->setValue(v.font_size); }

void SetupPage::apply_show_hints(const SetupValues& v) { ShowHintCheckBox->setChecked(v.show_hint); }

// Runs the offline switch when the stored state differs from the box's.
void SetupPage::apply_send_to_osc(const SetupValues& v) { SendToOscCheckBox->setChecked(v.send_to_osc); }

void SetupPage::apply_disp_popup(const SetupValues& v) { DispPopupCheckBox->setChecked(v.disp_popup); }

// Reads the controls, not the shared variables, so a value that a handler stored elsewhere is
// written as the control shows it. The Custom page adds its own fields through store_layout.
void SetupPage::store_values(SetupValues& v) const {
  v.pu_min = PuMinCheckBox->isChecked();
  for (int k = 0; k < OPTIONAL_TABS; ++k) v.set_tab_visible(k, tab_ticked(k));
  v.show_setup = ShowSetupCheckBox->isChecked();
  v.show_header = ShowHeaderCheckBox->isChecked();
  v.real_values = RealValuesCheckBox->isChecked();
  v.new_fade = NewFadeCheckBox->isChecked();
  v.pwd = password_to_store();
  v.app_title = ustr(AppTitleEdit->text());
  v.osc_delay = OscDelaySpinEdit->value();
  v.upd_sn_delay = UpdSnDelaySpinEdit->value();
  v.upd_tid_delay = UpdTidDelaySpinEdit->value();
  v.fade_delay = FadeDelaySpinEdit->value();
  v.rec_format = receive_format();
  CustomSetup->store_layout(v);
  v.min_tb = MinTbSpinEdit->value();
  v.popup_font_size = PopupFontSizeSpinEdit->value();
  v.scene_dir = ustr(SceneDirectoryEdit->text());
  v.tidbit_dir = ustr(TidbitDirectoryEdit->text());
  v.template_dir = template_directory();
  v.def_cab_fn = ustr(DefCabFnEdit->text());
  v.cust_btn_lst_fn = ustr(CustBtnLstFnEdit->text());
  v.header_color = swatch_color(Swatch::header);
  v.bkgnd_color = swatch_color(Swatch::edit);
  v.bkgnd_color1 = swatch_color(Swatch::non_edit);
  v.bkgnd_color2 = swatch_color(Swatch::alternate);
  v.font_color = swatch_color(Swatch::font);
  v.font_size = MemoFontSizeSpinEdit->value();
  v.show_hint = ShowHintCheckBox->isChecked();
  v.send_to_osc = SendToOscCheckBox->isChecked();
  v.disp_popup = DispPopupCheckBox->isChecked();
  v.cmd_lst_fn = cmd_list_file();
}

// An entry outside the list has no item and counts as not ticked; set_tab_ticked skips it in the
// same way.
bool SetupPage::tab_ticked(int entry) const {
  const QListWidgetItem* item = TabsCheckListBox->item(entry);
  return item && item->checkState() == Qt::Checked;
}

void SetupPage::set_tab_ticked(int entry, bool ticked) {
  if (QListWidgetItem* item = TabsCheckListBox->item(entry)) item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

} // namespace cuebench
