/*
 * Runs tidbit files line by line and strips command lists. Lines starting with "/" are read and
 * sent as OSC; every other line goes to RUNTIDBITCMD, which may itself launch a tidbit, so a
 * file-wide counter limits how deep tidbits can nest.
 */
#include "language/tidbit_files.h"

#include "language/file_lookup.h"
#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_sender.h"
#include "link/osc_text_line.h"
#include "link/scoped_value.h"
#include "link/text_files.h"

namespace cuebench {

namespace {
// A tidbit that launches itself, directly or through others, must come to an end.
constexpr int MAX_TIDBIT_NESTING = 8;
int tidbit_nesting = 0;
} // namespace

bool SENDTIDBITFILE(const std::string& path) {
  if (tidbit_nesting >= MAX_TIDBIT_NESTING) {
    add_message("Error: Tidbit file " + path + " not run: tidbits run inside each other more than 8 deep");
    return false;
  }
  // The count is raised before the file is read. A tidbit that relaunches itself therefore runs
  // eight levels and is refused at the ninth.
  const ScopedSet nested(tidbit_nesting, tidbit_nesting + 1);
  const std::string found = find_program_file(path);
  StringList lines;
  if (found.empty() || !read_lines(found, lines)) {
    add_message("Error: Tidbit file " + path + " does not exist");
    return false;
  }
  // A file with no raw line that was found and run counts as sent.
  bool result = true;
  for (const std::string& line : lines) {
    OSCCLEARVALUES();
    // Empty lines also go to RUNTIDBITCMD.
    if (line.empty() || line[0] != '/') {
      RUNTIDBITCMD(line);
    } else if (STRTOOSC(line)) {
      add_message("Sent: " + line);
      OSCSENDMSG();
      result = true;
    } else {
      add_message("Error: Value does not match the type");
      result = false;
    }
  }
  return result;
}

void STRIPFILECMD(const std::string& input) {
  // Dropping " file " lets "strip file a.txt b.txt" and "strip a.txt b.txt" both find the files as
  // words 2 and 3.
  const std::string line = replace_all_nocase(input, " file ", " ");
  const std::string infile = GETWORD(2, line), outfile = GETWORD(3, line);
  StringList lines;
  if (!file_exists(infile) || !read_lines(infile, lines)) {
    add_message("Infile " + infile + " does not exist");
    return;
  }
  // Lines starting with "#" are kept whole.
  for (std::string& l : lines)
    if (l.empty() || l[0] != '#') l = GETWORD(1, l);
  if (!write_lines(outfile, lines)) {
    add_message("Error: Could not write file " + outfile);
    return;
  }
  add_message("File " + infile + " has been stripped");
}

} // namespace cuebench
