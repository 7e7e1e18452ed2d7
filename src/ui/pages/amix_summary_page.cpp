/*
 * Shows and edits the automix values: a grid of group and weight cells per channel, Enable and
 * Lock check groups for two items, a source choice and Get, Send and Reset buttons. The values
 * live in the shared AMBASE and AMCURR records. Grid edits write AMCURR. GETAUTOMIX queries the
 * console and copies the answers into both records. SENDAUTOMIX sends only the channels where
 * AMCURR differs from AMBASE, unless Send All is ticked. Every message goes out through
 * OSCSENDRECD by way of the shared COMMANDSTR, TYPESTR and value globals, so these are set just
 * before each call.
 */
#include "ui/pages/amix_summary_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_format.h"
#include "link/number_parse.h"
#include "link/osc_range_sender.h"
#include "link/osc_sender.h"
#include "link/oscutils.h"
#include "link/osctxrx.h"
#include "link/scoped_value.h"
#include "ui/check_group.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/pages/setup_page.h"
#include "ui/qt_strings.h"
#include "ui/string_grid.h"
#include "ui/window_state.h"

namespace cuebench {

namespace {

// The pick list of the "Assign" column: a drop-down of the three groups. A pick is
// taken at once; the cell then shows the picked text.
class PickListDelegate final : public QStyledItemDelegate {
public:
  PickListDelegate(QStringList items, QObject* parent) : QStyledItemDelegate(parent), items_(std::move(items)) {}

  // Called with the grid row counted from 1 and the text that was picked.
  std::function<void(int row, const QString& picked)> on_pick; // row from 1

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* combo = new QComboBox(parent);
    combo->setObjectName("aMixPickList");
    combo->addItems(items_);
    // createEditor is const, but the signals must be emitted on a non-const object; the row is
    // fixed when the editor is made.
    auto* self = const_cast<PickListDelegate*>(this);
    const int row = index.row() + 1;
    // Committing and closing on activated makes a single pick take effect at once, without the
    // user having to leave the cell.
    connect(combo, &QComboBox::activated, self, [self, combo, row] {
      const QString picked = combo->currentText();
      emit self->commitData(combo);
      emit self->closeEditor(combo);
      // on_pick runs after the cell already holds the new text; guarded keeps any exception out of
      // the event loop.
      if (self->on_pick) guarded([&] { self->on_pick(row, picked); });
    });
    return combo;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* combo = static_cast<QComboBox*>(editor);
    const int k = combo->findText(index.data().toString());
    // Text that is not among the items leaves the combo on its first item.
    if (k >= 0) combo->setCurrentIndex(k);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    model->setData(index, static_cast<QComboBox*>(editor)->currentText());
  }

private:
  QStringList items_;
};

// Used only as the total in GETAUTOMIX's message about unanswered queries: two per channel (group
// and weight) plus 4.
constexpr int AMIX_QUERIES = 4 + 2 * AMIX_CHANNELS;

} // namespace

// The channel number goes through ADDZEROPREFIX with width 2 between "/ch/" and "/automix/".
std::string automix_address(int channel, const char* what) {
  return "/ch/" + ADDZEROPREFIX(channel, 2) + "/automix/" + what;
}

bool automix_link_ready() {
  // Blocks only when sending is on and the link is down; with sending off the action goes ahead,
  // and GETAUTOMIX then reports that nothing was read.
  if (!UDPCONNECTED && SENDOSC) {
    show_message(qstr(NOTCONNECTEDSTR));
    return false;
  }
  return true;
}

float weight_position(float weight) {
  const auto lo = static_cast<float>(AMMIN), hi = static_cast<float>(AMIX_WEIGHT_MAX);
  // A minimum at or above the top leaves no range to place a weight in.
  if (!(lo < hi)) return 0.0f;
  // A NaN weight maps to the minimum, and any other weight is clamped into [AMMIN,
  // AMIX_WEIGHT_MAX]; the position that comes out is clamped into 0..1.
  const float w = std::isnan(weight) ? lo : std::clamp(weight, lo, hi);
  return std::clamp(LIN2OSC(w, lo, hi), 0.0f, 1.0f);
}

AmixSummaryPage::AmixSummaryPage(QWidget* parent) : Page(parent) {
  setObjectName("AutoMix1TabSheet");
  auto* layout = new QHBoxLayout(this);

  aMixStringGrid = new StringGrid({tr("Assign"), tr("Weight")}, this);
  aMixStringGrid->setObjectName("aMixStringGrid");
  aMixStringGrid->reset_rows(AMIX_CHANNELS);
  // The rows are the channels: they keep their places.
  aMixStringGrid->verticalHeader()->setSectionsMovable(false);
  aMixStringGrid->setColumnWidth(ASSIGN_COL - 1, 70);
  auto* pick = new PickListDelegate({"OFF", "X", "Y"}, aMixStringGrid);
  pick->on_pick = [this](int row, const QString& picked) { aMixStringGridPickListSelect(row, picked); };
  aMixStringGrid->setItemDelegateForColumn(ASSIGN_COL - 1, pick);
  aMixStringGrid->setMinimumWidth(190);
  layout->addWidget(aMixStringGrid, 1);

  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel(tr("Source/Destination"), this));
  SourceComboBox = new QComboBox(this);
  SourceComboBox->setObjectName("SourceComboBox");
  SourceComboBox->addItems({tr("X-Air"), tr("Scene"), tr("Tidbit")});
  side->addWidget(SourceComboBox);
  AmixTitleLabel = new QLabel(tr("Title"), this);
  AmixTitleLabel->setObjectName("AmixTitleLabel");
  side->addWidget(AmixTitleLabel);
  AmixTitleEdit = new QLineEdit(tr("Automix 1"), this);
  AmixTitleEdit->setObjectName("AmixTitleEdit");
  side->addWidget(AmixTitleEdit);

  auto* groups = new QHBoxLayout;
  Enable1CheckGroup = new CheckGroup(tr("Enable"), {"X", "Y"}, this);
  Enable1CheckGroup->setObjectName("Enable1CheckGroup");
  Lock1CheckGroup = new CheckGroup(tr("Lock"), {"X", "Y"}, this);
  Lock1CheckGroup->setObjectName("Lock1CheckGroup");
  groups->addWidget(Enable1CheckGroup);
  groups->addWidget(Lock1CheckGroup);
  side->addLayout(groups);

  GetAmixBtn1 = named_button(this, "GetAmixBtn1", tr("Get"));
  SendAmixBtn1 = named_button(this, "SendAmixBtn1", tr("Send"));
  ResetBtn1 = named_button(this, "ResetBtn1", tr("Reset"));
  auto* buttons = new QGridLayout;
  buttons->addWidget(GetAmixBtn1, 0, 0);
  buttons->addWidget(SendAmixBtn1, 0, 1);
  buttons->addWidget(ResetBtn1, 1, 0);
  side->addLayout(buttons);
  SendAllAMCheckbox = new QCheckBox(tr("Send All"), this);
  SendAllAMCheckbox->setObjectName("SendAllAMCheckbox");
  side->addWidget(SendAllAMCheckbox);
  side->addStretch(1);
  layout->addLayout(side);

  connect(GetAmixBtn1, &QPushButton::clicked, this, [this] { guarded([this] { GetAmixBtn1Click(); }); });
  connect(SendAmixBtn1, &QPushButton::clicked, this, [this] { guarded([this] { SendAmixBtn1Click(); }); });
  connect(ResetBtn1, &QPushButton::clicked, this, [this] { guarded([this] { ResetBtn1Click(); }); });
  connect(SourceComboBox, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { SourceComboBoxChange(); }); });
  connect(SendAllAMCheckbox, &QCheckBox::toggled, this, &AmixSummaryPage::send_all_changed);
  connect(aMixStringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // Only weight edits react here: the assign column goes through the pick delegate, and filling_
    // skips the cells the code writes itself.
    if (filling_ || !item || item->column() != WEIGHT_COL - 1) return;
    const int row = item->row() + 1;
    guarded([&] { aMixStringGridEditingDone(row); });
  });
  // Called once here so the button texts and the title's visibility match the source chosen at
  // start.
  SourceComboBoxChange();
}

bool AmixSummaryPage::enabled(int item) const { return Enable1CheckGroup->checked(item); }
bool AmixSummaryPage::locked(int item) const { return Lock1CheckGroup->checked(item); }
void AmixSummaryPage::set_enabled(int item, bool on) { Enable1CheckGroup->set_checked(item, on); }
void AmixSummaryPage::set_locked(int item, bool on) { Lock1CheckGroup->set_checked(item, on); }
bool AmixSummaryPage::send_all() const { return SendAllAMCheckbox->isChecked(); }
void AmixSummaryPage::set_send_all(bool on) { SendAllAMCheckbox->setChecked(on); }

int AmixSummaryPage::source() const { return SourceComboBox->currentIndex(); }
void AmixSummaryPage::set_source(int index) {
  // An index outside the list falls back to the console source.
  SourceComboBox->setCurrentIndex(index >= 0 && index < SourceComboBox->count() ? index : SOURCE_XAIR);
}

void AmixSummaryPage::OSCSENDRECD() {
  // SVALUE is filled from the typed value so that the log line shows it.
  if (TYPESTR == "i") SVALUE = int_to_str(IVALUE);
  else if (TYPESTR == "f") SVALUE = general_float_text(FVALUE);
  const std::string line = TYPESTR.empty() ? COMMANDSTR : COMMANDSTR + " ," + TYPESTR + " " + SVALUE;
  // When the setup page's receive format is 2, the line is logged as hex.
  const bool hex = setup_ && setup_->receive_format() == 2;
  emit log_line("Sent: " + (hex ? STRTOHEX(line, "", " ") : line));
  OSCSENDRANGEMSG(line);
  // Runs after the send so that messages the engine queued during it reach the log.
  emit messages_to_log();
}

// Reports success by whether EXPECTED_REPLIES changed across the send; callers then read TYPESTR,
// IVALUE and FVALUE as the reply.
bool AmixSummaryPage::query(const std::string& address) {
  COMMANDSTR = address;
  // An empty type sends the bare address, which OSCSENDRECD logs and sends without a value.
  TYPESTR.clear();
  const int64_t before = EXPECTED_REPLIES;
  OSCSENDRECD();
  return EXPECTED_REPLIES != before;
}

void AmixSummaryPage::send_int(const std::string& address, int32_t value) {
  COMMANDSTR = address;
  TYPESTR = "i";
  IVALUE = value;
  OSCSENDRECD();
}

void AmixSummaryPage::GETAUTOMIX() {
  int unanswered = 0;
  const auto lo = static_cast<float>(AMMIN), hi = static_cast<float>(AMIX_WEIGHT_MAX);
  {
    // DTIME is 10 higher while the reads run; near the int32 maximum it is left as it is, so that
    // adding 10 cannot overflow.
    const ScopedSet slower(DTIME, DTIME > std::numeric_limits<int32_t>::max() - 10 ? DTIME : DTIME + 10);
    // A value counts only when the console answered with one of its kind: a query
    // without a reply would read as 0 and switch the console's automix off at the
    // next send.
    const auto int_reply = [&](const std::string& address, int32_t& out) {
      // The reply must carry an 'i' type, or the query counts as unanswered and out keeps its
      // value.
      const bool ok = query(address) && TYPESTR.find('i') != std::string::npos;
      if (ok) out = IVALUE;
      else ++unanswered;
      return ok;
    };
    for (const AutomixSwitch& s : AUTOMIX_SWITCHES) {
      int32_t v = 0;
      if (!int_reply(s.address, v)) continue;
      // A value of 1 ticks the box, and any other number unticks it.
      if (s.lock) set_locked(s.item, v == 1);
      else set_enabled(s.item, v == 1);
    }
    for (int n = 1; n <= AMIX_CHANNELS; ++n) {
      TaInput& base = AMBASE[static_cast<size_t>(n - 1)];
      TaInput& curr = AMCURR[static_cast<size_t>(n - 1)];
      int32_t group = 0;
      // The reply goes into both base and current, so the next send sees no change for this
      // channel.
      if (int_reply(automix_address(n, "group"), group)) base.GROUP = curr.GROUP = group;
      // The weight must come back as a finite float; OSC2LIN turns that position back into a
      // weight between AMMIN and AMIX_WEIGHT_MAX.
      if (query(automix_address(n, "weight")) && TYPESTR.find('f') != std::string::npos && std::isfinite(FVALUE))
        base.WEIGHT = curr.WEIGHT = OSC2LIN(FVALUE, lo, hi);
      else ++unanswered;
    }
  }
  // The grid is refreshed and listeners are told even when some queries failed; the values that
  // were kept stay on show.
  SETUPAUTOMIX1();
  emit automix_changed();
  if (unanswered == 0) return;
  std::string text;
  // With sending off every query fails, so a single message covers all of them.
  if (!SENDOSC) text = "Nothing was read: sending to the console is off";
  else
    text = "The console gave no value for " + int_to_str(unanswered) + " of " + int_to_str(AMIX_QUERIES) +
           " automix queries: those values were kept";
  emit log_line("Error: " + text);
  show_message(qstr(text));
}

void AmixSummaryPage::SENDAUTOMIX() {
  // The switches are always sent, 1 or 0 from their check boxes, whatever Send All says.
  for (const AutomixSwitch& s : AUTOMIX_SWITCHES) send_int(s.address, (s.lock ? locked(s.item) : enabled(s.item)) ? 1 : 0);
  const bool all = send_all();
  for (int n = 1; n <= AMIX_CHANNELS; ++n) {
    const TaInput& base = AMBASE[static_cast<size_t>(n - 1)];
    const TaInput& curr = AMCURR[static_cast<size_t>(n - 1)];
    if (base.GROUP != curr.GROUP || all) send_int(automix_address(n, "group"), curr.GROUP);
    if (base.WEIGHT != curr.WEIGHT || all) {
      COMMANDSTR = automix_address(n, "weight");
      TYPESTR = "f";
      // The weight goes out as its 0..1 position from weight_position.
      FVALUE = weight_position(curr.WEIGHT);
      OSCSENDRECD();
    }
  }
  // Reports that values were sent whenever SENDOSC is on; replies are not checked.
  show_message(SENDOSC ? tr("Automix values have been sent") : tr("Nothing was sent: sending to the console is off"));
}

void AmixSummaryPage::RESETAUTOMIX() {
  // Items 0 and 1 are the X and Y boxes of both check groups.
  for (int item = 0; item < 2; ++item) {
    set_enabled(item, false);
    set_locked(item, false);
  }
  {
    const ScopedSet quiet(filling_, true);
    for (int r = 1; r <= AMIX_CHANNELS; ++r) {
      // Only AMCURR is reset while AMBASE keeps its values, so the next send treats every channel
      // that had a value as changed.
      AMCURR[static_cast<size_t>(r - 1)] = TaInput{};
      aMixStringGrid->set_cell(r, ASSIGN_COL, "OFF");
      aMixStringGrid->set_cell(r, WEIGHT_COL, "0.00");
    }
  }
  emit automix_changed();
}

void AmixSummaryPage::show_weight(int row) {
  const ScopedSet quiet(filling_, true);
  // filling_ stops this write from firing aMixStringGridEditingDone again.
  aMixStringGrid->set_cell(row, WEIGHT_COL, qstr(decimal2_text(AMCURR[static_cast<size_t>(row - 1)].WEIGHT)));
}

void AmixSummaryPage::SETUPAUTOMIX1() {
  const ScopedSet quiet(filling_, true);
  for (int r = 1; r <= AMIX_CHANNELS; ++r) {
    const int32_t group = AMCURR[static_cast<size_t>(r - 1)].GROUP;
    // Another value (a strange reply) leaves the cell as it was.
    if (group >= 0 && group <= 2) aMixStringGrid->set_cell(r, ASSIGN_COL, AUTOMIX_GROUPS[group]);
    show_weight(r);
  }
}

void AmixSummaryPage::GetAmixBtn1Click() {
  if (!automix_link_ready()) return;
  // Any other source is a file, and the source index is passed on to the import.
  if (source() == SOURCE_XAIR) GETAUTOMIX();
  else AUTOMIXFROMFILE(source());
}

void AmixSummaryPage::SendAmixBtn1Click() {
  if (!automix_link_ready()) return;
  if (source() == SOURCE_XAIR) SENDAUTOMIX();
  else AUTOMIXTOFILE(source());
}

void AmixSummaryPage::SourceComboBoxChange() {
  const bool console = source() == SOURCE_XAIR;
  GetAmixBtn1->setText(console ? tr("Get") : tr("Import"));
  GetAmixBtn1->setToolTip(console ? tr("Get values from X-Air") : tr("Import values from a file"));
  SendAmixBtn1->setText(console ? tr("Send") : tr("Export"));
  SendAmixBtn1->setToolTip(console ? tr("Send values to X-Air") : tr("Export values to a file"));
  // The title is only needed for the file sources.
  AmixTitleLabel->setVisible(!console);
  AmixTitleEdit->setVisible(!console);
}

void AmixSummaryPage::aMixStringGridPickListSelect(int row, const QString& picked) {
  if (row < 1 || row > AMIX_CHANNELS) return;
  // The comparison ignores case, so "x" counts as X; any other text leaves the group unchanged.
  const QString text = picked.toUpper();
  int32_t& group = AMCURR[static_cast<size_t>(row - 1)].GROUP;
  if (text == QLatin1String("Y")) group = 2;
  else if (text == QLatin1String("X")) group = 1;
  else if (text == QLatin1String("OFF")) group = 0;
}

void AmixSummaryPage::aMixStringGridEditingDone(int row) {
  if (row < 1 || row > AMIX_CHANNELS) return;
  float weight = 0.0f;
  // The text is trimmed before parsing; if parsing fails, the record keeps its old weight and a
  // message is shown.
  if (try_str_to_float(trim_str(ustr(aMixStringGrid->cell(row, WEIGHT_COL))), weight)) {
    AMCURR[static_cast<size_t>(row - 1)].WEIGHT = weight;
  } else {
    show_message(tr("Weight value is not correct"));
  }
  // The cell shows what the record holds, in the grid's own form.
  show_weight(row);
}

} // namespace cuebench
