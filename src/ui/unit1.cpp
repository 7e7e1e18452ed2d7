#include "ui/unit1.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

#include "language/triggers.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/osc_connect.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"
#include "ui/dialogs.h"
#include "ui/file_io.h"
#include "ui/led.h"
#include "ui/pages/amix_summary_page.h"
#include "ui/pages/automix_page.h"
#include "ui/pages/chat_page.h"
#include "ui/pages/cmd_editor_page.h"
#include "ui/pages/custom_page.h"
#include "ui/pages/setup_page.h"
#include "ui/pages/testing_page.h"
#include "ui/pages/tidbits_page.h"
#include "ui/radio_group.h"
#include "ui/string_grid.h"

#ifndef CUEBENCH_VERSION
#define CUEBENCH_VERSION "0.0.0"
#endif

namespace cuebench {

TForm1* FORM1 = nullptr;
std::string HDRPREFIX = "#1.10#";
bool ADVTIDBIT = false;
int32_t AMCHSTART = 0;
int32_t AMMIN = -24;
StringList TMPSL;
std::string CURRCAB;

std::string program_version() { return CUEBENCH_VERSION; }

namespace {

QColor color_of(ColorValue v) {
  const auto u = static_cast<uint32_t>(v);
  return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

void set_colors(QWidget* w, const QColor& background, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
}

QLabel* caption_label(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  return label;
}

// Restores a value when the scope ends, also by an exception.
template <class T>
class Restore {
public:
  Restore(T& ref, T value) : ref_(ref), old_(ref) { ref_ = value; }
  ~Restore() { ref_ = old_; }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

private:
  T& ref_;
  T old_;
};

} // namespace

TForm1::TForm1(const SettingsReader& settings, QWidget* parent) : QWidget(parent) {
  setObjectName("Form1");
  FORM1 = this;
  build_header();
  build_pages();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(HeaderPanel);
  layout->addWidget(MainPageControl, 1);
  setMinimumSize(450, 250);
  connect_handlers();
  guarded([&] { FormCreate(settings); });
}

TForm1::~TForm1() {
  if (receive_view() == this) set_receive_view(nullptr);
  if (LUDP) LUDP->OnDatagramReady = nullptr;
  qApp->removeEventFilter(this);
  if (FORM1 == this) FORM1 = nullptr;
}

void TForm1::build_header() {
  HeaderPanel = new QFrame(this);
  HeaderPanel->setObjectName("HeaderPanel");
  HeaderPanel->setAutoFillBackground(true);
  HeaderPanel->setFrameShape(QFrame::NoFrame);
  auto* g = new QGridLayout(HeaderPanel);
  g->setContentsMargins(8, 4, 8, 6);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(2);

  IPEdit = new QLineEdit(QStringLiteral("192.168.1.1"), HeaderPanel);
  IPEdit->setObjectName("IPEdit");
  IPEdit->setToolTip(tr("Provide the X-Air IP address"));
  IPEdit->setFixedWidth(112);
  PortEdit = new QLineEdit(QStringLiteral("10024"), HeaderPanel);
  PortEdit->setObjectName("PortEdit");
  PortEdit->setToolTip(tr("X-Air port is always 10024"));
  PortEdit->setFixedWidth(54);
  SearchCheckBox = new QCheckBox(tr("Search"), HeaderPanel);
  SearchCheckBox->setObjectName("SearchCheckBox");
  SearchCheckBox->setToolTip(tr("Search for X-Air"));
  ConnectBtn = new QPushButton(tr("Connect"), HeaderPanel);
  ConnectBtn->setObjectName("ConnectBtn");
  ConnectBtn->setToolTip(tr("Connect to the X-Air"));
  ConnectBtn->setMinimumWidth(84);
  ConnectLED = new Led(HeaderPanel);
  ConnectLED->setObjectName("ConnectLED");
  ConnectLED->setToolTip(tr("Connected when green"));
  ConnectLED->set_color(color_of(LED_RED));
  PushBtnCheckBox = new QCheckBox(tr("Push Button"), HeaderPanel);
  PushBtnCheckBox->setObjectName("PushBtnCheckBox");
  PushBtnCheckBox->setToolTip(tr("Launch a tidbit popup window"));
  AdvTbCheckBox = new QCheckBox(tr("Advance Next Tidbit"), HeaderPanel);
  AdvTbCheckBox->setObjectName("AdvTbCheckBox");
  AdvTbCheckBox->setToolTip(tr("Advance to the next tidbit"));

  g->addWidget(caption_label(tr("IP Address"), HeaderPanel), 0, 0);
  g->addWidget(IPEdit, 1, 0);
  g->addWidget(caption_label(tr("Port"), HeaderPanel), 0, 1);
  g->addWidget(PortEdit, 1, 1);
  g->addWidget(SearchCheckBox, 0, 2);
  g->addWidget(ConnectBtn, 1, 2);
  g->addWidget(ConnectLED, 1, 3, Qt::AlignCenter);
  g->setColumnStretch(4, 1);
  g->addWidget(PushBtnCheckBox, 0, 5);
  g->addWidget(AdvTbCheckBox, 1, 5);
}

void TForm1::build_pages() {
  MainPageControl = new QTabWidget(this);
  MainPageControl->setObjectName("MainPageControl");
  MainPageControl->setDocumentMode(true);
  MainPageControl->setUsesScrollButtons(true);
  AutoMix2TabSheet = new AutoMixPage;
  AutoMix1TabSheet = new AmixSummaryPage;
  CustomTabSheet = new CustomPage;
  TidbitsTabSheet = new TidbitsPage;
  ChatTabSheet = new ChatPage;
  TestingTabSheet = new TestingPage;
  CmdEditTabSheet = new CmdEditorPage;
  SetupTabSheet = new SetupPage;
  MainPageControl->addTab(AutoMix2TabSheet, tr("AutoMix"));
  MainPageControl->addTab(AutoMix1TabSheet, tr("AMix Summary"));
  MainPageControl->addTab(CustomTabSheet, tr("Custom"));
  MainPageControl->addTab(TidbitsTabSheet, tr("Tidbits"));
  MainPageControl->addTab(ChatTabSheet, tr("Chat"));
  MainPageControl->addTab(TestingTabSheet, tr("Testing"));
  MainPageControl->addTab(CmdEditTabSheet, tr("Cmd Editor"));
  MainPageControl->addTab(SetupTabSheet, tr("Setup"));
  TestMemo = TestingTabSheet->TestMemo;
}

void TForm1::connect_handlers() {
  auto click = [this](QPushButton* b) {
    connect(b, &QPushButton::clicked, this, [this] { guarded([this] { ConnectBtnClick(); }); });
  };
  click(ConnectBtn);
  click(CustomTabSheet->Connect2Btn);
  connect(MainPageControl, &QTabWidget::currentChanged, this,
          [this](int index) { guarded([&] { MainPageControlChange(index); }); });

  SetupPage* setup = SetupTabSheet;
  connect(setup->SendToOscCheckBox, &QCheckBox::toggled, this, [this] { guarded([this] { SendToOscCheckBoxChange(); }); });
  connect(setup->ShowHeaderCheckBox, &QCheckBox::toggled, this, [this](bool on) { show_header(on); });
  connect(setup->TabsCheckListBox, &QListWidget::itemChanged, this, [this] { guarded([this] { MAKETABSVISIBLE(); }); });
  connect(setup->AppTitleEdit, &QLineEdit::textChanged, this, [this](const QString& t) { setWindowTitle(t); });
  connect(setup->MinTbSpinEdit, &QSpinBox::valueChanged, this, [this](int n) { TidbitsTabSheet->set_min_tb(n); });
  connect(setup->MemoFontSizeSpinEdit, &QSpinBox::valueChanged, this, [this](int n) { set_font_size(n); });
  connect(setup->ShowHintCheckBox, &QCheckBox::toggled, this, [this](bool on) { set_show_hints(on); });
  connect(setup->TidbitDirectoryEdit, &QLineEdit::editingFinished, this, [this] {
    guarded([this] { TIDBITDIR = tidbit_folder(ustr(SetupTabSheet->TidbitDirectoryEdit->text())); });
  });
}

void TForm1::FormCreate(const SettingsReader& settings) {
  // The decoder's events are hooked by the engine; the window shows what it decodes.
  set_receive_view(this);
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { LTONIDLE(); });
    // A datagram that arrives unasked wakes the loop, so the idle hook takes it at once.
    if (LUDP) LUDP->OnDatagramReady = [dispatcher] { dispatcher->wakeUp(); };
  }

  HDRPREFIX = "#1.10#";
  ADVTIDBIT = false;
  AMCHSTART = 0;
  TMPSL.clear();

  const SetupValues v = read_setup_values(settings);
  WindowSettings w;
  w.real_values = v.real_values;
  w.new_fade = v.new_fade;
  w.osc_delay = v.osc_delay;
  w.upd_sn_delay = v.upd_sn_delay;
  w.upd_tid_delay = v.upd_tid_delay;
  w.fade_delay = v.fade_delay;
  w.send_to_osc = v.send_to_osc;
  w.app_path = with_trailing_slash(ustr(QCoreApplication::applicationDirPath()));
  w.app_ver = program_version();
  w.tidbit_dir = tidbit_folder(v.tidbit_dir);
  apply_window_settings(w);
  apply_setup_values(v);

  TestMemo->clear();
  // The first visible tab of the seven optional ones; tab 0 when none is visible.
  int first = 0;
  for (int k = 0; k < OPTIONAL_TABS; ++k) {
    if (SetupTabSheet->tab_ticked(k)) {
      first = k;
      break;
    }
  }
  if (MainPageControl->currentIndex() == first) MainPageControlChange(first);
  else MainPageControl->setCurrentIndex(first); // runs MainPageControlChange
}

void TForm1::apply_setup_values(const SetupValues& v) {
  SetupPage* setup = SetupTabSheet;
  move(v.form_left, v.form_top);
  resize(v.form_width, v.form_height);
  IPEdit->setText(qstr(v.ip));
  PortEdit->setText(qstr(v.port));
  SearchCheckBox->setChecked(v.search);
  PushBtnCheckBox->setChecked(v.popup_btn);
  AdvTbCheckBox->setChecked(v.adv_next_tb);
  {
    const QSignalBlocker block(setup->TabsCheckListBox);
    for (int k = 0; k < OPTIONAL_TABS; ++k) setup->set_tab_ticked(k, v.visible_tabs[static_cast<size_t>(k)]);
  }
  setup->ShowSetupCheckBox->setChecked(v.show_setup);
  setup->ShowHeaderCheckBox->setChecked(v.show_header);
  MAKETABSVISIBLE();

  setup->AppTitleEdit->setText(qstr(v.app_title));
  setWindowTitle(setup->AppTitleEdit->text());
  setup->RecFmtRadioGroup->set_item_index(v.rec_format);
  AMMIN = v.am_min;
  setup->MinTbSpinEdit->setValue(v.min_tb);
  TidbitsTabSheet->set_min_tb(v.min_tb);
  TidbitsTabSheet->clear_list();
  setup->TidbitDirectoryEdit->setText(qstr(v.tidbit_dir));
  setup->DefCabFnEdit->setText(qstr(v.def_cab_fn));
  apply_colors(v);
  setup->MemoFontSizeSpinEdit->setValue(v.font_size);
  set_font_size(v.font_size);
  setup->ShowHintCheckBox->setChecked(v.show_hint);
  set_show_hints(v.show_hint);
  // Runs the offline switch when the stored state differs from the box's.
  setup->SendToOscCheckBox->setChecked(v.send_to_osc);

  if (file_exists(v.def_cab_fn)) {
    CURRCAB = file_name_of(v.def_cab_fn);
    TidbitsTabSheet->TidbitsStringGrid->set_current_row(1);
    TidbitsTabSheet->LOADCABINET(v.def_cab_fn);
  } else {
    CURRCAB.clear();
  }
}

void TForm1::apply_colors(const SetupValues& v) {
  QPalette header = HeaderPanel->palette();
  header.setColor(QPalette::Window, color_of(v.header_color));
  HeaderPanel->setPalette(header);
  const QColor edit = color_of(v.bkgnd_color);
  const QColor non_edit = color_of(v.bkgnd_color1);
  const QColor font = color_of(v.font_color);
  for (QWidget* w : {static_cast<QWidget*>(IPEdit), static_cast<QWidget*>(PortEdit),
                     static_cast<QWidget*>(TidbitsTabSheet->TidbitMemo)})
    set_colors(w, edit, font);
  TidbitsTabSheet->TidbitsStringGrid->set_colors(edit, color_of(v.bkgnd_color2), font);
  for (QWidget* w : {static_cast<QWidget*>(TestMemo), static_cast<QWidget*>(TestingTabSheet->RetCmdText),
                     static_cast<QWidget*>(TestingTabSheet->RetTypeText),
                     static_cast<QWidget*>(TestingTabSheet->RetValueText)})
    set_colors(w, non_edit, font);
}

void TForm1::set_font_size(int size) {
  for (QPlainTextEdit* memo : {TestMemo, TidbitsTabSheet->TidbitMemo}) {
    QFont f = memo->font();
    f.setPointSize(size);
    memo->setFont(f);
  }
}

void TForm1::show_header(bool visible) {
  HeaderPanel->setVisible(visible);
  CustomTabSheet->show_connect(!visible);
}

void TForm1::set_show_hints(bool show) {
  show_hints_ = show;
  qApp->removeEventFilter(this);
  if (!show) qApp->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (!show_hints_ && event->type() == QEvent::ToolTip) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == this) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::LTONIDLE() {
  // A handler run from here may open a modal box whose loop blocks again.
  if (in_idle_) return;
  const Restore<bool> busy(in_idle_, true);
  guarded([] {
    if (!UDPCONNECTED || !LUDP) return;
    CHECKTRIGGERS();
    // An arriving datagram wakes the loop, so the hook takes only what is there and
    // never waits: the loop itself blocks until the next event.
    struct TimeoutBack {
      int32_t ms;
      ~TimeoutBack() {
        if (LUDP) LUDP->set_timeout(ms);
      }
    } back{LUDP->timeout()};
    LUDP->set_timeout(0);
    LUDP->CallAction();
  });
  arm_trigger_wake();
}

void TForm1::arm_trigger_wake() {
  if (!trigger_wake_) {
    trigger_wake_ = new QTimer(this);
    trigger_wake_->setSingleShot(true);
    // Its only job is to wake the loop; the idle hook then runs the due triggers.
    connect(trigger_wake_, &QTimer::timeout, this, [] {});
  }
  double next = 0.0;
  for (const TTriggerRec& t : TRIGGERARRAY)
    if (t.NEXTTIME != 0.0 && !t.TIDBIT.empty() && (next == 0.0 || t.NEXTTIME < next)) next = t.NEXTTIME;
  if (next == 0.0 || !UDPCONNECTED) {
    trigger_wake_->stop();
    return;
  }
  const double ms = (next - Now()) * MSECS_PER_DAY;
  // Capped so a clock change is noticed within the hour.
  const int wait = ms <= 0 ? 0 : ms > 3600000.0 ? 3600000 : static_cast<int>(ms) + 1;
  trigger_wake_->start(wait);
}

void TForm1::closeEvent(QCloseEvent* event) {
  guarded([this] { FormClose(); });
  event->accept();
}

void TForm1::FormClose() {
  if (UDPCONNECTED) {
    if (LUDP) LUDP->Disconnect();
    UDPCONNECTED = false;
  }
  TMPSL.clear();
}

void TForm1::MainPageControlChange(int index) {
  if (index < 0 || index >= MainPageControl->count()) return;
  const QString caption = MainPageControl->tabText(index);
  if (auto* page = qobject_cast<Page*>(MainPageControl->widget(index))) page->activated();
  CHATMODE = caption == QLatin1String("Chat");
  const bool tidbits = caption == QLatin1String("Tidbits");
  PushBtnCheckBox->setVisible(tidbits);
  AdvTbCheckBox->setVisible(tidbits);
}

void TForm1::MAKETABSVISIBLE() {
  for (int k = 0; k < OPTIONAL_TABS; ++k) MainPageControl->setTabVisible(k, SetupTabSheet->tab_ticked(k));
  MainPageControl->setTabVisible(OPTIONAL_TABS, SetupTabSheet->ShowSetupCheckBox->isChecked());
}

void TForm1::show_link_state(bool connected) {
  const QString text = connected ? tr("Disconnect") : tr("Connect");
  const QColor led = color_of(connected ? LED_GREEN : LED_RED);
  ConnectBtn->setText(text);
  CustomTabSheet->Connect2Btn->setText(text);
  ConnectLED->set_color(led);
  CustomTabSheet->Connect2LED->set_color(led);
}

void TForm1::ConnectBtnClick() {
  if (UDPCONNECTED) {
    if (LUDP) LUDP->Disconnect();
    show_link_state(false);
    UDPCONNECTED = false;
    add_log_line("Disonnected");
    return;
  }
  TYPESTR.clear();
  add_log_line("Sent: /info");
  if (SearchCheckBox->isChecked()) {
    const std::string address = OSCSEARCH(ustr(PortEdit->text()));
    if (!address.empty()) IPEdit->setText(qstr(address));
  } else {
    OSCCONNECT(ustr(IPEdit->text()), ustr(PortEdit->text()));
  }
  if (UDPCONNECTED) {
    show_link_state(true);
    AMMIN = VERSTR == "1.09" ? -24 : -12;
    add_log_line("Connected");
  } else {
    UDPCONNECTED = false;
    add_log_line(std::string(NOTCONNECTEDSTR));
    show_message(qstr(NOTCONNECTEDSTR));
  }
}

void TForm1::SendToOscCheckBoxChange() {
  SENDOSC = SetupTabSheet->SendToOscCheckBox->isChecked();
  if (SENDOSC) {
    // The link is not reopened; the user connects again.
    UDPCONNECTED = false;
    return;
  }
  if (UDPCONNECTED) {
    if (LUDP) LUDP->Disconnect();
    add_log_line("Disonnected");
    show_link_state(false);
  }
  // Offline: everything that needs a connection proceeds; packets are built, not sent.
  UDPCONNECTED = true;
}

void TForm1::set_reply_labels(const std::string& command, const std::string& types, const std::string& values) {
  TestingTabSheet->RetCmdText->setText(qstr(command));
  TestingTabSheet->RetTypeText->setText(qstr(types));
  TestingTabSheet->RetValueText->setText(qstr(values));
}

void TForm1::add_log_line(const std::string& line) { TestMemo->appendPlainText(qstr(line)); }

int TForm1::record_format() const {
  const int index = SetupTabSheet->RecFmtRadioGroup->item_index();
  return index < 0 ? 0 : index;
}

void TForm1::add_chat_line(const std::string& line) { ChatTabSheet->InMemo->appendPlainText(qstr(line)); }

void TForm1::pump_events() { QCoreApplication::processEvents(); }

} // namespace cuebench
