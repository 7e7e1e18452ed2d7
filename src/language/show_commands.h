// Show commands: recall, load, save and delete scenes, snippets, cues, snapshots and
// library presets, add and delete recorder markers, and step through the show.
// LAUNCHCMD, LOADCMD, SAVECMD, DELETECMD, ADDCMD and GOCMD are declared with the other
// command routines (language/commands.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "language/commands.h"

namespace cuebench {

// The lists and presets the show commands address.
enum class ShowKind : uint8_t {
  snippet,
  snapshot,
  scene,
  cue,
  routing_library,
  fx_library,
  channel_library,
  tidbit,
  by_mode, // the list the console's show-control mode names
};

// The console's current index: "/-snap/index" for snapshots, "/-show/prepos/current"
// for the rest. Nothing when the console did not answer (the no-reply line says so):
// a save must never pick a stale number.
std::optional<int32_t> GETCURIDX(ShowKind kind);

// Queries address and takes the reply's first integer or string. Nothing when the
// console did not answer; with sending on, the no-reply line says so.
std::optional<int32_t> ask_console_int(const std::string& address);
std::optional<std::string> ask_console_text(const std::string& address);

// Sends one integer to address.
void send_int(const std::string& address, int32_t value);

// Saves scene number into the show as "/save" with the name and notes, when given,
// each as one string argument, exactly as they stand.
void save_scene(const std::string& number, const std::optional<std::string>& name,
                const std::optional<std::string>& notes);

} // namespace cuebench
