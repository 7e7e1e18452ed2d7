/*
 * Builds the OSC testing page and routes its input into sends. Picking a known address copies its
 * row's type letters and value into the edits and selects the matching radio item. Choosing a
 * radio item rewrites the type box, or clears and hides both edits for None. Send joins address,
 * type and value into one line and logs it. A line starting with '/' goes out as OSC; any other
 * line runs as a tidbit command. Every signal the constructor connects runs its handler inside
 * guarded.
 */
#include "ui/pages/testing_page.h"

#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "language/triggers.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_range_sender.h"
#include "link/osctxrx.h"
#include "link/osc_text_line.h"
#include "link/udp_component.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/message_log.h"
#include "ui/qt_strings.h"
#include "ui/radio_group.h"
#include "ui/window_state.h"

namespace cuebench {

namespace {

// The items of "Value Type" and the type text each puts into the type box.
struct TypeItem {
  const char* item;
  std::string_view type_text;
};

// Array order is the radio order: NONE_ITEM, FIRST_VALUES_ITEM and MULTIPLE_ITEM index into it, so
// reordering items must move them too.
constexpr TypeItem TYPE_ITEMS[] = {
    {"None", ""},      {"Integer", ",i"}, {"Float", ",f"},  {"String", ",s"},  {"Toggle", ",t"},
    {"Percent", ",p"}, {"Db", ",d"},      {"Linear", ",l"}, {"Bitmap", ",%"}, {"Multiple", ",si"},
};
constexpr int NONE_ITEM = 0;
// Items 7 to 9 (Linear, Bitmap, Multiple) relabel the value edit "Values".
constexpr int FIRST_VALUES_ITEM = 7; // from "Linear" on the label reads "Values"
constexpr int MULTIPLE_ITEM = 9;

// The item whose type text is text; "Multiple" for any other letters, which stay as
// the row gives them.
int type_item_of(std::string_view text) {
  // Matches the whole type text: "" gives 0 (None), ",f" gives 2 (Float), and ",ff" matches no
  // item, so it gives MULTIPLE_ITEM, 9.
  const auto it = std::find_if(std::begin(TYPE_ITEMS), std::end(TYPE_ITEMS),
                               [&](const TypeItem& t) { return t.type_text == text; });
  return it == std::end(TYPE_ITEMS) ? MULTIPLE_ITEM : static_cast<int>(it - std::begin(TYPE_ITEMS));
}

// The Ignored horizontal policy keeps a long reply from widening the window; the grid's column
// stretches alone set the width, down to 40 pixels.
QLabel* reply_label(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::StyledPanel);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setAutoFillBackground(true);
  label->setMinimumWidth(40);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  return label;
}

} // namespace

TestingPage::TestingPage(QWidget* parent) : Page(parent) {
  setObjectName("TestingTabSheet");
  auto* layout = new QVBoxLayout(this);

  auto* command_row = new QHBoxLayout;
  CommandEdit = new QComboBox(this);
  CommandEdit->setObjectName("CommandEdit");
  CommandEdit->setToolTip(tr("Provide OSC command"));
  CommandEdit->setEditable(true);
  // Typed text is never added as an item, so the list stays exactly the command list's addresses,
  // which CommandEditChange's findText depends on.
  CommandEdit->setInsertPolicy(QComboBox::NoInsert);
  CommandEdit->setMaxVisibleItems(20);
  CommandEdit->completer()->setCompletionMode(QCompleter::InlineCompletion);
  CommandEdit->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  command_row->addWidget(new QLabel(tr("Cmd"), this));
  command_row->addWidget(CommandEdit, 1);
  layout->addLayout(command_row);

  auto* type_row = new QHBoxLayout;
  QStringList items;
  for (const TypeItem& t : TYPE_ITEMS) items << tr(t.item);
  TypeRadioGroup = new RadioGroup(tr("Value Type"), items, this, 5);
  TypeRadioGroup->setObjectName("TypeRadioGroup");
  TypeRadioGroup->setToolTip(tr("Choose type of value(s)"));
  type_row->addWidget(TypeRadioGroup, 1);
  auto* values = new QGridLayout;
  TypeLabel = new QLabel(tr("Type"), this);
  TypeEdit = named_edit(this, "TypeEdit", tr("Provide type of value(s)"));
  TypeEdit->setMaximumWidth(80);
  ValueLabel = new QLabel(tr("Value"), this);
  ValueLabel->setObjectName("ValueLabel");
  ValueEdit = named_edit(this, "ValueEdit", tr("Provide appropriate value(s)"));
  values->addWidget(TypeLabel, 0, 0);
  values->addWidget(TypeEdit, 1, 0);
  values->addWidget(ValueLabel, 0, 1);
  values->addWidget(ValueEdit, 1, 1);
  values->setColumnStretch(1, 1);
  values->setRowStretch(2, 1);
  type_row->addLayout(values, 1);
  layout->addLayout(type_row);

  auto* buttons = new QHBoxLayout;
  TestSendBtn = named_button(this, "TestSendBtn", tr("Send"), tr("Send OSC to X-Air"));
  PurgeBtn = named_button(this, "PurgeBtn", tr("Purge OSC"), tr("Purge OSC from cue"));
  ToTidbitsBtn = named_button(this, "ToTidbitsBtn", tr("To Tidbits"), tr("Send last OSC command to current tidbit"));
  ClearEditBtn = named_button(this, "ClearEditBtn", tr("Clear memo"), {});
  for (QPushButton* b : {TestSendBtn, PurgeBtn, ToTidbitsBtn, ClearEditBtn}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  auto* received = new QGroupBox(tr("Received OSC"), this);
  auto* grid = new QGridLayout(received);
  RetCmdText = reply_label(received, "RetCmdText");
  RetTypeText = reply_label(received, "RetTypeText");
  RetValueText = reply_label(received, "RetValueText");
  grid->addWidget(RetCmdText, 0, 0);
  grid->addWidget(RetTypeText, 0, 1);
  grid->addWidget(RetValueText, 0, 2);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 3);
  layout->addWidget(received);

  TestMemo = new QPlainTextEdit(this);
  TestMemo->setObjectName("TestMemo");
  TestMemo->setReadOnly(true);
  TestMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  keep_newest_lines(*TestMemo);
  TestMemo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(TestMemo, 1);

  // on_click is not yet set here, so the click handler is run by hand to start with the type and
  // value fields empty and hidden.
  TypeRadioGroup->set_item_index(NONE_ITEM);
  TypeRadioGroupClick();
  TypeRadioGroup->on_click = [this](int) { guarded([this] { TypeRadioGroupClick(); }); };
  // Fires on every keystroke as well as on picks; CommandEditChange ignores text that is not
  // exactly an item.
  connect(CommandEdit, &QComboBox::editTextChanged, this, [this] { guarded([this] { CommandEditChange(); }); });
  connect(CommandEdit->lineEdit(), &QLineEdit::returnPressed, this,
          [this] { guarded([this] { CommandEditKeyPress(); }); });
  connect(ValueEdit, &QLineEdit::returnPressed, this, [this] { guarded([this] { ValueEditKeyPress(); }); });
  connect(TestSendBtn, &QPushButton::clicked, this, [this] { guarded([this] { TestSendBtnClick(); }); });
  connect(PurgeBtn, &QPushButton::clicked, this, [this] { guarded([this] { PurgeBtnClick(); }); });
  connect(ToTidbitsBtn, &QPushButton::clicked, this, [this] { guarded([this] { ToTidbitsBtnClick(); }); });
  connect(ClearEditBtn, &QPushButton::clicked, this, [this] { guarded([this] { ClearEditBtnClick(); }); });
}

void TestingPage::show_reply(const std::string& command, const std::string& types, const std::string& values) {
  RetCmdText->setText(qstr(command));
  RetTypeText->setText(qstr(types));
  RetValueText->setText(qstr(values));
}

void TestingPage::add_log_line(const std::string& line) { TestMemo->appendPlainText(qstr(line)); }

void TestingPage::take_messages() { move_messages_into(*TestMemo); }

void TestingPage::clear_log() { TestMemo->clear(); }

void TestingPage::set_memo_font_size(int size) {
  QFont f = TestMemo->font();
  f.setPointSize(size);
  TestMemo->setFont(f);
}

// Rows with an empty address stay in commands_ but get no item.
void TestingPage::set_commands(std::vector<CommandListRow> rows) {
  commands_ = std::move(rows);
  QStringList items;
  for (const CommandListRow& r : commands_)
    if (!r[0].empty()) items << qstr(r[0]);
  // The box keeps what it shows; only its list is new.
  const QString text = CommandEdit->currentText();
  // Without the blocker, clear and addItems would fire editTextChanged and overwrite the type and
  // value edits. Index -1 followed by setEditText restores the typed text without selecting an
  // item.
  const QSignalBlocker block(CommandEdit);
  CommandEdit->clear();
  CommandEdit->addItems(items);
  CommandEdit->setCurrentIndex(-1);
  CommandEdit->setEditText(text);
}

void TestingPage::select_first_command() {
  if (CommandEdit->count() == 0) return;
  {
    // The blocker suppresses the signal so that CommandEditChange runs exactly once, by the direct
    // call below.
    const QSignalBlocker block(CommandEdit);
    CommandEdit->setCurrentIndex(0);
  }
  CommandEditChange();
}

void TestingPage::apply_receive_format(int index) {
  // Any index other than 0 or 1 leaves the button as it is.
  if (index == 0) ToTidbitsBtn->setEnabled(true);
  else if (index == 1) ToTidbitsBtn->setEnabled(false);
}

void TestingPage::TypeRadioGroupClick() {
  // An index of -1 (no selection) counts as None too. Example: 3 (String) puts ",s" in the type
  // box under "Value"; 8 (Bitmap) puts ",%" under "Values".
  const int k = TypeRadioGroup->item_index();
  ValueLabel->setText(k >= FIRST_VALUES_ITEM ? tr("Values") : tr("Value"));
  const bool none = k <= NONE_ITEM;
  if (none) {
    TypeEdit->clear();
    ValueEdit->clear();
    TYPESTR.clear();
  } else {
    TypeEdit->setText(qstr(TYPE_ITEMS[k].type_text));
  }
  for (QWidget* w : {static_cast<QWidget*>(TypeLabel), static_cast<QWidget*>(TypeEdit),
                     static_cast<QWidget*>(ValueLabel), static_cast<QWidget*>(ValueEdit)})
    w->setVisible(!none);
}

void TestingPage::CommandEditChange() {
  const std::string address = ustr(CommandEdit->currentText());
  // Only an exact, case-sensitive match with an item continues, so a partial or differently cased
  // address changes nothing.
  if (address.empty() || CommandEdit->findText(qstr(address), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) return;
  // The row that holds the address, wherever the table's edits have put it.
  const auto row = std::find_if(commands_.begin(), commands_.end(),
                                [&](const CommandListRow& r) { return r[0] == address; });
  if (row == commands_.end()) return;
  // Example: row {"/x", "f", "0.5"} gives types ",f", value "0.5" and item 2 (Float).
  const std::string types = (*row)[1].empty() ? std::string() : "," + (*row)[1];
  TypeEdit->setText(qstr(types));
  ValueEdit->setText(qstr((*row)[2]));
  const int k = type_item_of(types);
  TypeRadioGroup->set_item_index(k); // its click runs when the selection changes
  // The click writes the item's own type text, such as ",si" for Multiple, so the row's letters
  // are written back: ",ff" becomes ",si" and is then restored to ",ff". For None, the click has
  // already cleared both edits, the row's value included.
  if (k != NONE_ITEM) TypeEdit->setText(qstr(types));
}

void TestingPage::TestSendBtnClick() {
  if (!UDPCONNECTED) {
    show_message(qstr(NOTCONNECTEDSTR));
    return;
  }
  CHECKTRIGGERS();
  const std::string c = ustr(CommandEdit->currentText());
  if (c.empty()) return;
  const std::string type = ustr(TypeEdit->text());
  // Example: "/x", ",f", "0.5" gives "/x ,f 0.5"; an empty value is trimmed away, and an empty
  // type sends the address alone, ignoring the value.
  const std::string line = type.empty() ? c : trim_str(c + " " + type + " " + ustr(ValueEdit->text()));
  // The line is logged before it is parsed, so a line that fails to parse still shows as sent.
  add_log_line("Sent: " + line);
  if (line[0] == '/') {
    if (STRTOOSC(line)) OSCSENDRANGEMSG(line);
    else show_message(tr("Value does not match the type"));
  } else {
    run_tidbit_command(line);
  }
}

void TestingPage::PurgeBtnClick() {
  // Nothing happens while LUDP is null.
  if (LUDP) LUDP->CallAction();
}

void TestingPage::ToTidbitsBtnClick() {
  const std::string c = ustr(CommandEdit->currentText());
  // Unlike Send, the line is not trimmed and includes empty parts: "/x" with an empty type and
  // value gives "/x" followed by two spaces.
  if (!c.empty()) emit line_to_tidbits(c + " " + ustr(TypeEdit->text()) + " " + ustr(ValueEdit->text()));
}

// Clears only the log view, the same as clear_log.
void TestingPage::ClearEditBtnClick() { TestMemo->clear(); }

} // namespace cuebench
