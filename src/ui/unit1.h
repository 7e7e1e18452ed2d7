// The main window: the header panel with the connection controls, the page control
// with the eight tabs, the idle hook that dispatches arriving datagrams, and the
// wiring between the pages. Each page owns its controls and handlers; the window
// asks a page through the methods it offers. The window-level state is in
// ui/window_state.h.
#pragma once

#include <QWidget>

#include <string>

#include "link/osc_receive.h"
#include "ui/colors.h"
#include "ui/settings.h"
#include "ui/window_state.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;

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

class TForm1 : public QWidget, public ReceiveView {
  Q_OBJECT

public:
  // settings: the keys of the settings file; empty gives every default of a first start.
  // place: where Save Setup and the pop-up's S key write them.
  explicit TForm1(const SettingsReader& settings = SettingsReader{}, SettingsPlace place = {},
                  QWidget* parent = nullptr);
  ~TForm1() override;

  void FormCreate(const SettingsReader& settings);
  void FormClose();
  // Runs when the event loop is about to wait: due triggers and arrived datagrams.
  void LTONIDLE();
  void MainPageControlChange(int index);
  // The handler of both connect buttons (the header's and the Custom page's).
  void ConnectBtnClick();
  void MAKETABSVISIBLE();
  // Shows the about box without making it modal, or brings it forward.
  void AboutBtnClick();
  // Save Setup: the settings file gets every value from its control.
  void SAVEDEFAULTS();
  // A double click on the Port field: the Setup tab, behind the Setup password.
  void PortEditDblClick();
  // The colour appliers: each paints its controls and its swatch on the Colors page.
  void CHANGEBKGNDCOLOR(ColorValue color);  // edit background
  void CHANGEBKGNDCOLOR1(ColorValue color); // non-edit background
  void CHANGEBKGNDCOLOR2(ColorValue color); // alternate rows of the two grids
  void CHANGEFONTCOLOR(ColorValue color);
  // The header panel and its swatch.
  void set_header_color(ColorValue color);

  // ReceiveView
  void set_reply_labels(const std::string& command, const std::string& types, const std::string& values) override;
  void add_log_line(const std::string& line) override;
  int record_format() const override;
  void add_chat_line(const std::string& line) override;
  void pump_events() override;
  void show_link_lost() override;

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void build_header();
  void build_pages();
  void connect_pages();
  void apply_setup_values(const SetupValues& v);
  // Every value of the settings as the controls hold them now.
  SetupValues control_values() const;
  void set_memo_font_size(int size);
  // Both connect buttons and both LEDs.
  void show_link_state(bool connected);
  void show_header(bool visible);
  void set_show_hints(bool show);
  // Wakes the event loop when the next armed trigger is due, so it fires on time
  // even while nothing else happens.
  void arm_trigger_wake();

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

  bool in_idle_ = false;
  QTimer* trigger_wake_ = nullptr;
  bool show_hints_ = true;
};

} // namespace cuebench
