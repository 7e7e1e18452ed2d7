// The window's own state, process-wide for the whole run like the engine's shared
// state: the pages reach it here, never through the main window's header. One struct
// with its start-up values; the given names are references to its members.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "language/interpreter.h"
#include "link/appvars.h"
#include "ui/settings.h"

namespace cuebench {

class TForm1;

// Ends the event loop and with it the program; nothing is saved.
void end_program();

// The main window while it exists (set by its constructor, cleared by its destructor).
extern TForm1* FORM1;

// One input channel's automix setting.
struct TaInput {
  int32_t GROUP = 0;  // 0 OFF, 1 X, 2 Y
  float WEIGHT = 0.0f; // dB, normally AMMIN..12
  bool operator==(const TaInput&) const = default;
};
inline constexpr int AMIX_CHANNELS = 16;
// Index 0..15 is channel 1..16.
using TaInputs = std::array<TaInput, AMIX_CHANNELS>;

struct WindowState {
  std::string hdr_prefix = "#1.10#"; // prefix of the header line of tidbit files
  bool adv_tidbit = false;           // advance to the next tidbit after a send
  int32_t am_ch_start = 0;           // first automix channel of the shown bank
  int32_t am_min = -24;              // lowest automix weight, dB
  StringList tmp_sl;                 // scratch lines of the automix import
  TaInputs am_base{};                // automix values last read or imported: the baseline
  TaInputs am_curr{};                // automix values as edited
  std::string curr_cab;              // the current cabinet's file name
  int32_t fpos = 0;                  // the editor's search position, just after the last match
  bool show_find_results = false;    // a failed search reports itself
  // The tidbit pop-up's place and size, pixels.
  int32_t pu_left = 100;
  int32_t pu_top = 100;
  int32_t pu_width = 220;
  int32_t pu_height = 140;
  // Where the settings file is read from and written to (set by the main window).
  SettingsPlace settings_place;
  // Where the window hands a command line of the language (a custom button's, the
  // chat's): the interpreter, unless a test put its own recorder here.
  void (*tidbit_runner)(const std::string& line) = &RUNTIDBITCMD;
  // How the chat's "quit" ends the program: at once, saving nothing, unless a test
  // put its own recorder here.
  void (*quit_program)() = &end_program;
  bool operator==(const WindowState&) const = default;
};
extern WindowState window_state;

extern std::string& HDRPREFIX;
extern bool& ADVTIDBIT;
extern int32_t& AMCHSTART;
extern int32_t& AMMIN;
extern StringList& TMPSL;
extern TaInputs& AMBASE;
extern TaInputs& AMCURR;
extern std::string& CURRCAB;
extern int32_t& FPOS;
extern bool& SHOWFINDRESULTS;
extern int32_t& PULEFT;
extern int32_t& PUTOP;
extern int32_t& PUWIDTH;
extern int32_t& PUHEIGHT;
inline constexpr std::string_view NOTCONNECTEDSTR = "Could not connect";

// Runs one command line through window_state.tidbit_runner.
void run_tidbit_command(const std::string& line);

// The program's version text.
std::string program_version();

// Every state of the program to its start-up values: the engine's shared state in its
// fixed order, then the window's state and the dialogs seam.
void reset_window_state();

} // namespace cuebench
