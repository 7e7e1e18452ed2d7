#include "ui/pages/setup_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/radio_group.h"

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

  auto* general = new QWidget;
  general->setObjectName("GeneralTabSheet");
  auto* g = new QVBoxLayout(general);
  SendToOscCheckBox = check_box(general, "SendToOscCheckBox", tr("Send to OSC server"));
  SendToOscCheckBox->setChecked(true);
  ShowSetupCheckBox = check_box(general, "ShowSetupCheckBox", tr("Show Setup Tab"));
  ShowSetupCheckBox->setChecked(true);
  ShowHeaderCheckBox = check_box(general, "ShowHeaderCheckBox", tr("Show Header"));
  ShowHeaderCheckBox->setChecked(true);
  g->addWidget(SendToOscCheckBox);
  g->addWidget(ShowSetupCheckBox);
  g->addWidget(ShowHeaderCheckBox);
  g->addStretch(1);
  SetupPageControl->addTab(general, tr("General"));

  auto* location = new QWidget;
  location->setObjectName("LocationTabSheet");
  auto* l = new QFormLayout(location);
  TidbitDirectoryEdit = line_edit(location, "TidbitDirectoryEdit");
  DefCabFnEdit = line_edit(location, "DefCabFnEdit");
  l->addRow(tr("Tidbit Directory"), TidbitDirectoryEdit);
  l->addRow(tr("Default Cabinet"), DefCabFnEdit);
  SetupPageControl->addTab(location, tr("Location"));

  auto* view = new QWidget;
  view->setObjectName("ViewTabSheet");
  auto* v = new QHBoxLayout(view);
  auto* left = new QFormLayout;
  AppTitleEdit = line_edit(view, "AppTitleEdit");
  MemoFontSizeSpinEdit = spin_edit(view, "MemoFontSizeSpinEdit", 8, 100);
  MemoFontSizeSpinEdit->setValue(10);
  MinTbSpinEdit = spin_edit(view, "MinTbSpinEdit", 2, 2000);
  MinTbSpinEdit->setValue(20);
  ShowHintCheckBox = check_box(view, "ShowHintCheckBox", tr("Show Hints"));
  ShowHintCheckBox->setChecked(true);
  left->addRow(tr("App Title"), AppTitleEdit);
  left->addRow(tr("Memo Font Size"), MemoFontSizeSpinEdit);
  left->addRow(tr("Min Tidbits per List"), MinTbSpinEdit);
  left->addRow(ShowHintCheckBox);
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
  SetupPageControl->addTab(view, tr("View"));

  auto* colors = new QWidget;
  colors->setObjectName("ColorsTabSheet");
  SetupPageControl->addTab(colors, tr("Colors"));
  auto* custom = new QWidget;
  custom->setObjectName("CustomSetupTabSheet");
  SetupPageControl->addTab(custom, tr("Custom"));
}

bool SetupPage::tab_ticked(int entry) const {
  const QListWidgetItem* item = TabsCheckListBox->item(entry);
  return item && item->checkState() == Qt::Checked;
}

void SetupPage::set_tab_ticked(int entry, bool ticked) {
  if (QListWidgetItem* item = TabsCheckListBox->item(entry)) item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

} // namespace cuebench
