// What is done with a cabinet together with the tidbit files its rows name: the
// exported archive (".zip"), its import into a tidbit folder, and the command
// analysis (".csv"). No widgets: the Tidbits page gives the rows and shows the problems.
#pragma once

#include <string>
#include <vector>

#include "files/cabinet.h"
#include "files/zip_archive.h"

namespace cuebench {

// "Tidbit file PATH does not exist".
std::string missing_tidbit_text(const std::string& path);

// Writes the cabinet of rows, named after the archive with ".cot", and the tidbit file
// of every row that names one (each file once, under its bare name) as an archive at
// path. False when the archive could not be written, with error saying why; problems
// lists the tidbit files that were left out.
bool export_cabinet_archive(const std::vector<CabinetRow>& rows, const std::string& path,
                            std::vector<std::string>& problems, std::string& error);

// Writes the files of an archive into folder (which ends in "/"), each under its bare
// name. The cabinet named cabinet_name gets its tidbit paths moved into folder, where
// its tidbits now are. Returns what was refused or could not be written, one line each.
std::vector<std::string> unpack_cabinet_archive(ArchiveContents contents, const std::string& folder,
                                                const std::string& cabinet_name);

// The command analysis of the rows' tidbit files: one line per distinct raw OSC line
// (a line from the second on that begins with "/"), in double quotes, followed by the
// title of every tidbit holding it, each occurrence once; lines sorted without regard
// to case. Files that cannot be read are listed in problems.
std::string command_analysis(const std::vector<CabinetRow>& rows, std::vector<std::string>& problems);

} // namespace cuebench
