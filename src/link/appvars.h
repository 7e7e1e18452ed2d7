// Process-wide state shared by every layer: the current OSC message, the helper
// values of the program's own value types, the console family, timings and switches.
// Everything runs on the one UI thread, so plain globals are enough; they live in one
// struct, so that the engine's reset (engine.h) puts all of them back at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cuebench {

using StringList = std::vector<std::string>;

// The APPVARS module: one home for its values, each member holding its start-up value.
struct AppVars {
  // Current message.
  std::string COMMANDSTR;    // address
  std::string TYPESTR;       // type letters without the comma; empty = query
  std::string SVALUE;        // value text
  int32_t IVALUE = 0;
  float FVALUE = 0.0f;
  std::string VALUESTR;      // display text of the last reply's values
  std::string EXPECTEDCMD;   // address whose reply values are decoded
  std::string STYPE;         // operation letter of the running command
  std::string OSCCOMMANDSTR; // last encoded packet
  std::string RECEIVESTR;    // datagram being decoded
  std::string TILDESTR;      // a datagram or packet with NULs shown as "~"
  int32_t RECLENGTH = 0;
  std::string REALSTR;       // real-world text of the last reply

  // Helper values of the program's own value types.
  float PVALUE = 0.0f;
  float DVALUE = 0.0f;
  float LVALUE = 0.0f;
  float MINVALUE = 0.0f;
  float MAXVALUE = 0.0f;
  int32_t TMIN = 0;
  int32_t TMAX = 1;
  int32_t BITNUM = -1;

  // Console family and model.
  std::string FAMSTR;   // "X-Air", "X32" or "Wing"; empty until the window sets it
  std::string MIXERSTR; // model name
  std::string VERSTR;   // firmware text from the identity reply
  std::string CURRIP;
  std::string PORTSTR;
  std::string DEFIP;

  // Timing, milliseconds. DTIME is the link object's 5 until the window's settings.
  int32_t DTIME = 5;
  int32_t FADEDELAY = 90;
  int32_t TAPCOUNT = 0;
  int32_t TAPMIN = 3;
  std::string TAPPARNO = "01";

  // Switches.
  bool REALVALUES = false;
  bool SUSPENDMULTI = false;
  bool NEWFADE = true;
  bool CHRANGE = false;
  bool SHOWREPLY = true;
  bool CHATMODE = false; // the Chat tab is active; the decoder echoes one reply there

  std::string ONTYPE = "ON"; // "ON" or "MU"
  int32_t FLOATDIGITS = 4;

  // Set by the window for the engine.
  std::string APPPATH;
  std::string APPVER;
  std::string TIDBITDIR;

  // The ten memory-slot store lists "0".."9".
  StringList STORE0, STORE1, STORE2, STORE3, STORE4, STORE5, STORE6, STORE7, STORE8, STORE9;

  bool operator==(const AppVars&) const = default;
};

extern AppVars appvars;

// The given names, as the rest of the program uses them.
inline std::string& COMMANDSTR = appvars.COMMANDSTR;
inline std::string& TYPESTR = appvars.TYPESTR;
inline std::string& SVALUE = appvars.SVALUE;
inline int32_t& IVALUE = appvars.IVALUE;
inline float& FVALUE = appvars.FVALUE;
inline std::string& VALUESTR = appvars.VALUESTR;
inline std::string& EXPECTEDCMD = appvars.EXPECTEDCMD;
inline std::string& STYPE = appvars.STYPE;
inline std::string& OSCCOMMANDSTR = appvars.OSCCOMMANDSTR;
inline std::string& RECEIVESTR = appvars.RECEIVESTR;
inline std::string& TILDESTR = appvars.TILDESTR;
inline int32_t& RECLENGTH = appvars.RECLENGTH;
inline std::string& REALSTR = appvars.REALSTR;
inline float& PVALUE = appvars.PVALUE;
inline float& DVALUE = appvars.DVALUE;
inline float& LVALUE = appvars.LVALUE;
inline float& MINVALUE = appvars.MINVALUE;
inline float& MAXVALUE = appvars.MAXVALUE;
inline int32_t& TMIN = appvars.TMIN;
inline int32_t& TMAX = appvars.TMAX;
inline int32_t& BITNUM = appvars.BITNUM;
inline std::string& FAMSTR = appvars.FAMSTR;
inline std::string& MIXERSTR = appvars.MIXERSTR;
inline std::string& VERSTR = appvars.VERSTR;
inline std::string& CURRIP = appvars.CURRIP;
inline std::string& PORTSTR = appvars.PORTSTR;
inline std::string& DEFIP = appvars.DEFIP;
inline int32_t& DTIME = appvars.DTIME;
inline int32_t& FADEDELAY = appvars.FADEDELAY;
inline int32_t& TAPCOUNT = appvars.TAPCOUNT;
inline int32_t& TAPMIN = appvars.TAPMIN;
inline std::string& TAPPARNO = appvars.TAPPARNO;
inline bool& REALVALUES = appvars.REALVALUES;
inline bool& SUSPENDMULTI = appvars.SUSPENDMULTI;
inline bool& NEWFADE = appvars.NEWFADE;
inline bool& CHRANGE = appvars.CHRANGE;
inline bool& SHOWREPLY = appvars.SHOWREPLY;
inline bool& CHATMODE = appvars.CHATMODE;
inline std::string& ONTYPE = appvars.ONTYPE;
inline int32_t& FLOATDIGITS = appvars.FLOATDIGITS;
inline std::string& APPPATH = appvars.APPPATH;
inline std::string& APPVER = appvars.APPVER;
inline std::string& TIDBITDIR = appvars.TIDBITDIR;
inline StringList& STORE0 = appvars.STORE0;
inline StringList& STORE1 = appvars.STORE1;
inline StringList& STORE2 = appvars.STORE2;
inline StringList& STORE3 = appvars.STORE3;
inline StringList& STORE4 = appvars.STORE4;
inline StringList& STORE5 = appvars.STORE5;
inline StringList& STORE6 = appvars.STORE6;
inline StringList& STORE7 = appvars.STORE7;
inline StringList& STORE8 = appvars.STORE8;
inline StringList& STORE9 = appvars.STORE9;

// Word separators of a "/meters" argument and of Wing lines.
inline constexpr std::string_view STRDELIM = " ;=";

// Store list of slot n, or nullptr when n is not 0..9.
StringList* store_list(int n);

// Empties the address, type letters, value text and display text; zeroes the numbers.
void OSCCLEARVALUES();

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
