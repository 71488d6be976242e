#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A text file a user may edit by hand, held line by line together with the
// bytes each line was read from. Changing some lines writes every other line
// back exactly as it was: its bytes (even those that are no valid text), its
// line end (CR LF, LF or CR) and the file's byte-order mark.
namespace tessaline::config {

class LineDocument {
 public:
  // An empty document; it is written as UTF-8 with CR LF line ends.
  LineDocument() = default;

  // The lines of a file's bytes, decoded by the rules of decodeText (a
  // byte-order mark picks UTF-8, UTF-16 LE or BE; otherwise UTF-8). Lines end
  // at CR LF, LF or CR; a line end at the very end adds no line.
  static LineDocument parse(std::string_view bytes);

  std::size_t lineCount() const { return m_lines.size(); }
  const std::u16string& line(std::size_t index) const { return m_lines[index].text; }

  // The changes below take text without CR or LF. A changed or added line is
  // written in the file's encoding; a changed line keeps its line end, an
  // added one takes the file's first line end (CR LF when it has none). A
  // lone CR that an insertion or removal puts before an empty line ended by
  // LF becomes CR LF, so that the two lines do not read back as one.
  void replace(std::size_t index, std::u16string_view text);
  // Adds a line before index; index lineCount() adds it at the end, and ends
  // a last line that had no line end.
  void insert(std::size_t index, std::u16string_view text);
  void erase(std::size_t index);

  std::string toBytes() const;

 private:
  enum class Encoding { Utf8, Utf16Le, Utf16Be };
  struct Line {
    std::u16string text;
    std::string bytes;  // the text as it stands in the file
    std::string end;    // its line end; empty for a last line without one
  };

  void split(std::string_view body);
  void addLine(std::string_view bytes, std::string_view end);
  void endLine(Line& line) const;
  void keepApart(std::size_t index);
  std::size_t unitSize() const;
  char16_t unitAt(std::string_view bytes, std::size_t offset) const;
  std::u16string decode(std::string_view bytes) const;
  std::string encode(std::u16string_view text) const;

  Encoding m_encoding = Encoding::Utf8;
  std::string m_mark;  // the byte-order mark the file began with
  std::u16string m_newline = u"\r\n";
  bool m_newlineSeen = false;
  std::vector<Line> m_lines;
};

}  // namespace tessaline::config
