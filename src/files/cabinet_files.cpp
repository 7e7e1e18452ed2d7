/*
 * Builds cabinet archives, unpacks them, and writes the command analysis from the tidbit files the
 * rows name, using the file helpers to read and write and build_zip for the archive. Export puts
 * the cabinet text first, then each distinct tidbit file under its bare name. A file that cannot
 * be read, or whose name clashes with one already in the archive, is recorded as a problem instead
 * of stopping the export. Import moves the cabinet's paths into the target folder before saving
 * it. The analysis groups the tidbits' OSC lines by their exact text.
 */
#include "files/cabinet_files.h"

#include <algorithm>
#include <set>

#include "files/file_paths.h"
#include "link/commonutils.h"
#include "link/text_files.h"

namespace cuebench {

namespace {

std::string analysis_field(const std::string& text) {
  // Inner quotes are kept as they stand: the analysis shows the lines as written.
  return "\"" + text + "\"";
}

} // namespace

std::string missing_tidbit_text(const std::string& path) { return "Tidbit file " + path + " does not exist"; }

bool export_cabinet_archive(const std::vector<CabinetRow>& rows, const std::string& path,
                            std::vector<std::string>& problems, std::string& error) {
  std::vector<ArchiveFile> files;
  // The cabinet's entry name is the archive path with its extension changed, so exporting to
  // shows.zip stores shows.cot.
  const std::string cabinet_name = file_name_of(change_file_ext(path, ".cot"));
  files.push_back({cabinet_name, cabinet_text(rows)});
  // names holds every entry name already in the archive, starting with the cabinet's. A tidbit
  // whose bare name is already taken is left out instead of entering the archive twice.
  std::set<std::string> names{cabinet_name};
  std::set<std::string> seen; // a tidbit listed twice goes in once
  for (const CabinetRow& row : rows) {
    const std::string& f = row.filename;
    // seen is keyed on the full path, so a file named by two rows is added once and reported once.
    // Two different paths with the same bare name are caught by names below.
    if (f.empty() || !seen.insert(f).second) continue;
    const std::string name = file_name_of(f);
    std::string data;
    // A path with no bare name is reported as missing, the same as a file that cannot be read.
    if (name.empty() || !file_exists(f) || !read_whole_file(f, data)) {
      problems.push_back(missing_tidbit_text(f));
      continue;
    }
    if (!names.insert(name).second) {
      problems.push_back("Tidbit file " + f + " was not exported: the archive already holds a file named " + name);
      continue;
    }
    files.push_back({name, std::move(data)});
  }
  std::string archive;
  // The archive is written only when build_zip succeeds; error holds the reason from whichever
  // step failed.
  return build_zip(files, archive, error) && write_whole_file(path, archive, &error);
}

std::vector<std::string> unpack_cabinet_archive(ArchiveContents contents, const std::string& folder,
                                                const std::string& cabinet_name) {
  std::vector<std::string> problems;
  // Entries the archive reader refused come first in the list, each with its reason.
  for (const RefusedEntry& e : contents.refused)
    problems.push_back("Archive entry " + e.name + " was not unpacked: " + e.reason);
  for (ArchiveFile& f : contents.files) {
    // Only this entry is rewritten. Each non-empty path keeps its bare name under folder, so
    // old/dir/a.txt becomes folder + "a.txt", which is where the loop writes that file.
    if (f.name == cabinet_name) {
      std::vector<CabinetRow> rows = parse_cabinet(f.data);
      for (CabinetRow& r : rows)
        if (!r.filename.empty()) r.filename = folder + file_name_of(r.filename);
      f.data = cabinet_text(rows);
    }
    std::string reason;
    // A failed write does not stop the loop: the remaining files are still tried.
    if (!write_whole_file(folder + f.name, f.data, &reason))
      problems.push_back("Could not save " + folder + f.name + (reason.empty() ? "" : ": " + reason));
  }
  return problems;
}

std::string command_analysis(const std::vector<CabinetRow>& rows, std::vector<std::string>& problems) {
  struct Use {
    std::string line;
    std::vector<std::string> titles;
  };
  std::vector<Use> uses;
  for (const CabinetRow& row : rows) {
    const std::string& f = row.filename;
    if (f.empty()) continue;
    std::string text;
    // A file named by two rows is read twice here, so each of its lines lists that title once per
    // row.
    if (!file_exists(f) || !read_whole_file(f, text)) {
      problems.push_back(missing_tidbit_text(f));
      continue;
    }
    const std::vector<std::string> lines = text_lines(text);
    for (size_t k = 1; k < lines.size(); ++k) { // line 1 is the header
      const std::string& line = lines[k];
      if (line.empty() || line[0] != '/') continue;
      // Lines match by exact text, case included. A line's first sighting fixes its place before
      // sorting.
      auto it = std::find_if(uses.begin(), uses.end(), [&](const Use& u) { return u.line == line; });
      if (it == uses.end()) uses.push_back({line, {row.tidbit}});
      else it->titles.push_back(row.tidbit);
    }
  }
  std::vector<std::string> out;
  out.reserve(uses.size());
  for (const Use& u : uses) {
    std::string l = analysis_field(u.line);
    for (const std::string& t : u.titles) l += "," + analysis_field(t);
    out.push_back(std::move(l));
  }
  // The comparison covers the whole quoted text, titles included. Because the sort is stable,
  // lines that differ only in case keep the order they were first seen in.
  std::stable_sort(out.begin(), out.end(),
                   [](const std::string& a, const std::string& b) { return lower_str(a) < lower_str(b); });
  std::string text;
  for (const std::string& l : out) text += l + "\n";
  return text;
}

} // namespace cuebench
