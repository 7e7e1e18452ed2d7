/*
 * Holds the window's process-wide state in one WindowState object and binds each uppercase name as
 * a reference to one of its members. run_tidbit_command hands a line to the runner seam.
 * reset_window_state resets the engine's shared state first, then the window's, then calls
 * set_dialogs with null.
 */
#include "ui/window_state.h"

#include <QCoreApplication>

#include "engine.h"
#include "ui/dialogs.h"

#ifndef CUEBENCH_VERSION
// Used only when the build does not define the version text.
#define CUEBENCH_VERSION "0.0.0"
#endif

namespace cuebench {

TForm1* FORM1 = nullptr;

WindowState window_state;
// Assigning window_state = {} resets the object in place, so these references stay bound across
// every reset.
std::string& HDRPREFIX = window_state.hdr_prefix;
bool& ADVTIDBIT = window_state.adv_tidbit;
int32_t& AMCHSTART = window_state.am_ch_start;
int32_t& AMMIN = window_state.am_min;
StringList& TMPSL = window_state.tmp_sl;
TaInputs& AMBASE = window_state.am_base;
TaInputs& AMCURR = window_state.am_curr;
std::string& CURRCAB = window_state.curr_cab;
int32_t& FPOS = window_state.fpos;
bool& SHOWFINDRESULTS = window_state.show_find_results;
int32_t& PULEFT = window_state.pu_left;
int32_t& PUTOP = window_state.pu_top;
int32_t& PUWIDTH = window_state.pu_width;
int32_t& PUHEIGHT = window_state.pu_height;

void run_tidbit_command(const std::string& line) {
  // With no runner set, the line is dropped without effect.
  if (window_state.tidbit_runner) window_state.tidbit_runner(line);
}

void end_program() { QCoreApplication::exit(0); }

std::string program_version() { return CUEBENCH_VERSION; }

void reset_window_state() {
  reset_shared_state();
  window_state = {};
  set_dialogs(nullptr);
}

} // namespace cuebench
