// The "AMix Summary" tab: the automix settings of all sixteen input channels in one
// grid, the console exchange (read, send, reset) that both automix pages use, and the
// automix files in their scene and tidbit forms. The edited values are AMCURR, the
// values last read or imported AMBASE (ui/window_state.h); this page's enable and
// lock groups hold the switches that are sent and written, and the AutoMix tab's
// groups are copies of them.
#pragma once

#include <cstdint>
#include <string>

#include "ui/pages/page.h"

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cuebench {

class CheckGroup;
class SetupPage;
class StringGrid;

// The columns of the summary grid.
inline constexpr int ASSIGN_COL = 1;
inline constexpr int WEIGHT_COL = 2;
// The source/destination selector's entries.
inline constexpr int SOURCE_XAIR = 0;
inline constexpr int SOURCE_SCENE = 1;
inline constexpr int SOURCE_TIDBIT = 2;
// The top of the weight range, dB (the bottom is AMMIN).
inline constexpr int32_t AMIX_WEIGHT_MAX = 12;

// The group names as the grid and the scene files show them: 0 OFF, 1 X, 2 Y.
inline constexpr const char* AUTOMIX_GROUPS[] = {"OFF", "X", "Y"};

// The four switches in the order they are read, sent and written: X and Y enable,
// then X and Y lock (item 0 is X, item 1 Y).
struct AutomixSwitch {
  const char* address;
  bool lock;
  int item;
};
inline constexpr AutomixSwitch AUTOMIX_SWITCHES[] = {{"/config/amixenable/X", false, 0},
                                                     {"/config/amixenable/Y", false, 1},
                                                     {"/config/amixlock/X", true, 0},
                                                     {"/config/amixlock/Y", true, 1}};

// "/ch/NN/automix/" followed by what ("group", "weight").
std::string automix_address(int channel, const char* what);

// The automix buttons' connection check: while there is no link and sending is on,
// a message box says so and the button does nothing more.
bool automix_link_ready();

// The console's 0..1 position of a weight in dB: the weight is held to AMMIN..12
// first, so a weight below the range never comes back mirrored above it.
float weight_position(float weight);

class AmixSummaryPage : public Page {
  Q_OBJECT

public:
  explicit AmixSummaryPage(QWidget* parent = nullptr);
  void activated() override { SETUPAUTOMIX1(); }

  // The Setup page gives the receive format of the log and the folders of the files.
  void attach_setup(const SetupPage* setup) { setup_ = setup; }

  // Sends the current message as an OSC text line and logs it.
  void OSCSENDRECD();
  // Reads the four switches and the sixteen channels from the console into both arrays.
  void GETAUTOMIX();
  // Sends the switches and the channels that differ from the baseline (or all of them).
  void SENDAUTOMIX();
  // Clears the edited values; the baseline stays.
  void RESETAUTOMIX();
  // Shows AMCURR in the grid.
  void SETUPAUTOMIX1();

  // dest, source: SOURCE_SCENE or SOURCE_TIDBIT.
  void AUTOMIXTOFILE(int dest);
  void AUTOMIXFROMFILE(int source);
  // The first line of TMPSL that starts with prefix (case-sensitive); -1 when none does.
  int32_t FINDCMDLINE(const std::string& prefix) const;

  void GetAmixBtn1Click();
  void SendAmixBtn1Click();
  void ResetBtn1Click() { RESETAUTOMIX(); }
  void SourceComboBoxChange();
  void aMixStringGridPickListSelect(int row, const QString& picked);
  void aMixStringGridEditingDone(int row);

  // The enable (X, Y) and lock (X, Y) switches: item 0 is X, item 1 Y.
  bool enabled(int item) const;
  bool locked(int item) const;
  void set_enabled(int item, bool on);
  void set_locked(int item, bool on);
  bool send_all() const;
  void set_send_all(bool on);
  // The source/destination selector's entry (SOURCE_XAIR, ...); another index selects
  // "X-Air". A change runs its handler.
  int source() const;
  void set_source(int index);

signals:
  // The edited values changed here: the AutoMix tab shows them again.
  void automix_changed();
  // "Send All" was ticked or unticked; the AutoMix tab's box follows.
  void send_all_changed(bool on);
  // A line for the window's log, and the engine's message list to move into it.
  void log_line(const std::string& line);
  void messages_to_log();

private:
  // Sends a query of address; true when the console's answer was decoded.
  bool query(const std::string& address);
  void send_int(const std::string& address, int32_t value);
  void show_weight(int row);

  StringGrid* aMixStringGrid;
  CheckGroup* Enable1CheckGroup;
  CheckGroup* Lock1CheckGroup;
  QComboBox* SourceComboBox;
  QLabel* AmixTitleLabel;
  QLineEdit* AmixTitleEdit;
  QPushButton* GetAmixBtn1;
  QPushButton* SendAmixBtn1;
  QPushButton* ResetBtn1;
  QCheckBox* SendAllAMCheckbox;

  const SetupPage* setup_ = nullptr;
  // The grid is being filled by the program: its changes are no user edits.
  bool filling_ = false;
};

} // namespace cuebench
