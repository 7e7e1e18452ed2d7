/*
 * Reads and writes whole files through Qt, turning the program's UTF-8 byte-string paths into
 * QString paths. Writes go through QSaveFile, so the target is replaced only when commit succeeds.
 * read_lines and write_lines build on the whole-file calls: reading splits the text with
 * text_lines, and writing joins the lines with eol after each one.
 */
#include "link/text_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace cuebench {

namespace {
QString qpath(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
} // namespace

bool read_whole_file(const std::string& path, std::string& out, int64_t max_size) {
  out.clear();
  QFile file(qpath(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  // A file over max_size is refused before anything is read; out stays empty, as it was cleared
  // above.
  if (file.size() > max_size) return false;
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  out.assign(data.constData(), static_cast<size_t>(data.size()));
  return true;
}

bool write_whole_file(const std::string& path, std::string_view data, std::string* error) {
  if (path.empty()) {
    if (error) *error = "No file name";
    return false;
  }
  QSaveFile file(qpath(path));
  const bool ok = file.open(QIODevice::WriteOnly) &&
                  file.write(data.data(), static_cast<qint64>(data.size())) == static_cast<qint64>(data.size()) &&
                  // commit() does not see a failure of its own final flush; flush first.
                  file.flush() && file.commit();
  if (!ok) {
    if (error) *error = file.errorString().toUtf8().toStdString();
    // Dropping the temporary file leaves any earlier file at path untouched.
    file.cancelWriting();
  }
  return ok;
}

bool file_exists(const std::string& path) {
  const QFileInfo info(qpath(path));
  // Only regular files count, so a directory at path gives false.
  return !path.empty() && info.exists() && info.isFile();
}

std::vector<std::string> text_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.emplace_back(text.substr(start, i - start));
    // "\r\n" is one line end, so its '\n' is skipped rather than ending an empty line. For
    // example, "a\r\nb" gives "a" and "b", while "a\n\nb" gives "a", "", "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Text after the last line end still becomes a line. "a\n" gives only "a", and an empty text
  // gives no lines.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

bool read_lines(const std::string& path, StringList& lines) {
  std::string text;
  lines.clear();
  if (!read_whole_file(path, text)) return false;
  lines = text_lines(text);
  return true;
}

bool write_lines(const std::string& path, const StringList& lines, const char* eol) {
  std::string bytes;
  for (const std::string& l : lines) {
    bytes += l;
    // eol also follows the last line, so reading the file back with text_lines adds no empty line.
    bytes += eol;
  }
  return write_whole_file(path, bytes);
}

std::string file_name_of(std::string_view path) {
  const size_t cut = path.find_last_of("/\\");
  // With no separator the whole path is the name; "dir\\f.txt" gives "f.txt".
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

} // namespace cuebench
