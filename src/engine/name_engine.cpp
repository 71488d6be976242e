#include "engine/name_engine.h"

#include "engine/change_edit.h"
#include "engine/insert_edit.h"
#include "engine/name_checks.h"
#include "engine/path_parts.h"
#include "engine/remove_edit.h"
#include "engine/replace_edit.h"

namespace tessaline::engine {

namespace {

// A name the edit left as it was is no rename, so it is never reported as
// empty: that check comes second.
ItemResult decide(std::u16string base, std::u16string_view oldBase, std::u16string ext) {
  // Exact comparison: a change of case alone is a new name.
  if (base == oldBase) return ItemResult::unchanged();
  if (base.empty()) return ItemResult::emptyName();
  return ItemResult::newName(std::move(base), std::move(ext));
}

// A case conversion of the whole file name edits it as one text; its last
// extensionLength code units are still the extension (the conversion keeps
// their number), and they go back to it so that a number added to a taken
// name lands before the extension. A name that would be all extension stays
// one text, which keeps the extension's dot from turning into a leading one.
ItemResult unfoldExtension(ItemResult result, std::size_t extensionLength) {
  if (result.kind != ItemResult::Kind::NewName || !result.ext.empty()) return result;
  if (extensionLength == 0 || result.base.size() <= extensionLength) return result;
  const std::size_t split = result.base.size() - extensionLength;
  result.ext = result.base.substr(split);
  result.base.resize(split);
  return result;
}

ItemResult changeName(const RenameJob& job, const PathView& parts, TextExpander& expander) {
  ChangeNames names{std::u16string(parts.baseName), std::u16string(parts.baseName),
                    std::u16string(parts.extension)};
  changeEdit(job, parts.fileName, names, expander);
  ItemResult result = decide(std::move(names.base), names.oldBase, std::move(names.ext));
  const bool folded = job.changeKind == ChangeKind::ConvertCase && job.caseWithExtension;
  return folded ? unfoldExtension(std::move(result), parts.extension.size()) : result;
}

}  // namespace

ItemResult computeNewName(const RenameJob& job, std::u16string_view path,
                          const platform::FileSystem& fs, SpecialStrings& specials) {
  const bool isFolder = !path.empty() && fs.folderExists(path);
  return computeNewName(job, path, isFolder, fs, specials);
}

ItemResult computeNewName(const RenameJob& job, std::u16string_view path, bool isFolder,
                          const platform::FileSystem& fs, SpecialStrings& specials) {
  const PathView parts = splitPathView(fs.style(), path, isFolder);
  const std::u16string_view oldBase = parts.baseName;
  ItemExpander expander(specials, job, path);
  switch (job.editMode) {
    case EditMode::Removpart:
      return decide(removeEdit(job, oldBase), oldBase, std::u16string(parts.extension));
    case EditMode::Replapart: {
      std::optional<std::u16string> base = replaceEdit(job, oldBase, expander);
      if (!base) return ItemResult::gaveUp();
      return decide(std::move(*base), oldBase, std::u16string(parts.extension));
    }
    case EditMode::Addnewnum:
      return decide(insertEdit(job, oldBase, expander), oldBase, std::u16string(parts.extension));
    case EditMode::Changnew:
      return changeName(job, parts, expander);
    case EditMode::Changexten:
      if (parts.isFolder) return ItemResult::skipped();
      return extensionEdit(job, oldBase, parts.extension);
    default:
      return decide(std::u16string(oldBase), oldBase, std::u16string(parts.extension));
  }
}

NameEngine::NameEngine(const platform::FileSystem& fs, const platform::Locale& locale,
                       platform::Messages& messages, const config::LanguageTable& language,
                       std::int64_t randomSeed)
    : m_fs(fs), m_messages(messages), m_language(language), m_specials(fs, locale, randomSeed) {}

ItemResult NameEngine::computeNewName(const RenameJob& job, std::u16string_view path) {
  return engine::computeNewName(job, path, m_fs, m_specials);
}

ItemResult NameEngine::computeNewName(const RenameJob& job, std::u16string_view path,
                                      bool isFolder) {
  return engine::computeNewName(job, path, isFolder, m_fs, m_specials);
}

FinishResult NameEngine::finishName(std::u16string_view path, std::u16string_view folder,
                                    std::u16string_view base, std::u16string_view ext,
                                    Numbering numbering) {
  return engine::finishName(m_fs, m_messages, m_language, path, folder, base, ext, numbering);
}

FinishResult NameEngine::finishName(const NameLookup& names, std::u16string_view path,
                                    std::u16string_view folder, std::u16string_view base,
                                    std::u16string_view ext) {
  return engine::finishName(names, m_messages, m_language, path, folder, base, ext);
}

bool NameEngine::checkNameText(std::u16string_view text, bool useSpecialStrings) {
  return engine::checkNameText(m_messages, m_language, text, useSpecialStrings);
}

bool NameEngine::checkRandomSpecs(std::u16string_view text) {
  return engine::checkRandomSpecs(m_messages, m_language, text);
}

}  // namespace tessaline::engine
