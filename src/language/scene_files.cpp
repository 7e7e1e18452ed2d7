#include "language/scene_files.h"

#include <initializer_list>

#include "language/file_lookup.h"
#include "language/snippet_lines.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osc_text_line.h"
#include "link/text_files.h"

namespace cuebench {

namespace {

// The name of a scene file without folders, up to its first ".".
std::string scene_name_of(const std::string& path) {
  const std::string name = file_name_of(path);
  return name.substr(0, name.find('.'));
}

std::string without_line_feeds(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != '\n') out += c;
  return out;
}

struct ExportPlan {
  std::string header; // empty: none
  std::string query_prefix;
  std::string list;
};

// What an export of kind asks and writes on this console family; nothing when the
// line names nothing to export.
std::optional<ExportPlan> plan_export(const std::string& line, const std::string& out) {
  const std::string kind = TRIMSTR(GETWORD(2, line), 4);
  ExportPlan plan;
  if (kind == "snp" || kind == "snip") {
    plan.list = UNQUOTESTR(GETWORD(4, line));
    if (plan.list.empty()) return std::nullopt;
    const std::string name = UNQUOTESTR(GETWORD(5, line));
    if (FAMSTR == "X32") {
      plan.header = snippet_header(SCENEVER, name);
      plan.query_prefix = "/node ,s ";
    } else if (FAMSTR == "Wing") {
      plan.query_prefix = "/ ,s ";
    } else {
      // The X-Air has no query that answers with a snippet's nodes.
      add_message("Error: Snippets cannot be exported from an X-Air console; " + out + " was not written");
      return std::nullopt;
    }
    return plan;
  }
  if (kind == "scn" || kind == "scen") {
    plan.query_prefix = "/node ,s ";
    if (FAMSTR == "X32") {
      std::string name = UNQUOTESTR(GETWORD(4, line));
      if (name.empty()) name = scene_name_of(out);
      plan.header = scene_header(SCENEVER, name, UNQUOTESTR(GETWORD(5, line)));
      plan.list = "X32Cmd.scn";
    } else if (FAMSTR == "Wing") {
      return std::nullopt; // the Wing has no scene command list
    } else {
      plan.list = "XAirCmd.scn";
    }
    return plan;
  }
  return std::nullopt;
}

} // namespace

std::string scene_header(std::string_view version, const std::string& name, const std::string& note) {
  return "#" + std::string(version) + "# \"" + name + "\" \"" + note + "\" %000000000 1";
}

std::string snippet_header(std::string_view version, const std::string& name) {
  return "#" + std::string(version) + "# \"" + name + "\"" + std::string(SNIPPET_TAIL);
}

std::optional<std::string> snippet_line(const std::string& tidbit_line) {
  if (tidbit_line.empty() || tidbit_line[0] != '/' || !STRTOOSC(tidbit_line)) return std::nullopt;
  if (TYPESTR != "s" && TYPESTR != "i" && TYPESTR != "f") return std::nullopt;
  // A real-world text that is a sentence ("Sample rate is 44.1 kHz") cannot be read
  // back by the console: the value as written stands then.
  const std::string value = snippet_value_text();
  if (TYPESTR == "s") return COMMANDSTR + " \"" + value + "\"";
  return COMMANDSTR + " " + value;
}

void EXPORTCMD(const std::string& input) {
  const std::string line = blank_words_outside_quotes(input, {" file ", " with ", " name ", " note ", " notes ", " using "});
  const std::string out = UNQUOTESTR(GETWORD(3, line));
  if (out.empty()) return;
  const std::optional<ExportPlan> plan = plan_export(line, out);
  if (!plan) return;

  // A good file is never replaced by a hollow one: without the list, or without a
  // single answer, nothing is written.
  const std::string list_path = find_program_file(plan->list);
  StringList list;
  if (list_path.empty() || !read_lines(list_path, list)) {
    add_message("Error: Command list " + plan->list + " does not exist; " + out + " was not written");
    return;
  }
  StringList output;
  if (!plan->header.empty()) output.push_back(plan->header);
  int32_t asked = 0, answered = 0;
  for (const std::string& entry : list) {
    std::string path = GETWORD(1, entry);
    if (path.empty() || path[0] == '#') continue; // a blank line is no node
    if (path[0] == '/') path.erase(0, 1);
    if (!STRTOOSC(plan->query_prefix + path)) continue;
    ++asked;
    if (send_query() && !VALUESTR.empty()) {
      output.push_back(without_line_feeds(VALUESTR));
      ++answered;
    }
  }
  if (answered == 0) {
    add_message("Error: No node of " + plan->list + " answered; " + out + " was not written");
    return;
  }
  if (answered < asked)
    add_message("Error: " + int_to_str(asked - answered) + " of " + int_to_str(asked) + " nodes of " + plan->list +
                " gave no reply; " + out + " holds the others");
  if (!write_lines(out, output)) add_message("Error: Could not write file " + out);
}

void IMPORTCMD(const std::string& input) {
  const std::string line = blank_words_outside_quotes(input, {" scene ", " snippet ", " file "});
  const std::string path = find_program_file(UNQUOTESTR(GETWORD(2, line)));
  StringList lines;
  if (path.empty() || !read_lines(path, lines)) return;
  // The console reads each line itself, the header included.
  for (const std::string& l : lines)
    if (STRTOOSC("/ ,s " + l)) OSCSENDMSG();
}

} // namespace cuebench
