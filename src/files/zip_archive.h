// PKZIP archives (deflate) of exported cabinets, built and read in memory so that the
// archive file itself is written whole and safely (link/text_files.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cuebench {

struct ArchiveFile {
  std::string name;
  std::string data;
};

// The archive bytes holding files in order; false with error set when it fails.
bool build_zip(const std::vector<ArchiveFile>& files, std::string& out, std::string& error);

struct RefusedEntry {
  std::string name;
  std::string reason;
};

struct ArchiveContents {
  std::vector<ArchiveFile> files;     // names reduced to bare file names
  std::vector<RefusedEntry> refused;  // entries that were not taken, and why
};

// Largest entry taken from an archive.
inline constexpr uint64_t MAX_ENTRY_SIZE = uint64_t{64} << 20;

// Every file entry of the archive. Directory entries are skipped; entries that would
// land outside the target folder (a ".." part, an absolute path, a link) and entries
// that cannot be read or are too large are refused. False when the bytes are no archive.
bool read_zip(std::string_view archive, ArchiveContents& out, std::string& error);

// The bare file name an entry is unpacked under; empty when the entry is refused, with
// the reason given.
std::string bare_entry_name(std::string_view name, std::string& reason);

} // namespace cuebench
