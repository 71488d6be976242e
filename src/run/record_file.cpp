/*
 * Writes and reads back files of path pairs, every line ended by CR LF. Reading splits the bytes
 * into lines that have a line end, drops an odd last line, drops the last pair when its rename
 * plainly never happened, then keeps only pairs whose two paths are both non-empty. RecordFile
 * rewrites the file from the kept lines on open(), then appends one encoded pair per record(). The
 * size taken before each append lets a failed append, or dropLast(), truncate the file back to the
 * previous end. open() must come before record() can write, and close() removes the file when
 * asked to or when it is empty.
 */
#include "run/record_file.h"

#include <cstring>

#include "config/text_file.h"
#include "platform/utf.h"

namespace tessaline::run {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool holdsLineBreakByte(std::string_view bytes) {
  return std::memchr(bytes.data(), '\r', bytes.size()) != nullptr ||
         std::memchr(bytes.data(), '\n', bytes.size()) != nullptr;
}

// The lines of bytes that end with a line end; a last line without one was
// cut short.
std::vector<std::u16string> endedLines(std::string_view bytes) {
  std::vector<std::u16string> lines;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(platform::fromUtf8(bytes.substr(begin, i - begin)));
    // A CR directly followed by LF counts as one line end, and a lone CR or LF also ends a line,
    // so "a\r\nb\n" gives "a" and "b". Bytes after the last line end are never pushed.
    i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
    begin = i;
  }
  return lines;
}

}  // namespace

bool holdsLineBreak(std::u16string_view path) {
  return path.find_first_of(u"\r\n") != std::u16string_view::npos;
}

void keepWholePairs(std::vector<std::u16string>& lines) {
  std::size_t kept = 0;
  // Pairs are compacted in place, with kept trailing i. For example, the lines a, b, "", c, d, e
  // keep a, b, d, e. An odd last line is never visited and is cut off by the resize.
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (lines[i].empty() || lines[i + 1].empty()) continue;
    if (kept != i) {
      lines[kept] = std::move(lines[i]);
      lines[kept + 1] = std::move(lines[i + 1]);
    }
    kept += 2;
  }
  lines.resize(kept);
}

std::vector<std::u16string> leftPairs(const platform::FileSystem& fs, std::string_view bytes,
                                      bool toFirst) {
  std::vector<std::u16string> lines = endedLines(bytes);
  if (lines.size() % 2 != 0) lines.pop_back();
  if (!lines.empty()) {
    // toFirst picks which line of the last pair is the target; the other line is the source.
    const std::u16string& to = lines[lines.size() - (toFirst ? 2 : 1)];
    const std::u16string& from = lines[lines.size() - (toFirst ? 1 : 2)];
    if (!fs.exists(to) && fs.exists(from)) lines.resize(lines.size() - 2);
  }
  keepWholePairs(lines);
  return lines;
}

RecordFile::RecordFile(platform::FileSystem& fs, std::u16string path)
    : m_fs(fs), m_path(std::move(path)) {}

RecordFile::~RecordFile() = default;

bool RecordFile::open(const std::vector<std::u16string>& keptLines) {
  if (m_file) return true;
  // A missing file with nothing to keep is not written here and is left for openAppend to create.
  if (!keptLines.empty() || m_fs.exists(m_path)) {
    if (!m_fs.writeFile(m_path, config::encodeTextLines(keptLines))) return false;
  }
  m_file = m_fs.openAppend(m_path);
  m_count = m_file ? static_cast<std::int64_t>(keptLines.size() / 2) : 0;
  m_canDrop = false;
  return m_file != nullptr;
}

bool RecordFile::record(std::u16string_view first, std::u16string_view second) {
  m_canDrop = false;
  m_failed = false;
  std::string& record = m_record;
  record.clear();
  platform::appendUtf8(record, first);
  const std::size_t firstEnd = record.size();
  record += kLineEnd;
  const std::size_t secondStart = record.size();
  platform::appendUtf8(record, second);
  // A line break in a path would split the record into other lines. Only a
  // CR or LF of a path encodes to those bytes, so the encoded paths tell.
  const std::string_view bytes(record);
  if (holdsLineBreakByte(bytes.substr(0, firstEnd)) ||
      holdsLineBreakByte(bytes.substr(secondStart))) {
    return false;
  }
  if (!m_file) {
    m_failed = true;
    return false;
  }
  record += kLineEnd;
  // The end before this record is saved so that a failed append, or a later dropLast(), truncates
  // back to exactly this point.
  m_lastStart = m_file->size();
  if (!m_file->append(record)) {
    m_file->truncate(m_lastStart);
    m_failed = true;
    return false;
  }
  ++m_count;
  m_canDrop = true;
  return true;
}

void RecordFile::dropLast() {
  if (!m_file || !m_canDrop) return;
  m_canDrop = false;
  --m_count;
  m_file->truncate(m_lastStart);
}

void RecordFile::close(bool remove) {
  if (!m_file) return;
  // The size is read before reset(), since it cannot be read once the file is released.
  const bool empty = m_file->size() == 0;
  m_file.reset();
  m_count = 0;
  m_canDrop = false;
  if (remove || empty) m_fs.removeFile(m_path);
}

}  // namespace tessaline::run
