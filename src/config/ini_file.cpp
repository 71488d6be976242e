#include "config/ini_file.h"

#include <map>

#include "platform/number_text.h"

namespace tessaline::config {
namespace {

bool isBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

char16_t asciiUpper(char16_t c) {
  return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool isHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Index of the first surrogate that is not half of a pair, or npos. Such a
// code unit does not survive the file's UTF-8 as it is: most become U+FFFD,
// and escaped bytes (U+DC80..U+DCFF) may join their neighbours into another
// character.
std::size_t findLoneSurrogate(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      ++i;
    } else if (isHighSurrogate(text[i]) || isLowSurrogate(text[i])) {
      return i;
    }
  }
  return std::u16string_view::npos;
}

bool isControl(char16_t c) {
  return c < 0x20 || c == 0x7F;
}

// A name is kept by the file when it reads back exactly as it was written.
bool isPlainName(std::u16string_view name) {
  if (!name.empty() && (isBlank(name.front()) || isBlank(name.back()))) return false;
  if (name.find_first_of(u"\r\n") != std::u16string_view::npos) return false;
  return findLoneSurrogate(name) == std::u16string_view::npos;
}

bool needsQuotes(std::u16string_view value) {
  if (value.empty()) return false;
  if (isBlank(value.front()) || isBlank(value.back()) || value.front() == u'"') return true;
  for (const char16_t c : value) {
    if (isControl(c)) return true;
  }
  return findLoneSurrogate(value) != std::u16string_view::npos;
}

// The one-letter escapes of a quoted value: a backslash and "t" stand for a
// tab.
struct Escape {
  char16_t letter;
  char16_t character;
};
constexpr Escape kEscapes[] = {
    {u'\\', u'\\'}, {u'"', u'"'}, {u't', u'\t'}, {u'r', u'\r'}, {u'n', u'\n'},
};

const Escape* escapeOf(char16_t character) {
  for (const Escape& escape : kEscapes) {
    if (escape.character == character) return &escape;
  }
  return nullptr;
}

const Escape* escapeByLetter(char16_t letter) {
  for (const Escape& escape : kEscapes) {
    if (escape.letter == letter) return &escape;
  }
  return nullptr;
}

void appendHexEscape(std::u16string& out, char16_t c) {
  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  out += u"\\u";
  for (int shift = 12; shift >= 0; shift -= 4)
    out += kDigits[(c >> shift) & 0xF];
}

// The code unit of the four hex digits of a "\uXXXX" escape.
std::optional<char16_t> hexUnit(std::u16string_view digits) {
  if (digits.size() != 4) return std::nullopt;
  unsigned code = 0;
  for (const char16_t c : digits) {
    unsigned digit = 0;
    if (c >= u'0' && c <= u'9') {
      digit = c - u'0';
    } else if (c >= u'A' && c <= u'F') {
      digit = c - u'A' + 10;
    } else if (c >= u'a' && c <= u'f') {
      digit = c - u'a' + 10;
    } else {
      return std::nullopt;
    }
    code = code * 16 + digit;
  }
  return static_cast<char16_t>(code);
}

// The text between the quotes of a quoted value; empty when an escape is
// unknown or cut short, or a quote stands unescaped inside.
std::optional<std::u16string> unquote(std::u16string_view inner) {
  std::u16string out;
  std::size_t i = 0;
  while (i < inner.size()) {
    const char16_t c = inner[i++];
    if (c == u'"') return std::nullopt;
    if (c != u'\\') {
      out += c;
      continue;
    }
    if (i == inner.size()) return std::nullopt;
    const char16_t letter = inner[i++];
    if (letter == u'u') {
      const std::optional<char16_t> unit = hexUnit(inner.substr(i, 4));
      if (!unit) return std::nullopt;
      out += *unit;
      i += 4;
    } else if (const Escape* escape = escapeByLetter(letter)) {
      out += escape->character;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

// Reads the lines of a document in one pass: which keys each section holds,
// and on which lines.
class IniFile::Parser {
 public:
  explicit Parser(IniFile& file) : m_sections(file.m_sections), m_lines(file.m_sectionLines) {}

  void line(std::size_t number, std::u16string_view text) {
    text = trimIniBlanks(text);
    if (text.empty() || text.front() == u';') return;
    if (text.front() == u'[') {
      openSection(number, text.substr(1));
    } else {
      addEntry(number, text);
    }
  }

 private:
  void openSection(std::size_t number, std::u16string_view rest) {
    const std::u16string_view name = trimIniBlanks(rest.substr(0, rest.find(u']')));
    m_current = -1;
    if (!isIniSectionName(name)) return;  // its keys are skipped with it
    const auto [it, added] = m_index.try_emplace(foldIniName(name), m_sections.size());
    if (added) {
      m_sections.push_back({std::u16string(name), {}});
      m_lines.emplace_back();
    }
    m_current = static_cast<long>(it->second);
    m_lines[it->second].last = number;
  }

  void addEntry(std::size_t number, std::u16string_view text) {
    const std::size_t equals = text.find(u'=');
    if (equals == std::u16string_view::npos || m_current < 0) return;
    const std::u16string_view key = trimIniBlanks(text.substr(0, equals));
    if (!isIniKey(key)) return;
    const auto current = static_cast<std::size_t>(m_current);
    SectionLines& lines = m_lines[current];
    lines.last = number;
    const auto [it, added] = m_keys.try_emplace({current, foldIniName(key)}, lines.ofEntry.size());
    if (added) {
      m_sections[current].entries.push_back(
          {std::u16string(key), decodeIniValue(text.substr(equals + 1))});
      lines.ofEntry.emplace_back();
    }
    lines.ofEntry[it->second].push_back(number);  // the first one counts
  }

  std::vector<Section>& m_sections;
  std::vector<SectionLines>& m_lines;
  std::map<std::u16string, std::size_t> m_index;                         // folded name -> section
  std::map<std::pair<std::size_t, std::u16string>, std::size_t> m_keys;  // -> entry
  long m_current = -1;
};

IniFile IniFile::parse(std::string_view bytes) {
  IniFile file;
  file.m_document = LineDocument::parse(bytes);
  file.index();
  return file;
}

std::string IniFile::toBytes() const {
  return m_document.toBytes();
}

std::optional<std::u16string> IniFile::get(std::u16string_view section,
                                           std::u16string_view key) const {
  const long s = findSection(section);
  if (s < 0) return std::nullopt;
  const long e = findEntry(static_cast<std::size_t>(s), key);
  if (e < 0) return std::nullopt;
  return m_sections[static_cast<std::size_t>(s)].entries[static_cast<std::size_t>(e)].value;
}

bool IniFile::has(std::u16string_view section, std::u16string_view key) const {
  return get(section, key).has_value();
}

// The lines are changed in place and the parsed view with them: a written
// line reads back as the key and value it was made of (see encodeIniValue),
// so the document need not be read again.
bool IniFile::set(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  if (!isIniSectionName(section) || !isIniKey(key)) return false;
  const long s = findSection(section);
  if (s < 0) {
    appendSection(section, key, value);
    return true;
  }
  const auto where = static_cast<std::size_t>(s);
  const long e = findEntry(where, key);
  if (e < 0) {
    appendEntry(where, key, value);
    return true;
  }
  Entry& entry = m_sections[where].entries[static_cast<std::size_t>(e)];
  if (entry.value == value) return true;
  const std::size_t line = m_sectionLines[where].ofEntry[static_cast<std::size_t>(e)].front();
  m_document.replace(line, withIniValue(m_document.line(line), value));
  entry.value = value;
  return true;
}

bool IniFile::remove(std::u16string_view section, std::u16string_view key) {
  const long s = findSection(section);
  if (s < 0) return false;
  const long e = findEntry(static_cast<std::size_t>(s), key);
  if (e < 0) return false;
  const std::vector<std::size_t>& lines =
      m_sectionLines[static_cast<std::size_t>(s)].ofEntry[static_cast<std::size_t>(e)];
  // From the last line up, so that the numbers of the others stay right.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    m_document.erase(*it);
  index();
  return true;
}

// Reads the sections and keys from the document's lines: when it is read
// and again after lines were removed.
void IniFile::index() {
  m_sections.clear();
  m_sectionLines.clear();
  Parser parser(*this);
  for (std::size_t n = 0; n < m_document.lineCount(); ++n)
    parser.line(n, m_document.line(n));
}

long IniFile::findSection(std::u16string_view name) const {
  for (std::size_t i = 0; i < m_sections.size(); ++i) {
    if (sameIniName(m_sections[i].name, name)) return static_cast<long>(i);
  }
  return -1;
}

long IniFile::findEntry(std::size_t section, std::u16string_view key) const {
  const std::vector<Entry>& entries = m_sections[section].entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (sameIniName(entries[i].key, key)) return static_cast<long>(i);
  }
  return -1;
}

// A new key line follows the last key line of its section.
void IniFile::appendEntry(std::size_t section, std::u16string_view key, std::u16string_view value) {
  const std::size_t line = m_sectionLines[section].last + 1;
  m_document.insert(line, std::u16string(key) + u"=" + encodeIniValue(value));
  for (SectionLines& lines : m_sectionLines) {
    if (lines.last >= line) ++lines.last;
    for (std::vector<std::size_t>& ofEntry : lines.ofEntry) {
      for (std::size_t& number : ofEntry)
        number += number >= line ? 1 : 0;
    }
  }
  m_sections[section].entries.push_back({std::u16string(key), std::u16string(value)});
  m_sectionLines[section].ofEntry.push_back({line});
  m_sectionLines[section].last = line;
}

// A new section goes at the end of the file, set off from the line before by
// a blank line as the program writes its sections.
void IniFile::appendSection(std::u16string_view section, std::u16string_view key,
                            std::u16string_view value) {
  if (m_document.lineCount() > 0 &&
      !trimIniBlanks(m_document.line(m_document.lineCount() - 1)).empty())
    m_document.insert(m_document.lineCount(), u"");
  m_document.insert(m_document.lineCount(), u"[" + std::u16string(section) + u"]");
  const std::size_t line = m_document.lineCount();
  m_document.insert(line, std::u16string(key) + u"=" + encodeIniValue(value));
  m_sections.push_back({std::u16string(section), {{std::u16string(key), std::u16string(value)}}});
  m_sectionLines.push_back({line, {{line}}});
}

bool sameIniName(std::u16string_view first, std::u16string_view second) {
  if (first.size() != second.size()) return false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (asciiUpper(first[i]) != asciiUpper(second[i])) return false;
  }
  return true;
}

std::u16string foldIniName(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& c : folded)
    c = asciiUpper(c);
  return folded;
}

std::u16string_view trimIniBlanks(std::u16string_view text) {
  while (!text.empty() && isBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

bool isIniSectionName(std::u16string_view name) {
  return isPlainName(name) && name.find(u']') == std::u16string_view::npos;
}

bool isIniKey(std::u16string_view key) {
  return !key.empty() && isPlainName(key) && key.find(u'=') == std::u16string_view::npos &&
         key.front() != u'[' && key.front() != u';';
}

std::u16string withIniValue(std::u16string_view line, std::u16string_view value) {
  std::size_t end = line.find(u'=') + 1;
  while (end < line.size() && isBlank(line[end]))
    ++end;
  return std::u16string(line.substr(0, end)) + encodeIniValue(value);
}

std::u16string encodeIniValue(std::u16string_view value) {
  if (!needsQuotes(value)) return std::u16string(value);
  std::u16string out = u"\"";
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char16_t c = value[i];
    if (isHighSurrogate(c) && i + 1 < value.size() && isLowSurrogate(value[i + 1])) {
      out += c;
      out += value[++i];
    } else if (const Escape* escape = escapeOf(c)) {
      out += u'\\';
      out += escape->letter;
    } else if (isControl(c) || isHighSurrogate(c) || isLowSurrogate(c)) {
      appendHexEscape(out, c);
    } else {
      out += c;
    }
  }
  out += u'"';
  return out;
}

std::u16string decodeIniValue(std::u16string_view text) {
  text = trimIniBlanks(text);
  if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"') {
    if (std::optional<std::u16string> inner = unquote(text.substr(1, text.size() - 2)))
      return std::move(*inner);
  }
  return std::u16string(text);
}

std::optional<std::int64_t> parseIniInteger(std::u16string_view text) {
  return platform::parseDecimal(trimIniBlanks(text));
}

}  // namespace tessaline::config
