/*
 * Reads whole files and writes them atomically through Qt files, and adds byte-level helpers that
 * split text into lines and take paths apart. The path helpers treat both '/' and '\' as
 * separators, except with_trailing_slash, which looks only for '/'.
 */
#include "ui/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace cuebench {

bool read_whole_file(const std::string& path, std::string& out, int64_t max_size) {
  out.clear();
  QFile file(qstr(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  // A file larger than max_size fails before anything is read; out was cleared first, so every
  // failure leaves it empty.
  if (file.size() > max_size) return false;
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  out.assign(data.constData(), static_cast<size_t>(data.size()));
  return true;
}

bool write_whole_file(const std::string& path, std::string_view data, std::string* error) {
  QSaveFile file(qstr(path));
  // QSaveFile writes to a temporary file and commit replaces the target, so a failure part way
  // leaves the old file in place; the && chain stops at the first step that fails.
  const bool ok = file.open(QIODevice::WriteOnly) &&
                  file.write(data.data(), static_cast<qint64>(data.size())) == static_cast<qint64>(data.size()) &&
                  // commit() does not see a failure of its own final flush; flush first.
                  file.flush() && file.commit();
  if (!ok) {
    if (error) *error = ustr(file.errorString());
    file.cancelWriting();
  }
  return ok;
}

std::vector<std::string> text_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.emplace_back(text.substr(start, i - start));
    // "\r\n" counts as one break, while a lone "\r" or "\n" each ends a line: "a\r\nb\rc" gives
    // "a", "b", "c".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A trailing break adds no empty last line: "a\n" gives just "a".
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string file_name_of(std::string_view path) {
  const size_t cut = path.find_last_of("/\\");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string file_ext_of(std::string_view path) {
  const size_t cut = path.find_last_of("/\\");
  const size_t start = cut == std::string_view::npos ? 0 : cut + 1;
  const size_t dot = path.rfind('.');
  // A dot before the last separator belongs to a directory, so "dir.v/file" has no extension,
  // while ".x" counts as the extension ".x".
  if (dot == std::string_view::npos || dot < start) return {};
  return std::string(path.substr(dot));
}

std::string change_file_ext(std::string_view path, std::string_view ext) {
  const std::string old = file_ext_of(path);
  // Cuts the old extension's length off the end: "a/b.txt" with ".zip" gives "a/b.zip", and a path
  // with no extension just gets ext appended.
  std::string out(path.substr(0, path.size() - old.size()));
  out += ext;
  return out;
}

std::string with_trailing_slash(std::string_view dir) {
  std::string out(dir);
  if (out.empty() || out.back() != '/') out += '/';
  return out;
}

} // namespace cuebench
