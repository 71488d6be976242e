#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace tessaline::run {

// A file of path pairs, two lines each, CR LF after every line, to which a
// record is added before the rename it announces, so that a program killed
// at any moment leaves a record of every rename it made. The undo journal's
// pending file and an undo's progress are such files.
class RecordFile {
 public:
  RecordFile(platform::FileSystem& fs, std::u16string path);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  const std::u16string& path() const { return m_path; }
  bool isOpen() const { return m_file != nullptr; }
  // Records written since the file was opened, with the whole pairs it held
  // then.
  std::int64_t count() const { return m_count; }

  // Opens the file; what it held is kept as far as it forms whole pairs and
  // counts. False when it cannot be opened or cleaned.
  bool open(const std::vector<std::u16string>& keptLines);
  // Appends one pair; false when a path holds a line break (nothing is
  // written) or the file cannot take it (the file is as it was).
  bool record(std::u16string_view first, std::u16string_view second);
  // True when the last record() failed for the file's own sake.
  bool failed() const { return m_failed; }
  // Takes back the last record, once.
  void dropLast();
  // Closes the file; removes it when asked to (or when it holds nothing).
  // Nothing happens when it is not open.
  void close(bool remove);

 private:
  platform::FileSystem& m_fs;
  std::u16string m_path;
  std::unique_ptr<platform::AppendFile> m_file;
  std::int64_t m_count = 0;
  std::uint64_t m_lastStart = 0;
  std::string m_record;  // kept between records: no allocation per rename
  bool m_canDrop = false;
  bool m_failed = false;
};

// True when a path holds CR or LF, which a file of one path per line cannot
// hold.
bool holdsLineBreak(std::u16string_view path);

// The whole pairs of a record file that a program which ended early left
// behind: a line without its line end, and a pair without its second line,
// were cut short, and a pair with an empty path names nothing. Its records
// are written before their renames, so the last one may announce a rename
// that never happened: the path it was to move to is missing and the path it
// was to move from exists. That record is left out too. toFirst tells which
// line of a pair names the rename's target.
std::vector<std::u16string> leftPairs(const platform::FileSystem& fs, std::string_view bytes,
                                      bool toFirst);

// Leaves out the pairs with an empty path and a last line without its
// partner.
void keepWholePairs(std::vector<std::u16string>& lines);

}  // namespace tessaline::run
