/*
 * Builds the main window: a header of connection controls above a tab widget whose eight pages are
 * wired to one another and to this window in connect_pages. FormCreate then loads the settings
 * into every control and picks the first visible tab. The window also runs the program's network
 * side from the event loop: before the loop blocks, LTONIDLE checks the triggers and takes the
 * waiting datagrams, and arm_trigger_wake sets a timer so the loop wakes when the next trigger is
 * due. Colours go to controls found by object name, and SAVEDEFAULTS writes control_values back to
 * the settings file.
 */
#include "ui/unit1.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "files/file_paths.h"
#include "language/triggers.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/osc_connect.h"
#include "link/osctxrx.h"
#include "link/scoped_value.h"
#include "link/udp_component.h"
#include "ui/aboutbox.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/led.h"
#include "ui/pages/amix_summary_page.h"
#include "ui/pages/automix_page.h"
#include "ui/pages/chat_page.h"
#include "ui/pages/cmd_editor_page.h"
#include "ui/pages/custom_page.h"
#include "ui/pages/custom_setup_page.h"
#include "ui/pages/setup_page.h"
#include "ui/pages/testing_page.h"
#include "ui/pages/tidbits_page.h"
#include "ui/qt_strings.h"

namespace cuebench {

namespace {

// The Setup tab follows the seven optional ones.
constexpr int SETUP_TAB = OPTIONAL_TABS;

QLabel* caption_label(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  return label;
}

} // namespace

TForm1::TForm1(const SettingsReader& settings, SettingsPlace place, QWidget* parent) : QWidget(parent) {
  setObjectName("Form1");
  // Set before anything else is built, so FORM1 already points here during start-up.
  FORM1 = this;
  window_state.settings_place = std::move(place);
  build_header();
  build_pages();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(HeaderPanel);
  layout->addWidget(MainPageControl, 1);
  setMinimumSize(450, 250);
  connect_pages();
  // Settings are read last, once every page exists and is wired, so each applied value can reach
  // the controls it affects.
  guarded([&] { FormCreate(settings); });
}

TForm1::~TForm1() {
  // Each hook set in FormCreate or set_show_hints is undone; the receive view is cleared only if
  // it is still this window.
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
  // Narrow enough that "Advance Next Tidbit" fits beside the connection controls in
  // the first start's 450 pixels.
  g->setContentsMargins(6, 4, 6, 6);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);

  IPEdit = new QLineEdit(QStringLiteral("192.168.1.1"), HeaderPanel);
  IPEdit->setObjectName("IPEdit");
  IPEdit->setToolTip(tr("Provide the X-Air IP address"));
  keep_room_for_text(IPEdit, QStringLiteral("255.255.255.255")); // the widest dotted address
  PortEdit = new QLineEdit(QStringLiteral("10024"), HeaderPanel);
  PortEdit->setObjectName("PortEdit");
  PortEdit->setToolTip(tr("X-Air port is always 10024"));
  keep_room_for_text(PortEdit);
  // A double click asks for the Setup password (eventFilter).
  PortEdit->installEventFilter(this);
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

  // The labels stand beside their edits, so that both edits keep room for twelve
  // characters and the tidbit switches still fit in the first start's width.
  g->addWidget(caption_label(tr("IP Address"), HeaderPanel), 0, 0);
  g->addWidget(IPEdit, 0, 1);
  g->addWidget(caption_label(tr("Port"), HeaderPanel), 1, 0);
  g->addWidget(PortEdit, 1, 1);
  g->addWidget(SearchCheckBox, 0, 2);
  g->addWidget(ConnectBtn, 1, 2);
  g->addWidget(ConnectLED, 1, 3, Qt::AlignCenter);
  // Column 4 takes all the spare width, pushing the tidbit switches to the right edge.
  g->setColumnStretch(4, 1);
  g->addWidget(PushBtnCheckBox, 0, 5);
  g->addWidget(AdvTbCheckBox, 1, 5);
}

void TForm1::build_pages() {
  MainPageControl = new QTabWidget(this);
  MainPageControl->setObjectName("MainPageControl");
  MainPageControl->setDocumentMode(true);
  MainPageControl->setUsesScrollButtons(true);
  // The pages are created without a parent; addTab reparents each one to the tab widget.
  AutoMix2TabSheet = new AutoMixPage;
  AutoMix1TabSheet = new AmixSummaryPage;
  CustomTabSheet = new CustomPage;
  TidbitsTabSheet = new TidbitsPage;
  ChatTabSheet = new ChatPage;
  TestingTabSheet = new TestingPage;
  CmdEditTabSheet = new CmdEditorPage;
  SetupTabSheet = new SetupPage;
  // Tab order matters: indices 0 to OPTIONAL_TABS - 1 are matched to SetupTabSheet->tab_ticked(k)
  // in MAKETABSVISIBLE and FormCreate, and Setup must sit at SETUP_TAB.
  MainPageControl->addTab(AutoMix2TabSheet, tr("AutoMix"));
  MainPageControl->addTab(AutoMix1TabSheet, tr("AMix Summary"));
  MainPageControl->addTab(CustomTabSheet, tr("Custom"));
  MainPageControl->addTab(TidbitsTabSheet, tr("Tidbits"));
  MainPageControl->addTab(ChatTabSheet, tr("Chat"));
  MainPageControl->addTab(TestingTabSheet, tr("Testing"));
  MainPageControl->addTab(CmdEditTabSheet, tr("Cmd Editor"));
  MainPageControl->addTab(SetupTabSheet, tr("Setup"));
}

void TForm1::connect_pages() {
  connect(ConnectBtn, &QPushButton::clicked, this, [this] { guarded([this] { ConnectBtnClick(); }); });
  // The Custom page's own Connect button runs the same handler as the header's; show_header shows
  // it while the header is hidden.
  connect(CustomTabSheet, &CustomPage::connect_clicked, this, [this] { guarded([this] { ConnectBtnClick(); }); });
  connect(MainPageControl, &QTabWidget::currentChanged, this,
          [this](int index) { guarded([&] { MainPageControlChange(index); }); });

  SetupPage* setup = SetupTabSheet;
  TidbitsTabSheet->attach_send_controls(PushBtnCheckBox, AdvTbCheckBox, setup);
  connect(TidbitsTabSheet, &TidbitsPage::messages_to_log, TestingTabSheet, &TestingPage::take_messages);
  connect(setup, &SetupPage::link_dropped, this, [this] {
    add_log_line("Disonnected");
    show_link_state(false);
  });
  connect(setup, &SetupPage::header_shown, this, &TForm1::show_header);
  connect(setup, &SetupPage::tabs_changed, this, &TForm1::MAKETABSVISIBLE);
  connect(setup, &SetupPage::app_title_changed, this, &QWidget::setWindowTitle);
  connect(setup, &SetupPage::min_tb_changed, TidbitsTabSheet, &TidbitsPage::set_min_tb);
  connect(setup, &SetupPage::memo_font_size_changed, this, &TForm1::set_memo_font_size);
  connect(setup, &SetupPage::show_hints_changed, this, &TForm1::set_show_hints);
  connect(setup, &SetupPage::about_clicked, this, [this] { guarded([this] { AboutBtnClick(); }); });
  connect(setup, &SetupPage::receive_format_changed, TestingTabSheet, &TestingPage::apply_receive_format);
  connect(setup, &SetupPage::save_requested, this, [this] { guarded([this] { SAVEDEFAULTS(); }); });
  connect(setup, &SetupPage::default_cabinet_chosen, this,
          [this](const std::string& path) { guarded([&] { TidbitsTabSheet->load_chosen_cabinet(path); }); });
  // Ending the program would lose typed text the same way closing the window would.
  ChatTabSheet->may_quit = [this] { return TidbitsTabSheet->may_leave_text(); };
  connect(setup, &SetupPage::command_list_chosen, this, [this] { guarded([this] { CmdEditTabSheet->LOADCMDEDITOR(); }); });
  // Each swatch chosen on the Setup page goes to the applier that paints it, and each applier also
  // updates the swatch shown on that page.
  connect(setup, &SetupPage::color_chosen, this, [this](Swatch swatch, ColorValue color) {
    switch (swatch) {
      case Swatch::header: set_header_color(color); break;
      case Swatch::edit: CHANGEBKGNDCOLOR(color); break;
      case Swatch::non_edit: CHANGEBKGNDCOLOR1(color); break;
      case Swatch::alternate: CHANGEBKGNDCOLOR2(color); break;
      case Swatch::font: CHANGEFONTCOLOR(color); break;
    }
  });

  // The command list fills the Testing page's address box after every change.
  CmdEditorPage* commands = CmdEditTabSheet;
  commands->attach_setup(setup);
  connect(commands, &CmdEditorPage::commands_changed, TestingTabSheet,
          [this, commands] { TestingTabSheet->set_commands(commands->command_list().rows); });
  connect(TestingTabSheet, &TestingPage::line_to_tidbits, TidbitsTabSheet, &TidbitsPage::add_editor_line);

  AmixSummaryPage* summary = AutoMix1TabSheet;
  AutoMixPage* bank = AutoMix2TabSheet;
  bank->set_summary_page(summary);
  summary->attach_setup(setup);
  connect(summary, &AmixSummaryPage::automix_changed, bank, &AutoMixPage::SETUPAUTOMIX2);
  connect(summary, &AmixSummaryPage::send_all_changed, bank, &AutoMixPage::set_send_all);
  connect(summary, &AmixSummaryPage::log_line, this, &TForm1::add_log_line);
  connect(summary, &AmixSummaryPage::messages_to_log, TestingTabSheet, &TestingPage::take_messages);

  CustomPage* custom = CustomTabSheet;
  CustomSetupPage* layout = setup->custom_setup();
  custom->set_layout_page(layout);
  connect(layout, &CustomSetupPage::shape_changed, custom, [custom] { custom->SETUPCUSTOMBUTTONS(); });
  connect(layout, &CustomSetupPage::update_requested, custom, [custom] { custom->UPDATECUSTOMBUTTONS(); });
  connect(layout, &CustomSetupPage::button_size_changed, custom, &CustomPage::set_button_size);
  // A button's "launch tid N" names a row of the tidbit list.
  custom->tidbit_filename = [this](int row) -> std::optional<std::string> {
    const std::vector<CabinetRow> rows = TidbitsTabSheet->cabinet_rows();
    // Rows are 1-based; a number outside the list gives nullopt.
    if (row < 1 || static_cast<size_t>(row) > rows.size()) return std::nullopt;
    return rows[static_cast<size_t>(row - 1)].filename;
  };
}

void TForm1::FormCreate(const SettingsReader& settings) {
  // The decoder's events are hooked by the engine; the window shows what it decodes.
  set_receive_view(this);
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
    // aboutToBlock is emitted each time the loop is about to wait for events, so LTONIDLE runs
    // after every batch of work.
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { LTONIDLE(); });
    // A datagram that arrives unasked wakes the loop, so the idle hook takes it at once.
    if (LUDP) LUDP->OnDatagramReady = [dispatcher] { dispatcher->wakeUp(); };
  }

  // The engine globals start from fixed values each time the window is created.
  HDRPREFIX = "#1.10#";
  ADVTIDBIT = false;
  AMCHSTART = 0;
  AMBASE = {};
  AMCURR = {};
  TMPSL.clear();
  AutoMix1TabSheet->SETUPAUTOMIX1();

  // app_path ends in a slash, so file names can be appended to it.
  const std::string app_path = with_trailing_slash(ustr(QCoreApplication::applicationDirPath()));
  const SetupValues v = read_setup_values(settings, app_path);
  WindowSettings w = engine_settings(v);
  w.app_path = app_path;
  w.app_ver = program_version();
  w.tidbit_dir = tidbit_folder(v.tidbit_dir);
  // The engine settings go in before apply_setup_values, whose delay spin edits read the variables
  // those settings set.
  apply_window_settings(w);
  apply_setup_values(v);

  TestingTabSheet->clear_log();
  // The first visible tab of the seven optional ones; tab 0 when none is visible.
  int first = 0;
  for (int k = 0; k < OPTIONAL_TABS; ++k) {
    if (SetupTabSheet->tab_ticked(k)) {
      first = k;
      break;
    }
  }
  // setCurrentIndex emits currentChanged only on a real change, so when the first tab is already
  // current its handler is called directly.
  if (MainPageControl->currentIndex() == first) MainPageControlChange(first);
  else MainPageControl->setCurrentIndex(first); // runs MainPageControlChange
}

// In the order the keys are read; each control's change handler runs as for a user.
void TForm1::apply_setup_values(const SetupValues& v) {
  SetupPage* setup = SetupTabSheet;
  move(v.form_left, v.form_top);
  resize(v.form_width, v.form_height);
  PULEFT = v.pu_left;
  PUTOP = v.pu_top;
  PUHEIGHT = v.pu_height;
  PUWIDTH = v.pu_width;
  setup->apply_popup_minimize(v);
  IPEdit->setText(qstr(v.ip));
  PortEdit->setText(qstr(v.port));
  SearchCheckBox->setChecked(v.search);
  PushBtnCheckBox->setChecked(v.popup_btn);
  AdvTbCheckBox->setChecked(v.adv_next_tb);
  setup->apply_tab_settings(v);
  // Runs after apply_tab_settings, so the tab switches it set decide which tabs show.
  MAKETABSVISIBLE();

  setup->apply_value_switches(v);
  setup->set_stored_password(v.pwd);
  setup->apply_app_title(v);
  setWindowTitle(setup->app_title());
  // The delay variables are set already; the spin edits take them.
  setup->apply_delays(v);
  setup->apply_receive_format(v);
  AutoMix1TabSheet->set_source(v.amix_source);
  AMMIN = v.am_min;
  // AMMIN is set before the AutoMix page takes it as its weight minimum.
  AutoMix2TabSheet->set_weight_minimum(AMMIN);
  setup->custom_setup()->apply_layout(v);
  // Rebuilt after apply_layout, so the buttons take the loaded shape.
  CustomTabSheet->SETUPCUSTOMBUTTONS();
  setup->apply_min_tb(v);
  TidbitsTabSheet->set_min_tb(v.min_tb);
  TidbitsTabSheet->clear_list();
  setup->apply_popup_font_size(v);
  setup->apply_locations(v);

  set_header_color(v.header_color);
  CHANGEBKGNDCOLOR(v.bkgnd_color);
  CHANGEBKGNDCOLOR1(v.bkgnd_color1);
  CHANGEBKGNDCOLOR2(v.bkgnd_color2);
  CHANGEFONTCOLOR(v.font_color);
  setup->apply_memo_font_size(v);
  set_memo_font_size(v.font_size);
  setup->apply_show_hints(v);
  set_show_hints(v.show_hint);
  setup->apply_send_to_osc(v);
  setup->apply_disp_popup(v);
  AutoMix1TabSheet->set_send_all(v.send_all_am);

  TidbitsTabSheet->load_default_cabinet(v.def_cab_fn);
  setup->set_cmd_list_file(v.cmd_lst_fn);
  // The command list file is named first and then loaded; selecting the Testing page's first
  // command comes last, once the list exists.
  CmdEditTabSheet->LOADCMDEDITOR();
  TestingTabSheet->select_first_command();
}

SetupValues TForm1::control_values() const {
  // The inverse of apply_setup_values for the header and window values;
  // SetupTabSheet->store_values fills in the rest.
  SetupValues v(APPPATH);
  v.form_left = x();
  v.form_top = y();
  v.form_height = height();
  v.form_width = width();
  v.pu_left = PULEFT;
  v.pu_top = PUTOP;
  v.pu_height = PUHEIGHT;
  v.pu_width = PUWIDTH;
  v.ip = ustr(IPEdit->text());
  v.port = ustr(PortEdit->text());
  v.search = SearchCheckBox->isChecked();
  v.popup_btn = PushBtnCheckBox->isChecked();
  v.adv_next_tb = AdvTbCheckBox->isChecked();
  v.amix_source = AutoMix1TabSheet->source();
  v.am_min = AMMIN;
  v.send_all_am = AutoMix1TabSheet->send_all();
  SetupTabSheet->store_values(v);
  return v;
}

void TForm1::SAVEDEFAULTS() {
  const SetupValues v = control_values();
  const bool screen = SetupTabSheet->save_screen();
  std::vector<SettingText> keys;
  for (const SavedKey& k : SAVED_KEYS)
    if (!k.screen || screen) keys.push_back({k.section, k.key, setting_text(v, SETTING_KEYS[setting_row(k.section, k.key)])});
  save_settings_keys(window_state.settings_place, keys);
  // Called after the write, with the password value just saved.
  SetupTabSheet->password_stored(v.pwd);
}

void TForm1::PortEditDblClick() {
  SetupPage* setup = SetupTabSheet;
  // Without a Setup password the tab opens at once; with one, the typed answer must be accepted,
  // and otherwise nothing happens.
  if (setup->has_setup_password()) {
    const QString answer = dialogs().password_box(this, tr("Setup Password"), tr("Please provide password"));
    if (!setup->setup_password_accepts(ustr(answer))) return;
  }
  // The tab list is left as it is: the next MAKETABSVISIBLE hides the tab again
  // unless "Show Setup Tab" is ticked.
  MainPageControl->setTabVisible(SETUP_TAB, true);
  MainPageControl->setCurrentIndex(SETUP_TAB);
}

namespace {

// The controls each colour applier paints, by their names.
constexpr const char* EDIT_BACKGROUND[] = {
    "IPEdit",           "PortEdit",           "FindEdit",           "ReplEdit",           "SourceComboBox",
    "AmixTitleEdit",    "CustWidthSpinEdit",  "CustHeightSpinEdit", "CustRowsSpinEdit",   "CustColsSpinEdit",
    "CustBtnTitleEdit", "TidbitMemo",         "CommandEdit",        "TypeEdit",           "ValueEdit",
    "FindEditBtn",      "OscDelaySpinEdit",   "UpdSnDelaySpinEdit", "UpdTidDelaySpinEdit", "MinTbSpinEdit",
    "MemoFontSizeSpinEdit", "PopupFontSizeSpinEdit", "TidbitsStringGrid", "OscCmdStringGrid", "AppTitleEdit",
    "SceneDirectoryEdit", "TidbitDirectoryEdit", "DefCabFnEdit",     "CmdLstFnEdit",       "CustBtnLstFnEdit",
    "PwdEdit",          "TabsCheckListBox"};
constexpr const char* NON_EDIT_BACKGROUND[] = {"TestMemo", "RetCmdText", "RetTypeText", "RetValueText"};
constexpr const char* ALTERNATE_ROWS[] = {"TidbitsStringGrid", "OscCmdStringGrid"};
constexpr const char* FONT_COLOR[] = {"IPEdit",   "PortEdit",  "TestMemo",    "TidbitMemo",         "CommandEdit",
                                      "FindEdit", "ReplEdit",  "TypeEdit",    "ValueEdit",          "FindEditBtn",
                                      "SceneDirectoryEdit", "TidbitDirectoryEdit", "DefCabFnEdit", "CmdLstFnEdit"};

template <size_t N, class Paint>
void paint_each(const QWidget& window, const char* const (&names)[N], Paint paint) {
  // findChild searches every descendant, pages included. A name with no matching control is
  // skipped, so a renamed control quietly keeps its old colour.
  for (const char* name : names)
    if (auto* w = window.findChild<QWidget*>(QString::fromLatin1(name))) paint(w);
}

} // namespace

void TForm1::CHANGEBKGNDCOLOR(ColorValue color) {
  // The colour is converted once and captured, rather than once per control.
  paint_each(*this, EDIT_BACKGROUND, [c = color_of(color)](QWidget* w) { paint_background(w, c); });
  SetupTabSheet->show_swatch(Swatch::edit, color);
}

void TForm1::CHANGEBKGNDCOLOR1(ColorValue color) {
  paint_each(*this, NON_EDIT_BACKGROUND, [c = color_of(color)](QWidget* w) { paint_background(w, c); });
  SetupTabSheet->show_swatch(Swatch::non_edit, color);
}

void TForm1::CHANGEBKGNDCOLOR2(ColorValue color) {
  paint_each(*this, ALTERNATE_ROWS, [c = color_of(color)](QWidget* w) { paint_alternate_rows(w, c); });
  SetupTabSheet->show_swatch(Swatch::alternate, color);
}

void TForm1::CHANGEFONTCOLOR(ColorValue color) {
  paint_each(*this, FONT_COLOR, [c = color_of(color)](QWidget* w) { paint_text(w, c); });
  SetupTabSheet->show_swatch(Swatch::font, color);
}

void TForm1::set_header_color(ColorValue color) {
  // The panel fills its own background (setAutoFillBackground), so its palette's Window colour is
  // what shows.
  QPalette header = HeaderPanel->palette();
  header.setColor(QPalette::Window, color_of(color));
  HeaderPanel->setPalette(header);
  SetupTabSheet->show_swatch(Swatch::header, color);
}

void TForm1::set_memo_font_size(int size) {
  TestingTabSheet->set_memo_font_size(size);
  TidbitsTabSheet->set_memo_font_size(size);
}

void TForm1::show_header(bool visible) {
  HeaderPanel->setVisible(visible);
  // With the header hidden, the Custom page shows its own Connect control instead.
  CustomTabSheet->show_connect(!visible);
}

void TForm1::set_show_hints(bool show) {
  show_hints_ = show;
  // Removed first so the filter is never installed twice; it is installed only while hints are
  // off, to swallow tooltips.
  qApp->removeEventFilter(this);
  if (!show) qApp->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // PortEdit's events reach here through the filter build_header installs on it, whatever the hint
  // setting.
  if (watched == PortEdit && event->type() == QEvent::MouseButtonDblClick) guarded([this] { PortEditDblClick(); });
  if (!show_hints_ && event->type() == QEvent::ToolTip) {
    auto* w = qobject_cast<QWidget*>(watched);
    // Only tooltips of this window's widgets are swallowed; other windows keep theirs.
    if (w && w->window() == this) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::LTONIDLE() {
  // A handler run from here may open a modal box whose loop blocks again.
  if (in_idle_) return;
  // The flag stays set until ScopedSet restores it on return, so a nested call returns at once.
  const ScopedSet busy(in_idle_, true);
  guarded([] {
    if (!UDPCONNECTED || !LUDP) return;
    CHECKTRIGGERS();
    // An arriving datagram wakes the loop, so the hook takes only what is there and
    // never waits: the loop itself blocks until the next event.
    struct TimeoutBack {
      int32_t ms;
      // Restores the old timeout when the block ends, whether CallAction returns or throws.
      ~TimeoutBack() {
        if (LUDP) LUDP->set_timeout(ms);
      }
    } back{LUDP->timeout()};
    // A zero timeout makes CallAction take only the datagrams already there.
    LUDP->set_timeout(0);
    LUDP->CallAction();
  });
  // Datagrams left for the next dispatch wake no one: the loop is woken for them.
  if (UDPCONNECTED && LUDP && LUDP->waiting() > 0) QTimer::singleShot(0, this, [] {});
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
  // Text typed into a tidbit without file would be lost: the user may keep the window.
  // A save that failed on an error keeps it too.
  bool may_close = false;
  guarded([&] { may_close = TidbitsTabSheet->may_leave_text(); });
  if (!may_close) {
    // Ignoring the event keeps the window open.
    event->ignore();
    return;
  }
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
  // currentChanged sends -1 when no tab is left.
  if (index < 0 || index >= MainPageControl->count()) return;
  const QString caption = MainPageControl->tabText(index);
  if (auto* page = qobject_cast<Page*>(MainPageControl->widget(index))) page->activated();
  // Both modes are chosen by the tab's caption text as build_pages sets it.
  CHATMODE = caption == QLatin1String("Chat");
  const bool tidbits = caption == QLatin1String("Tidbits");
  // The tidbit switches in the header show only on the Tidbits tab.
  PushBtnCheckBox->setVisible(tidbits);
  AdvTbCheckBox->setVisible(tidbits);
}

void TForm1::MAKETABSVISIBLE() {
  for (int k = 0; k < OPTIONAL_TABS; ++k) MainPageControl->setTabVisible(k, SetupTabSheet->tab_ticked(k));
  // Setup's own tab follows show_setup_tab, which also hides it again after a password has opened
  // it.
  MainPageControl->setTabVisible(SETUP_TAB, SetupTabSheet->show_setup_tab());
}

void TForm1::AboutBtnClick() {
  // Created once and reused; later clicks only bring it to the front.
  if (!ABOUTFORM) ABOUTFORM = new TAboutForm(this);
  ABOUTFORM->show();
  ABOUTFORM->raise();
  ABOUTFORM->activateWindow();
}

void TForm1::show_link_state(bool connected) {
  const QString text = connected ? tr("Disconnect") : tr("Connect");
  const QColor led = color_of(connected ? LED_GREEN : LED_RED);
  ConnectBtn->setText(text);
  ConnectLED->set_color(led);
  CustomTabSheet->show_link_state(connected);
}

void TForm1::ConnectBtnClick() {
  // The button toggles: when connected, it disconnects and returns.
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
    // With Search ticked, only the port is used; a found address replaces the IP edit's text, and
    // an empty answer leaves the text unchanged.
    const std::string address = OSCSEARCH(ustr(PortEdit->text()));
    if (!address.empty()) IPEdit->setText(qstr(address));
  } else {
    OSCCONNECT(ustr(IPEdit->text()), ustr(PortEdit->text()));
  }
  // UDPCONNECTED is read again after the attempt to tell the outcome.
  if (UDPCONNECTED) {
    show_link_state(true);
    // The weight minimum follows the reported version: -24 for "1.09", -12 for any other.
    AMMIN = VERSTR == "1.09" ? -24 : -12;
    AutoMix2TabSheet->set_weight_minimum(AMMIN);
    add_log_line("Connected");
  } else {
    UDPCONNECTED = false;
    add_log_line(std::string(NOTCONNECTEDSTR));
    show_message(qstr(NOTCONNECTEDSTR));
  }
}

void TForm1::set_reply_labels(const std::string& command, const std::string& types, const std::string& values) {
  TestingTabSheet->show_reply(command, types, values);
}

void TForm1::add_log_line(const std::string& line) { TestingTabSheet->add_log_line(line); }

int TForm1::record_format() const { return SetupTabSheet->receive_format(); }

void TForm1::add_chat_line(const std::string& line) { ChatTabSheet->add_chat_line(line); }

// Runs pending events at once, so other handlers may run inside the caller.
void TForm1::pump_events() { QCoreApplication::processEvents(); }

void TForm1::show_link_lost() { show_link_state(false); }

} // namespace cuebench
