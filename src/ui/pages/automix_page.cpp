/*
 * Builds the AutoMix tab and keeps its controls in step with AMCURR and the summary page. The
 * constructor creates the bank selector, eight group and slider pairs, and the copies of the
 * switches, and routes each control's handler through guarded. SETUPAUTOMIX2 fills the controls
 * from the summary page's switches and from the chosen bank of AMCURR while showing_ is set. User
 * edits write into AMCURR through channel_of and then have the summary page redraw its grid. Get,
 * Send, Reset and the switch groups work through the summary page and do nothing while none is
 * attached.
 */
#include "ui/pages/automix_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/number_format.h"
#include "link/scoped_value.h"
#include "ui/check_group.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/pages/amix_summary_page.h"
#include "ui/qt_strings.h"
#include "ui/radio_group.h"
#include "ui/slider.h"
#include "ui/window_state.h"

namespace cuebench {

namespace {

// channel is zero-based and the caption is one-based with two digits, so channel 8 gives "Ch 09".
QString channel_caption(size_t channel) { return QStringLiteral("Ch %1").arg(channel + 1, 2, 10, QLatin1Char('0')); }

} // namespace

AutoMixPage::AutoMixPage(QWidget* parent) : Page(parent) {
  setObjectName("AutoMix2TabSheet");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);

  auto* top = new QHBoxLayout;
  // Item 0 shows channels 1-8 and item 1 shows channels 9-16; channel_of and SETUPAUTOMIX2 test
  // for item 1.
  ChBankRG = new RadioGroup(tr("Bank"), {"1-8", "9-16"}, this);
  ChBankRG->setObjectName("ChBankRG");
  ChBankRG->set_item_index(0);
  Enable2CheckGroup = new CheckGroup(tr("Enable"), {"X", "Y"}, this);
  Enable2CheckGroup->setObjectName("Enable2CheckGroup");
  Lock2CheckGroup = new CheckGroup(tr("Lock"), {"X", "Y"}, this);
  Lock2CheckGroup->setObjectName("Lock2CheckGroup");
  GetAmixBtn2 = named_button(this, "GetAmixBtn2", tr("Get"));
  SendAmixBtn2 = named_button(this, "SendAmixBtn2", tr("Send"));
  ResetBtn2 = named_button(this, "ResetBtn2", tr("Reset"));
  SendAllAMCheckbox2 = new QCheckBox(tr("Send All"), this);
  SendAllAMCheckbox2->setObjectName("SendAllAMCheckbox2");
  top->addWidget(ChBankRG);
  top->addWidget(Enable2CheckGroup);
  top->addWidget(Lock2CheckGroup);
  auto* buttons = new QGridLayout;
  buttons->addWidget(GetAmixBtn2, 0, 0);
  buttons->addWidget(SendAmixBtn2, 0, 1);
  buttons->addWidget(ResetBtn2, 1, 0);
  buttons->addWidget(SendAllAMCheckbox2, 1, 1);
  top->addLayout(buttons);
  top->addStretch(1);
  layout->addLayout(top);

  auto* bank = new QGridLayout;
  // Eight groups side by side in the first start's 450 pixels, each as wide as its
  // "OFF" needs: no gap between them, no margin but the group's own frame.
  bank->setHorizontalSpacing(0);
  for (int k = 1; k <= AMIX_BANK; ++k) {
    const auto i = static_cast<size_t>(k - 1);
    RadioGroup* group = ChRG[i] = new RadioGroup(channel_caption(i), {"OFF", "X", "Y"}, this);
    group->setObjectName(QStringLiteral("ChRG%1").arg(k));
    group->layout()->setContentsMargins(0, 2, 0, 2);
    // Clicks that arrive while SETUPAUTOMIX2 is setting the groups are skipped, so showing a bank
    // never counts as an edit of AMCURR.
    group->on_click = [this, k](int) {
      if (!showing_) guarded([&] { ChRGSelectionChange(k); });
    };
    Slider* slider = WeightSlider[i] = new Slider(this);
    slider->setObjectName(QStringLiteral("WeightSlider%1").arg(k));
    // The bottom starts at AMMIN and set_weight_minimum can move it later; the top is the 12 dB
    // that weight_position also holds to.
    slider->set_range(static_cast<float>(AMMIN), static_cast<float>(AMIX_WEIGHT_MAX));
    slider->set_steps(0.5f, 1.0f, 10.0f);
    slider->set_origin(0.0f);
    // on_change only updates the caption, and AMCURR is written in on_exit, so a drag does not
    // redraw the summary grid at every step.
    slider->on_change = [this, k] { guarded([&] { WeightSliderChange(k); }); };
    slider->on_exit = [this, k] { guarded([&] { WeightSliderExit(k); }); };
    // Gives each slider its caption before the user first moves it.
    WeightSliderChange(k);
    bank->addWidget(group, 0, k - 1);
    bank->addWidget(slider, 1, k - 1);
  }
  // The slider row takes the spare height and the group row keeps its natural size.
  bank->setRowStretch(1, 1);
  layout->addLayout(bank, 1);

  ChBankRG->on_click = [this](int) { guarded([this] { ChBankRGSelectionChange(); }); };
  Enable2CheckGroup->on_click = [this](int) { guarded([this] { Enable2CheckGroupExit(); }); };
  Lock2CheckGroup->on_click = [this](int) { guarded([this] { Lock2CheckGroupExit(); }); };
  connect(GetAmixBtn2, &QPushButton::clicked, this, [this] { guarded([this] { GetAmixBtn2Click(); }); });
  connect(SendAmixBtn2, &QPushButton::clicked, this, [this] { guarded([this] { SendAmixBtn2Click(); }); });
  connect(ResetBtn2, &QPushButton::clicked, this, [this] { guarded([this] { ResetBtn2Click(); }); });
  // The two "Send All" boxes are one setting.
  connect(SendAllAMCheckbox2, &QCheckBox::toggled, this, [this](bool on) {
    if (summary_) summary_->set_send_all(on);
  });
}

// All eight sliders get the same bottom, whichever bank is shown.
void AutoMixPage::set_weight_minimum(int32_t min) {
  for (Slider* s : WeightSlider) s->set_minimum(static_cast<float>(min));
}

// Qt's setChecked emits no toggled when the state is unchanged, so the echo from the summary page
// stops here instead of looping.
void AutoMixPage::set_send_all(bool on) { SendAllAMCheckbox2->setChecked(on); }

// Returns a zero-based AMCURR index: with bank 9-16 chosen, control k=3 gives 8+3-1=10, which is
// the record of channel 11.
size_t AutoMixPage::channel_of(int k) const {
  return static_cast<size_t>((ChBankRG->item_index() == 1 ? AMIX_BANK : 0) + k - 1);
}

void AutoMixPage::SETUPAUTOMIX2() {
  // showing_ stays set while the controls are filled, so their handlers do not write back into
  // AMCURR.
  const ScopedSet quiet(showing_, true);
  if (summary_) {
    for (int item = 0; item < 2; ++item) {
      Enable2CheckGroup->set_checked(item, summary_->enabled(item));
      Lock2CheckGroup->set_checked(item, summary_->locked(item));
    }
    SendAllAMCheckbox2->setChecked(summary_->send_all());
  }
  // AMCHSTART records the first zero-based channel of the shown bank, either 0 or 8.
  AMCHSTART = ChBankRG->item_index() == 1 ? AMIX_BANK : 0;
  for (int k = 1; k <= AMIX_BANK; ++k) {
    const size_t c = channel_of(k);
    const TaInput& rec = AMCURR[c];
    // The captions follow the bank, because the same eight groups serve both banks.
    ChRG[static_cast<size_t>(k - 1)]->setTitle(channel_caption(c));
    // A group outside 0..2 selects no item.
    ChRG[static_cast<size_t>(k - 1)]->set_item_index(rec.GROUP);
    WeightSlider[static_cast<size_t>(k - 1)]->set_position(rec.WEIGHT);
  }
}

// The link check runs before the null test, so its message box can appear even when no summary
// page is attached. After the read, this page is redrawn from the refreshed AMCURR.
void AutoMixPage::GetAmixBtn2Click() {
  if (!automix_link_ready() || !summary_) return;
  summary_->GETAUTOMIX();
  SETUPAUTOMIX2();
}

void AutoMixPage::SendAmixBtn2Click() {
  if (!automix_link_ready() || !summary_) return;
  // Sending changes no stored values, so no redraw is needed afterwards.
  summary_->SENDAUTOMIX();
}

void AutoMixPage::ResetBtn2Click() {
  if (summary_) summary_->RESETAUTOMIX();
}

void AutoMixPage::ChRGSelectionChange(int k) {
  // An index below 0 means no item is selected (for example, a group outside 0..2), and AMCURR is
  // then left unchanged.
  const int index = ChRG[static_cast<size_t>(k - 1)]->item_index();
  if (index < 0) return;
  AMCURR[channel_of(k)].GROUP = index;
  // The summary grid shows AMCURR as well, so it is redrawn after each edit made here.
  if (summary_) summary_->SETUPAUTOMIX1();
}

void AutoMixPage::WeightSliderChange(int k) {
  Slider* s = WeightSlider[static_cast<size_t>(k - 1)];
  // The caption tracks the slider's position during a drag, while the stored weight waits for
  // WeightSliderExit.
  s->set_caption(qstr(decimal2_text(s->position())));
}

void AutoMixPage::WeightSliderExit(int k) {
  // The weight is stored only when the user leaves the slider.
  AMCURR[channel_of(k)].WEIGHT = WeightSlider[static_cast<size_t>(k - 1)]->position();
  if (summary_) summary_->SETUPAUTOMIX1();
}

void AutoMixPage::Enable2CheckGroupExit() {
  if (!summary_) return;
  // Both items are copied on every click. The summary page's groups are the ones that are sent and
  // written to files.
  for (int item = 0; item < 2; ++item) summary_->set_enabled(item, Enable2CheckGroup->checked(item));
}

void AutoMixPage::Lock2CheckGroupExit() {
  if (!summary_) return;
  for (int item = 0; item < 2; ++item) summary_->set_locked(item, Lock2CheckGroup->checked(item));
}

} // namespace cuebench
