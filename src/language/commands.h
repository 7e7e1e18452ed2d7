// The command routines that the interpreter dispatches to, one per verb.
#pragma once

#include <string>

#include "language/settings_commands.h"
#include "language/triggers.h"

namespace cuebench {

// Memory slots.
void STORECMD(const std::string& slot, const std::string& what, const std::string& extra);
void RECALLCMD(const std::string& slot, const std::string& mode, const std::string& extra);
void CLEARCMD(const std::string& line);
void RESETCMD(const std::string& slot, const std::string& kind, const std::string& range);

// Fades, cross-fades and the fader wave.
void FADECMD(const std::string& line);
void WFADECMD(const std::string& line);
void XFADECMD(const std::string& line);
void WXFADECMD(const std::string& line);
void CROSSFADECMD(const std::string& line);
void WAVECMD(const std::string& line);

// Show commands and scene files.
void SAVECMD(const std::string& line);
void LOADCMD(const std::string& line);
void LAUNCHCMD(const std::string& line);
void GOCMD(const std::string& line);
void DELETECMD(const std::string& line);
void ADDCMD(const std::string& line);
void IMPORTCMD(const std::string& line);
void EXPORTCMD(const std::string& line);
void UPDATECMD(const std::string& line);
void SHOWCMD(const std::string& line);

// Recorders and tap tempo.
void USBCMD(const std::string& line);
void WUSBCMD(const std::string& line);
void XLIVECMD(const std::string& line);
void TAPTEMPOCMD(const std::string& fx, const std::string& parameter);

} // namespace cuebench
