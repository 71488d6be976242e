#include "config/line_document.h"

#include "config/text_file.h"
#include "platform/utf.h"

namespace tessaline::config {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

bool startsLikeBom(std::string_view bytes) {
  return bytes.starts_with(kUtf8Bom) || bytes.starts_with(kUtf16LeBom) ||
         bytes.starts_with(kUtf16BeBom);
}

}  // namespace

LineDocument LineDocument::parse(std::string_view bytes) {
  LineDocument document;
  for (const auto& [mark, encoding] :
       {std::pair{kUtf8Bom, Encoding::Utf8}, std::pair{kUtf16LeBom, Encoding::Utf16Le},
        std::pair{kUtf16BeBom, Encoding::Utf16Be}}) {
    if (bytes.starts_with(mark)) {
      document.m_mark = mark;
      document.m_encoding = encoding;
      break;
    }
  }
  document.split(bytes.substr(document.m_mark.size()));
  return document;
}

void LineDocument::replace(std::size_t index, std::u16string_view text) {
  Line& line = m_lines[index];
  line.text = text;
  line.bytes = encode(text);
}

void LineDocument::insert(std::size_t index, std::u16string_view text) {
  if (index > 0 && index == m_lines.size()) endLine(m_lines.back());
  const auto at = m_lines.begin() + static_cast<std::ptrdiff_t>(index);
  m_lines.insert(at, Line{std::u16string(text), encode(text), encode(m_newline)});
  keepApart(index);
  keepApart(index + 1);
}

void LineDocument::erase(std::size_t index) {
  m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(index));
  keepApart(index);
}

std::string LineDocument::toBytes() const {
  std::string bytes = m_mark;
  for (const Line& line : m_lines) {
    bytes += line.bytes;
    bytes += line.end;
  }
  // A file without a mark whose first written line begins like one (with
  // U+FEFF, say) gets a UTF-8 mark, so that it reads back as written.
  if (m_mark.empty() && startsLikeBom(bytes)) bytes.insert(0, kUtf8Bom);
  return bytes;
}

// Cuts the text after the byte-order mark into lines, each kept with its
// own bytes and line end.
void LineDocument::split(std::string_view body) {
  const std::size_t unit = unitSize();
  std::size_t begin = 0;
  std::size_t i = 0;
  while (i + unit <= body.size()) {
    const char16_t c = unitAt(body, i);
    if (c != u'\r' && c != u'\n') {
      i += unit;
      continue;
    }
    const bool crLf = c == u'\r' && i + 2 * unit <= body.size() && unitAt(body, i + unit) == u'\n';
    const std::size_t endSize = crLf ? 2 * unit : unit;
    addLine(body.substr(begin, i - begin), body.substr(i, endSize));
    i += endSize;
    begin = i;
  }
  // The rest, with half a UTF-16 code unit that may trail it.
  if (begin < body.size()) addLine(body.substr(begin), {});
}

void LineDocument::addLine(std::string_view bytes, std::string_view end) {
  if (!end.empty() && !m_newlineSeen) {
    m_newline = decode(end);
    m_newlineSeen = true;
  }
  m_lines.push_back(Line{decode(bytes), std::string(bytes), std::string(end)});
}

// Gives the last line a line end before a line is added after it.
void LineDocument::endLine(Line& line) const {
  if (!line.end.empty()) return;
  // Half a UTF-16 code unit at the end of the file would shift every unit
  // after it: the line is written again from its text, which keeps it.
  if (line.bytes.size() % unitSize() != 0) line.bytes = encode(line.text);
  line.end = encode(m_newline);
}

// A line ended by a lone CR followed by an empty line ended by LF would read
// back as one line end (CR LF), losing a line: when lines that were apart
// come to stand so, the CR becomes CR LF.
void LineDocument::keepApart(std::size_t index) {
  if (index == 0 || index >= m_lines.size()) return;
  Line& before = m_lines[index - 1];
  const Line& after = m_lines[index];
  if (before.end == encode(u"\r") && after.bytes.empty() && after.end == encode(u"\n"))
    before.end = encode(u"\r\n");
}

std::size_t LineDocument::unitSize() const {
  return m_encoding == Encoding::Utf8 ? 1 : 2;
}

char16_t LineDocument::unitAt(std::string_view bytes, std::size_t offset) const {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[offset + k]); };
  switch (m_encoding) {
    case Encoding::Utf8:
      return byte(0);
    case Encoding::Utf16Le:
      return static_cast<char16_t>(byte(0) | (byte(1) << 8));
    case Encoding::Utf16Be:
      return static_cast<char16_t>((byte(0) << 8) | byte(1));
  }
  return 0;
}

std::u16string LineDocument::decode(std::string_view bytes) const {
  // Without a mark decodeText would take a line beginning with the bytes of
  // one for a different encoding.
  if (m_encoding == Encoding::Utf8) return platform::fromUtf8(bytes);
  return decodeText(m_mark + std::string(bytes));
}

std::string LineDocument::encode(std::u16string_view text) const {
  if (m_encoding == Encoding::Utf8) return platform::toUtf8(text);
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t c : text) {
    const auto low = static_cast<char>(c & 0xFF);
    const auto high = static_cast<char>(c >> 8);
    bytes += m_encoding == Encoding::Utf16Le ? low : high;
    bytes += m_encoding == Encoding::Utf16Le ? high : low;
  }
  return bytes;
}

}  // namespace tessaline::config
