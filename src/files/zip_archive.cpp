/*
 * Builds and reads ZIP archives wholly in memory through libzip. build_zip opens an archive over
 * an empty, growable buffer source and adds each file as a deflated entry over the caller's bytes.
 * Closing the archive makes libzip write it into that buffer, and read_source then copies the
 * buffer out. read_zip opens the given bytes read-only and sorts each entry, in index order, into
 * taken files under their bare names or refused entries with a reason. bare_entry_name judges the
 * paths.
 */
#include "files/zip_archive.h"

#include <zip.h>

namespace cuebench {

namespace {

// The Unix file-type field and its symbolic-link value, in octal; entries made on Unix carry the
// mode in the top 16 bits of their external attributes.
constexpr uint32_t UNIX_TYPE_MASK = 0170000;
constexpr uint32_t UNIX_LINK = 0120000;

std::string zip_message(zip_error_t* err) {
  const char* text = zip_error_strerror(err);
  return text ? text : "unknown archive error";
}

std::string zip_message(zip_t* za) {
  const char* text = zip_strerror(za);
  return text ? text : "unknown archive error";
}

// Reads the whole of an open source into out.
bool read_source(zip_source_t* src, std::string& out, std::string& error) {
  // The source must be open before seek, tell and read; a failed open leaves nothing to close.
  if (zip_source_open(src) < 0) {
    error = zip_message(zip_source_error(src));
    return false;
  }
  bool ok = zip_source_seek(src, 0, SEEK_END) == 0;
  const zip_int64_t size = ok ? zip_source_tell(src) : -1;
  ok = ok && size >= 0 && zip_source_seek(src, 0, SEEK_SET) == 0;
  if (ok) {
    out.assign(static_cast<size_t>(size), '\0');
    // An empty buffer skips the read; a read of fewer bytes than the size counts as failure.
    ok = size == 0 || zip_source_read(src, out.data(), static_cast<zip_uint64_t>(size)) == size;
  }
  if (!ok) error = zip_message(zip_source_error(src));
  zip_source_close(src);
  return ok;
}

} // namespace

bool build_zip(const std::vector<ArchiveFile>& files, std::string& out, std::string& error) {
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &err);
  if (!target) {
    error = zip_message(&err);
    zip_error_fini(&err);
    return false;
  }
  zip_t* za = zip_open_from_source(target, ZIP_TRUNCATE, &err);
  if (!za) {
    error = zip_message(&err);
    zip_source_free(target);
    zip_error_fini(&err);
    return false;
  }
  zip_error_fini(&err);
  // With this extra reference, zip_close and zip_discard leave target alive, so each exit below
  // frees it itself.
  zip_source_keep(target); // the archive bytes are read from it after closing

  bool ok = true;
  for (const ArchiveFile& f : files) {
    // The data outlives zip_close, so the source may point at it.
    zip_source_t* src = zip_source_buffer(za, f.data.data(), f.data.size(), 0);
    const zip_int64_t index = src ? zip_file_add(za, f.name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // A failed add leaves the source with the caller, so it is freed here; a successful add
      // hands it to the archive.
      if (src) zip_source_free(src);
      ok = false;
      break;
    }
    zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
  }
  if (!ok) {
    error = zip_message(za);
    zip_discard(za);
    zip_source_free(target);
    return false;
  }
  // Closing writes the archive into target; when closing fails the archive is still open, so it is
  // discarded.
  if (zip_close(za) < 0) {
    error = zip_message(za);
    zip_discard(za);
    zip_source_free(target);
    return false;
  }
  ok = read_source(target, out, error);
  zip_source_free(target);
  return ok;
}

std::string bare_entry_name(std::string_view name, std::string& reason) {
  reason.clear();
  // A drive prefix ("C:") makes a name absolute; the bare name is judged too, so that
  // "a/t:x" is not taken as "t:x", which would be refused when read again.
  const auto has_drive = [](std::string_view n) { return n.size() >= 2 && n[1] == ':'; };
  const size_t last_cut = name.find_last_of("/\\");
  // For example "/x", "C:x" and "a/t:x" all count as absolute; an empty name does not.
  const bool absolute = !name.empty() && (name[0] == '/' || name[0] == '\\' || has_drive(name) ||
                                          (last_cut != std::string_view::npos && has_drive(name.substr(last_cut + 1))));
  bool dotdot = false;
  size_t start = 0;
  // The <= bound also visits the empty part after a trailing separator.
  while (start <= name.size()) {
    const size_t cut = name.find_first_of("/\\", start);
    const std::string_view part = name.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
    if (part == "..") dotdot = true;
    if (cut == std::string_view::npos) break;
    start = cut + 1;
  }
  if (absolute || dotdot) {
    reason = "its path leads outside the tidbit folder";
    return {};
  }
  const size_t cut = name.find_last_of("/\\");
  std::string bare(cut == std::string_view::npos ? name : name.substr(cut + 1));
  // An empty name, a name ending in a separator, or a last part of "." names no file.
  if (bare.empty() || bare == ".") {
    reason = "it names no file";
    return {};
  }
  return bare;
}

bool read_zip(std::string_view archive, ArchiveContents& out, std::string& error) {
  out = {};
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &err);
  zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY, &err) : nullptr;
  if (!za) {
    error = zip_message(&err);
    if (src) zip_source_free(src);
    zip_error_fini(&err);
    return false;
  }
  zip_error_fini(&err);

  const zip_int64_t count = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, index, 0, &st) < 0 || !(st.valid & ZIP_STAT_NAME) || !st.name) {
      // The entry is refused under its 1-based position, so an unnamed third entry shows as "#3".
      out.refused.push_back({"#" + std::to_string(i + 1), "it cannot be read"});
      continue;
    }
    const std::string name = st.name;
    if (!name.empty() && (name.back() == '/' || name.back() == '\\')) continue; // a folder
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    // Attributes of 0120777 << 16 give type bits 0120000, so the entry is refused as a link before
    // its name is judged.
    if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) == 0 && opsys == ZIP_OPSYS_UNIX &&
        ((attributes >> 16) & UNIX_TYPE_MASK) == UNIX_LINK) {
      out.refused.push_back({name, "it is a link"});
      continue;
    }
    std::string reason;
    std::string bare = bare_entry_name(name, reason);
    if (bare.empty()) {
      out.refused.push_back({name, reason});
      continue;
    }
    // An entry whose size is not reported is refused as well, as is one above 64 MiB.
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > MAX_ENTRY_SIZE) {
      out.refused.push_back({name, "it is too large"});
      continue;
    }
    zip_file_t* zf = zip_fopen_index(za, index, 0);
    std::string data(static_cast<size_t>(st.size), '\0');
    bool ok = zf != nullptr;
    size_t got = 0;
    while (ok && got < data.size()) {
      const zip_int64_t n = zip_fread(zf, data.data() + got, data.size() - got);
      // Short reads continue; a read of 0 or less before the buffer fills makes the entry
      // unreadable.
      if (n <= 0) ok = false;
      else got += static_cast<size_t>(n);
    }
    // One more read proves the entry ends where its size says (and checks its CRC).
    char extra = 0;
    if (ok && zip_fread(zf, &extra, 1) != 0) ok = false;
    if (zf) zip_fclose(zf);
    if (!ok) {
      out.refused.push_back({name, "it cannot be read"});
      continue;
    }
    // Bare names may repeat: "a/x" and "b/x" are both taken as "x", in archive order.
    out.files.push_back({std::move(bare), std::move(data)});
  }
  zip_discard(za); // read only: nothing to write back
  return true;
}

} // namespace cuebench
