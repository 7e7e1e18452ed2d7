// The main window: the header panel with the connection controls, and the page
// control with the eight tabs. It shows what the receive decoder decodes, runs the
// idle hook that dispatches arriving datagrams, and holds the window-level state.
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>
#include <string_view>

#include "link/appvars.h"
#include "link/osc_receive.h"
#include "ui/settings.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace cuebench {

class AmixSummaryPage;
class AutoMixPage;
class ChatPage;
class CmdEditorPage;
class CustomPage;
class Led;
class SetupPage;
class TestingPage;
class TidbitsPage;

class TForm1;
extern TForm1* FORM1;

// Window-level state.
extern std::string HDRPREFIX; // prefix of the header line of tidbit files
extern bool ADVTIDBIT;        // advance to the next tidbit after a send
extern int32_t AMCHSTART;     // first automix channel of the shown bank
extern int32_t AMMIN;         // lowest automix weight, dB
extern StringList TMPSL;      // scratch lines of the automix import
extern std::string CURRCAB;   // the current cabinet's file name
inline constexpr std::string_view NOTCONNECTEDSTR = "Could not connect";

// The program's version text.
std::string program_version();

// Indicator colours (the settings' colour values $0000FF and $00FF00).
inline constexpr ColorValue LED_RED = 0x0000FF;
inline constexpr ColorValue LED_GREEN = 0x00FF00;

class TForm1 : public QWidget, public ReceiveView {
  Q_OBJECT

public:
  // settings: the keys of the settings file; empty gives every default of a first start.
  explicit TForm1(const SettingsReader& settings = SettingsReader{}, QWidget* parent = nullptr);
  ~TForm1() override;

  void FormCreate(const SettingsReader& settings);
  void FormClose();
  // Runs when the event loop is about to wait: due triggers and arrived datagrams.
  void LTONIDLE();
  void MainPageControlChange(int index);
  void ConnectBtnClick();
  void SendToOscCheckBoxChange();
  void MAKETABSVISIBLE();

  // ReceiveView
  void set_reply_labels(const std::string& command, const std::string& types, const std::string& values) override;
  void add_log_line(const std::string& line) override;
  int record_format() const override;
  void add_chat_line(const std::string& line) override;
  void pump_events() override;

  QFrame* HeaderPanel;
  QLineEdit* IPEdit;
  QLineEdit* PortEdit;
  QCheckBox* SearchCheckBox;
  QPushButton* ConnectBtn;
  Led* ConnectLED;
  QCheckBox* PushBtnCheckBox;
  QCheckBox* AdvTbCheckBox;
  QTabWidget* MainPageControl;

  AutoMixPage* AutoMix2TabSheet;
  AmixSummaryPage* AutoMix1TabSheet;
  CustomPage* CustomTabSheet;
  TidbitsPage* TidbitsTabSheet;
  ChatPage* ChatTabSheet;
  TestingPage* TestingTabSheet;
  CmdEditorPage* CmdEditTabSheet;
  SetupPage* SetupTabSheet;

  QPlainTextEdit* TestMemo; // the window's general log (on the Testing page)

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void build_header();
  void build_pages();
  void connect_handlers();
  void apply_setup_values(const SetupValues& v);
  void apply_colors(const SetupValues& v);
  void set_font_size(int size);
  // Both connect buttons and both LEDs.
  void show_link_state(bool connected);
  void show_header(bool visible);
  void set_show_hints(bool show);

  bool in_idle_ = false;
  // Wakes the event loop when the next armed trigger is due, so it fires on time
  // even while nothing else happens.
  class QTimer* trigger_wake_ = nullptr;
  void arm_trigger_wake();
  bool show_hints_ = true;
};

} // namespace cuebench
