// Fuzzes the import of exported cabinets with archive bytes from anywhere. libzip
// reads them from memory; what is taken is unpacked into a temporary folder of this
// target's own, emptied after every input, so nothing is written anywhere else.
// Checked: every file lands directly inside that folder, as a plain file, under the
// bare name of an entry and with that entry's bytes; the imported cabinet points into
// the folder; and an archive built from the taken files reads back the same. No
// socket is opened.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <stdlib.h>

#include "files/cabinet.h"
#include "files/cabinet_files.h"
#include "files/zip_archive.h"
#include "link/text_files.h"

namespace {

using namespace cuebench;
namespace fs = std::filesystem;

void check(bool ok) {
  if (!ok) std::abort();
}

constexpr std::string_view CABINET_NAME = "Show.cot";

// The target's own folder, made once under the system's temporary folder and removed
// when the run ends.
struct TempFolder {
  std::string path;
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "cuebench_fuzz_zip_import.XXXXXX").string();
    check(mkdtemp(pattern.data()) != nullptr);
    path = pattern + "/";
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const std::string& folder() {
  static const TempFolder f;
  return f.path;
}

void empty_folder() {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder(), ec)) fs::remove_all(e.path(), ec);
}

// The name a file gets on disk: paths go through QString as UTF-8.
std::string landed_name(const std::string& name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUtf8().toStdString(); }

void check_bare(const std::string& name) {
  check(!name.empty() && name != "." && name != "..");
  check(name.find_first_of("/\\") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ArchiveContents contents;
  std::string error;
  if (!read_zip(bytes, contents, error)) return 0;
  const std::vector<ArchiveFile> taken = contents.files;
  std::map<std::string, std::string> expected; // landed name -> bytes; a later entry replaces an earlier one
  for (const ArchiveFile& f : taken) {
    check_bare(f.name);
    check(f.data.size() <= MAX_ENTRY_SIZE);
    expected[landed_name(f.name)] = f.name == CABINET_NAME ? std::string() : f.data;
  }

  empty_folder();
  unpack_cabinet_archive(std::move(contents), folder(), std::string(CABINET_NAME));
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder(), ec)) {
    check(e.is_regular_file() && !e.is_symlink());
    const std::string name = e.path().filename().string();
    const auto it = expected.find(name);
    check(it != expected.end());
    std::string landed;
    check(read_whole_file(folder() + name, landed));
    if (name == CABINET_NAME) {
      for (const CabinetRow& r : parse_cabinet(landed))
        check(r.filename.empty() || r.filename.rfind(folder(), 0) == 0);
    } else {
      check(landed == it->second);
    }
  }
  check(!ec);
  empty_folder();

  // What was taken builds an archive again (names that repeat cannot), which reads the same.
  std::string rebuilt;
  if (build_zip(taken, rebuilt, error)) {
    ArchiveContents again;
    check(read_zip(rebuilt, again, error));
    check(again.refused.empty() && again.files.size() == taken.size());
    for (size_t k = 0; k < taken.size(); ++k)
      check(again.files[k].name == taken[k].name && again.files[k].data == taken[k].data);
  }
  return 0;
}
