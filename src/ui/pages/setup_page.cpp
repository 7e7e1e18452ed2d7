#include "ui/pages/setup_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "link/appvars.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"
#include "ui/dialogs.h"
#include "ui/pages/custom_setup_page.h"
#include "ui/qt_strings.h"
#include "ui/radio_group.h"
#include "ui/settings.h"

namespace cuebench {

namespace {

QCheckBox* check_box(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  return box;
}

QLineEdit* line_edit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  return edit;
}

QSpinBox* spin_edit(QWidget* parent, const char* name, int lo, int hi) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(lo, hi);
  return spin;
}

} // namespace

SetupPage::SetupPage(QWidget* parent) : Page(parent) {
  setObjectName("SetupTabSheet");
  auto* layout = new QVBoxLayout(this);
  SetupPageControl = new QTabWidget(this);
  SetupPageControl->setObjectName("SetupPageControl");
  SetupPageControl->setTabPosition(QTabWidget::West);
  layout->addWidget(SetupPageControl);

  SetupPageControl->addTab(build_general(), tr("General"));
  SetupPageControl->addTab(build_location(), tr("Location"));
  SetupPageControl->addTab(build_view(), tr("View"));
  SetupPageControl->addTab(build_colors(), tr("Colors"));
  SetupPageControl->addTab(build_custom(), tr("Custom"));

  connect(SendToOscCheckBox, &QCheckBox::toggled, this, [this] { guarded([this] { SendToOscCheckBoxChange(); }); });
  connect(ShowHeaderCheckBox, &QCheckBox::toggled, this, &SetupPage::header_shown);
  connect(TabsCheckListBox, &QListWidget::itemChanged, this, [this] { guarded([this] { emit tabs_changed(); }); });
  connect(AppTitleEdit, &QLineEdit::textChanged, this, &SetupPage::app_title_changed);
  connect(MinTbSpinEdit, &QSpinBox::valueChanged, this, &SetupPage::min_tb_changed);
  connect(MemoFontSizeSpinEdit, &QSpinBox::valueChanged, this, &SetupPage::memo_font_size_changed);
  connect(ShowHintCheckBox, &QCheckBox::toggled, this, &SetupPage::show_hints_changed);
  connect(TidbitDirectoryEdit, &QLineEdit::editingFinished, this,
          [this] { guarded([this] { TidbitDirectoryEditEditingDone(); }); });
  connect(AboutBtn, &QPushButton::clicked, this, &SetupPage::about_clicked);
  RecFmtRadioGroup->on_click = [this](int index) { emit receive_format_changed(index); };
}

QWidget* SetupPage::build_general() {
  auto* general = new QWidget;
  general->setObjectName("GeneralTabSheet");
  auto* g = new QVBoxLayout(general);
  SendToOscCheckBox = check_box(general, "SendToOscCheckBox", tr("Send to OSC server"));
  SendToOscCheckBox->setChecked(true);
  ShowSetupCheckBox = check_box(general, "ShowSetupCheckBox", tr("Show Setup Tab"));
  ShowSetupCheckBox->setChecked(true);
  ShowHeaderCheckBox = check_box(general, "ShowHeaderCheckBox", tr("Show Header"));
  ShowHeaderCheckBox->setChecked(true);
  PuMinCheckBox = check_box(general, "PuMinCheckBox", tr("Minimize when Popup is used"));
  g->addWidget(SendToOscCheckBox);
  g->addWidget(ShowSetupCheckBox);
  g->addWidget(ShowHeaderCheckBox);
  g->addWidget(PuMinCheckBox);
  AboutBtn = new QPushButton(tr("About"), general);
  AboutBtn->setObjectName("AboutBtn");
  AboutBtn->setToolTip(tr("Launch Aboutbox"));
  g->addWidget(AboutBtn, 0, Qt::AlignLeft);
  g->addStretch(1);
  return general;
}

QWidget* SetupPage::build_location() {
  auto* location = new QWidget;
  location->setObjectName("LocationTabSheet");
  auto* l = new QFormLayout(location);
  SceneDirectoryEdit = line_edit(location, "SceneDirectoryEdit");
  l->addRow(tr("Scene Directory"), SceneDirectoryEdit);
  TidbitDirectoryEdit = line_edit(location, "TidbitDirectoryEdit");
  DefCabFnEdit = line_edit(location, "DefCabFnEdit");
  l->addRow(tr("Tidbit Directory"), TidbitDirectoryEdit);
  l->addRow(tr("Default Cabinet"), DefCabFnEdit);
  CmdLstFnEdit = line_edit(location, "CmdLstFnEdit");
  l->addRow(tr("OSC Command List"), CmdLstFnEdit);
  TemplateDirectoryEdit = line_edit(location, "TemplateDirectoryEdit");
  l->addRow(tr("Template Directory"), TemplateDirectoryEdit);
  TemplateDirectoryEdit->hide();
  return location;
}

QWidget* SetupPage::build_view() {
  auto* view = new QWidget;
  view->setObjectName("ViewTabSheet");
  auto* v = new QHBoxLayout(view);
  auto* left = new QFormLayout;
  AppTitleEdit = line_edit(view, "AppTitleEdit");
  MemoFontSizeSpinEdit = spin_edit(view, "MemoFontSizeSpinEdit", 8, 100);
  MemoFontSizeSpinEdit->setValue(10);
  MinTbSpinEdit = spin_edit(view, "MinTbSpinEdit", 2, 2000);
  MinTbSpinEdit->setValue(20);
  PopupFontSizeSpinEdit = spin_edit(view, "PopupFontSizeSpinEdit", 8, 100);
  PopupFontSizeSpinEdit->setValue(10);
  ShowHintCheckBox = check_box(view, "ShowHintCheckBox", tr("Show Hints"));
  ShowHintCheckBox->setChecked(true);
  DispPopupCheckBox = check_box(view, "DispPopupCheckBox", tr("Display Tidbit Sent Messages"));
  DispPopupCheckBox->setChecked(true);
  left->addRow(tr("App Title"), AppTitleEdit);
  left->addRow(tr("Memo Font Size"), MemoFontSizeSpinEdit);
  left->addRow(tr("Popup Font Size"), PopupFontSizeSpinEdit);
  left->addRow(tr("Min Tidbits per List"), MinTbSpinEdit);
  left->addRow(ShowHintCheckBox);
  left->addRow(DispPopupCheckBox);
  RecFmtRadioGroup = new RadioGroup(tr("Receive Format"), {tr("Tidbit"), tr("Tilde"), tr("Hex")}, view);
  RecFmtRadioGroup->setObjectName("RecFmtRadioGroup");
  RecFmtRadioGroup->set_item_index(0);
  left->addRow(RecFmtRadioGroup);
  v->addLayout(left, 1);
  auto* tabs = new QVBoxLayout;
  tabs->addWidget(new QLabel(tr("Tabs"), view));
  TabsCheckListBox = new QListWidget(view);
  TabsCheckListBox->setObjectName("TabsCheckListBox");
  for (const QString& caption : {tr("AutoMix"), tr("AMix Summary"), tr("Custom"), tr("Tidbits"), tr("Chat"),
                                 tr("Testing"), tr("Cmd Editor")}) {
    auto* item = new QListWidgetItem(caption, TabsCheckListBox);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  tabs->addWidget(TabsCheckListBox, 1);
  v->addLayout(tabs);
  return view;
}

QWidget* SetupPage::build_colors() {
  auto* colors = new QWidget;
  colors->setObjectName("ColorsTabSheet");
  return colors;
}

CustomSetupPage* SetupPage::build_custom() {
  CustomSetup = new CustomSetupPage;
  return CustomSetup;
}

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

void SetupPage::TidbitDirectoryEditEditingDone() { TIDBITDIR = tidbit_folder(ustr(TidbitDirectoryEdit->text())); }

bool SetupPage::show_setup_tab() const { return ShowSetupCheckBox->isChecked(); }

QString SetupPage::scene_directory() const { return SceneDirectoryEdit->text(); }

int SetupPage::receive_format() const {
  const int index = RecFmtRadioGroup->item_index();
  return index < 0 ? 0 : index;
}

QString SetupPage::app_title() const { return AppTitleEdit->text(); }

bool SetupPage::display_sent_messages() const { return DispPopupCheckBox->isChecked(); }

bool SetupPage::minimize_for_popup() const { return PuMinCheckBox->isChecked(); }

int SetupPage::popup_font_size() const { return PopupFontSizeSpinEdit->value(); }

std::string SetupPage::template_directory() const { return ustr(TemplateDirectoryEdit->text()); }

void SetupPage::set_template_directory(const std::string& dir) { TemplateDirectoryEdit->setText(qstr(dir)); }

std::string SetupPage::cmd_list_file() const { return ustr(CmdLstFnEdit->text()); }

void SetupPage::set_cmd_list_file(const std::string& path) { CmdLstFnEdit->setText(qstr(path)); }

void SetupPage::apply_tab_settings(const SetupValues& v) {
  {
    // The window applies the whole list at once afterwards (MAKETABSVISIBLE).
    const QSignalBlocker block(TabsCheckListBox);
    for (int k = 0; k < OPTIONAL_TABS; ++k) set_tab_ticked(k, v.tab_visible(k));
  }
  ShowSetupCheckBox->setChecked(v.show_setup);
  ShowHeaderCheckBox->setChecked(v.show_header);
}

void SetupPage::apply_app_title(const SetupValues& v) { AppTitleEdit->setText(qstr(v.app_title)); }

void SetupPage::apply_receive_format(const SetupValues& v) { RecFmtRadioGroup->set_item_index(v.rec_format); }

void SetupPage::apply_min_tb(const SetupValues& v) { MinTbSpinEdit->setValue(v.min_tb); }

void SetupPage::apply_locations(const SetupValues& v) {
  TidbitDirectoryEdit->setText(qstr(v.tidbit_dir));
  DefCabFnEdit->setText(qstr(v.def_cab_fn));
}

void SetupPage::apply_memo_font_size(const SetupValues& v) { MemoFontSizeSpinEdit->setValue(v.font_size); }

void SetupPage::apply_show_hints(const SetupValues& v) { ShowHintCheckBox->setChecked(v.show_hint); }

// Runs the offline switch when the stored state differs from the box's.
void SetupPage::apply_send_to_osc(const SetupValues& v) { SendToOscCheckBox->setChecked(v.send_to_osc); }

bool SetupPage::tab_ticked(int entry) const {
  const QListWidgetItem* item = TabsCheckListBox->item(entry);
  return item && item->checkState() == Qt::Checked;
}

void SetupPage::set_tab_ticked(int entry, bool ticked) {
  if (QListWidgetItem* item = TabsCheckListBox->item(entry)) item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

} // namespace cuebench
