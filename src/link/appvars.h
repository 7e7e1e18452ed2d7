// Process-wide state shared by every layer: the current OSC message, the helper
// values of the program's own value types, the console family, timings and switches.
// Everything runs on the one UI thread, so plain globals are enough.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cuebench {

using StringList = std::vector<std::string>;

// Current message.
extern std::string COMMANDSTR;    // address
extern std::string TYPESTR;       // type letters without the comma; empty = query
extern std::string SVALUE;        // value text
extern int32_t IVALUE;
extern float FVALUE;
extern std::string VALUESTR;      // display text of the last reply's values
extern std::string EXPECTEDCMD;   // address whose reply values are decoded
extern std::string STYPE;         // operation letter of the running command
extern std::string OSCCOMMANDSTR; // last encoded packet
extern std::string RECEIVESTR;    // datagram being decoded
extern std::string TILDESTR;      // a datagram or packet with NULs shown as "~"
extern int32_t RECLENGTH;
extern std::string REALSTR;       // real-world text of the last reply

// Helper values of the program's own value types.
extern float PVALUE;
extern float DVALUE;
extern float LVALUE;
extern float MINVALUE;
extern float MAXVALUE;
extern int32_t TMIN;
extern int32_t TMAX;
extern int32_t BITNUM;

// Console family and model.
extern std::string FAMSTR;   // "X-Air", "X32" or "Wing"
extern std::string MIXERSTR; // model name
extern std::string VERSTR;   // firmware text from the identity reply
extern std::string CURRIP;
extern std::string PORTSTR;
extern std::string DEFIP;

// Timing, milliseconds.
extern int32_t DTIME;
extern int32_t FADEDELAY;
extern int32_t TAPCOUNT;
extern int32_t TAPMIN;
extern std::string TAPPARNO;

// Switches.
extern bool REALVALUES;
extern bool SUSPENDMULTI;
extern bool NEWFADE;
extern bool CHRANGE;
extern bool SHOWREPLY;
extern bool CHATMODE; // the Chat tab is active; the decoder echoes one reply there

extern std::string ONTYPE; // "ON" or "MU"
extern int32_t FLOATDIGITS;

// Set by the window for the engine.
extern std::string APPPATH;
extern std::string APPVER;
extern std::string TIDBITDIR;

// Word separators of a "/meters" argument and of Wing lines.
inline constexpr std::string_view STRDELIM = " ;=";

// The ten memory-slot store lists "0".."9".
extern StringList STORE0, STORE1, STORE2, STORE3, STORE4, STORE5, STORE6, STORE7, STORE8, STORE9;
// Store list of slot n, or nullptr when n is not 0..9.
StringList* store_list(int n);

// Empties the address, type letters, value text and display text; zeroes the numbers.
void OSCCLEARVALUES();

// Puts every shared value of every layer back to its start-up default, in the fixed
// order of the initialisers (shared state, utilities, link and model, link object).
void reset_shared_state();

// The window's settings that reach the engine. The defaults are those that hold when
// there is no settings file.
struct WindowSettings {
  bool real_values = false;  // RealValues
  bool new_fade = true;      // NewFade
  int32_t osc_delay = 10;    // OscDelay
  int32_t upd_sn_delay = 1000;  // UpdSnDelay
  int32_t upd_tid_delay = 3000; // UpdTidDelay
  int32_t fade_delay = 90;   // FadeDelay
  bool send_to_osc = true;   // SendToOsc
  std::string app_path;
  std::string app_ver;
  std::string tidbit_dir;
};

// What the main window's creation does to the shared state once the settings are read.
void apply_window_settings(const WindowSettings& settings);

} // namespace cuebench
