/*
 * Keeps named text values in two interchangeable stores. FileKeyStore re-reads its file into a
 * LineDocument on every call, and storedValues turns those lines into values that remember which
 * lines hold them. set and remove edit only those lines before write saves the whole document
 * again. MemoryKeyStore holds pairs in a vector and uses the same case-blind name matching and the
 * same isIniKey rule. parseKeyStore reuses storedValues, so it skips exactly the lines the file
 * store skips.
 */
#include "config/key_store.h"

#include <algorithm>
#include <map>

#include "config/data_folders.h"
#include "config/ini_file.h"

namespace tessaline::config {
namespace {

using Values = std::vector<std::pair<std::u16string, std::u16string>>;

// A linear search that returns the first pair whose name matches without regard to ASCII case.
Values::iterator findValue(Values& values, std::u16string_view name) {
  return std::find_if(values.begin(), values.end(),
                      [name](const auto& value) { return sameIniName(value.first, name); });
}

Values::const_iterator findValue(const Values& values, std::u16string_view name) {
  return std::find_if(values.begin(), values.end(),
                      [name](const auto& value) { return sameIniName(value.first, name); });
}

// Sets or adds a value; false for a name a file could not hold.
bool setValue(Values& values, std::u16string_view name, std::u16string_view value) {
  // Rejecting names a file could not hold keeps the memory store's answers in line with
  // FileKeyStore::set.
  if (!isIniKey(name)) return false;
  const auto it = findValue(values, name);
  if (it != values.end()) {
    it->second = value;
  } else {
    values.emplace_back(name, value);
  }
  return true;
}

// A value of a key store file with the lines that hold it: the first one
// counts, later ones (the name given again) are skipped.
struct StoredValue {
  std::u16string name;
  std::u16string value;
  std::vector<std::size_t> lines;
};

std::vector<StoredValue> storedValues(const LineDocument& document) {
  std::vector<StoredValue> values;
  std::map<std::u16string, std::size_t> index;  // folded name -> value
  for (std::size_t n = 0; n < document.lineCount(); ++n) {
    const std::u16string_view line = trimIniBlanks(document.line(n));
    if (line.empty() || line.front() == u'#' || line.front() == u';') continue;
    const std::size_t equals = line.find(u'=');
    if (equals == std::u16string_view::npos) continue;
    const std::u16string_view name = trimIniBlanks(line.substr(0, equals));
    // A line whose name isIniKey rejects is passed over like a comment, so set never picks it as a
    // value's line.
    if (!isIniKey(name)) continue;
    const auto [it, added] = index.try_emplace(foldIniName(name), values.size());
    if (added)
      values.push_back({std::u16string(name), decodeIniValue(line.substr(equals + 1)), {}});
    values[it->second].lines.push_back(n);
  }
  return values;
}

const StoredValue* findStored(const std::vector<StoredValue>& values, std::u16string_view name) {
  for (const StoredValue& stored : values) {
    if (sameIniName(stored.name, name)) return &stored;
  }
  return nullptr;
}

}  // namespace

// Values come out in the order their names first appear, each with its first value.
Values parseKeyStore(std::string_view bytes) {
  Values values;
  for (StoredValue& stored : storedValues(LineDocument::parse(bytes)))
    values.emplace_back(std::move(stored.name), std::move(stored.value));
  return values;
}

// ---------------------------------------------------------------------------

FileKeyStore::FileKeyStore(platform::FileSystem& fs, std::u16string path)
    : m_fs(fs), m_path(std::move(path)) {}

std::optional<std::u16string> FileKeyStore::get(std::u16string_view name) const {
  const std::optional<LineDocument> document = read();
  if (!document) return std::nullopt;
  const std::vector<StoredValue> values = storedValues(*document);
  const StoredValue* stored = findStored(values, name);
  if (!stored) return std::nullopt;
  return stored->value;
}

bool FileKeyStore::set(std::u16string_view name, std::u16string_view value) {
  if (!isIniKey(name)) return false;
  std::optional<LineDocument> document = read();
  if (!document) return false;
  const std::vector<StoredValue> values = storedValues(*document);
  if (const StoredValue* stored = findStored(values, name)) {
    // An unchanged value returns success without writing, so the file stays untouched.
    if (stored->value == value) return true;
    // Only the line that counts is rewritten; later lines with the same name stay and go on being
    // skipped.
    const std::size_t line = stored->lines.front();
    document->replace(line, withIniValue(document->line(line), value));
  } else {
    // A new value goes after the last line; insert gives the old last line a line end first.
    document->insert(document->lineCount(), std::u16string(name) + u"=" + encodeIniValue(value));
  }
  return write(*document);
}

bool FileKeyStore::remove(std::u16string_view name) {
  std::optional<LineDocument> document = read();
  if (!document) return false;
  const std::vector<StoredValue> values = storedValues(*document);
  const StoredValue* stored = findStored(values, name);
  // A name that is absent is already gone, which counts as success without writing.
  if (!stored) return true;
  // From the last line up, so that the numbers of the others stay right.
  for (auto it = stored->lines.rbegin(); it != stored->lines.rend(); ++it)
    document->erase(*it);
  return write(*document);
}

std::optional<LineDocument> FileKeyStore::read() const {
  // A missing file reads as an empty document, so the first set creates it.
  if (!m_fs.fileExists(m_path)) return LineDocument{};
  // A file that exists but cannot be read is not overwritten by a change:
  // the values it holds would be lost.
  const std::optional<std::string> bytes = m_fs.readFile(m_path);
  if (!bytes) return std::nullopt;
  return LineDocument::parse(*bytes);
}

bool FileKeyStore::write(const LineDocument& document) {
  // The +1 keeps the trailing separator in the folder path; a path without a separator needs no
  // folder.
  const std::size_t split = platform::lastSeparator(m_fs.style(), m_path);
  if (split != std::u16string::npos && !createFolderChain(m_fs, m_path.substr(0, split + 1)))
    return false;
  return m_fs.writeFile(m_path, document.toBytes());
}

// ---------------------------------------------------------------------------

std::optional<std::u16string> MemoryKeyStore::get(std::u16string_view name) const {
  const auto it = findValue(m_values, name);
  if (it == m_values.end()) return std::nullopt;
  return it->second;
}

bool MemoryKeyStore::set(std::u16string_view name, std::u16string_view value) {
  return setValue(m_values, name, value);
}

bool MemoryKeyStore::remove(std::u16string_view name) {
  const auto it = findValue(m_values, name);
  // Always true: afterwards the name is absent whether or not it was present.
  if (it != m_values.end()) m_values.erase(it);
  return true;
}

}  // namespace tessaline::config
