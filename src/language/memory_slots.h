// Memory slots "0".."9": lists of OSC text lines kept in memory, filled by STOREIT
// (model/store_slot.h). STORECMD, RECALLCMD, CLEARCMD and RESETCMD are declared with
// the other command routines (language/commands.h).
#pragma once

#include <string>
#include <string_view>

#include "language/commands.h"
#include "link/appvars.h"
#include "model/store_slot.h"

namespace cuebench {

// Stores every address of a config group of the current family, in order; a group
// word the family does not have stores nothing.
void STORECONFIGLIST(const std::string& slot, const std::string& group);

// The first lines of the files the recall command writes for the current family.
std::string config_tidbit_header();
std::string config_snippet_header();

// The snippet line of a stored line; empty when the line gives none (it is no OSC
// line, or it holds no value: a query that got no answer).
std::string stored_line_as_snippet(const std::string& line);

} // namespace cuebench
