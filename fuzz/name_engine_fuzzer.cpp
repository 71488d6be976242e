// Decodes a RenameJob and an item name from the input and runs the name
// pipeline and the finishing of the new name on an in-memory file system.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "config/language_table.h"
#include "engine/finish_name.h"
#include "engine/name_checks.h"
#include "engine/name_engine.h"
#include "engine/path_parts.h"
#include "engine/remove_edit.h"
#include "engine/rename_job_fields.h"
#include "platform/memory_file_system.h"
#include "platform/utf.h"
#include "run/preview_names.h"

namespace {

using namespace tessaline;

// Makes a value of the field's own type: "1" or "0" for a flag, a decimal from -3 to 400 for an
// integer, up to 48 bytes of UTF-8 for text, and one of the field's own choices for a choice.
std::u16string fieldValue(FuzzedDataProvider& in, const engine::RenameJobField& field) {
  switch (field.type) {
    case engine::RenameJobField::Type::Flag:
      return in.ConsumeBool() ? u"1" : u"0";
    case engine::RenameJobField::Type::Integer:
      return platform::fromUtf8(std::to_string(in.ConsumeIntegralInRange<int>(-3, 400)));
    case engine::RenameJobField::Type::Text:
      return platform::fromUtf8(in.ConsumeRandomLengthString(48));
    case engine::RenameJobField::Type::Choice:
      return std::u16string(
          field.choices[in.ConsumeIntegralInRange<std::size_t>(0, field.choices.size() - 1)]);
  }
  return {};
}

engine::RenameJob decodeJob(FuzzedDataProvider& in) {
  engine::RenameJob job;
  const auto& fields = engine::renameJobFields();
  // Zero to 16 field writes are made, and a field may be picked more than once.
  const int count = in.ConsumeIntegralInRange(0, 16);
  for (int i = 0; i < count; ++i) {
    const auto& field = fields[in.ConsumeIntegralInRange<std::size_t>(0, fields.size() - 1)];
    engine::setRenameJobField(job, field.name, fieldValue(in, field));
  }
  constexpr engine::EditMode kModes[] = {engine::EditMode::Removpart, engine::EditMode::Replapart,
                                         engine::EditMode::Addnewnum, engine::EditMode::Changnew,
                                         engine::EditMode::Changexten};
  // The edit mode is chosen last, from these five modes, apart from the fields decoded above.
  job.editMode = kModes[in.ConsumeIntegralInRange<int>(0, 4)];
  return job;
}

// A single path component: separators of either style are dropped.
std::u16string decodeName(FuzzedDataProvider& in) {
  // This takes all remaining bytes, so the name must be decoded after everything else.
  std::u16string name = platform::fromUtf8(in.ConsumeRemainingBytesAsString());
  // A drive colon is dropped along with both separators, so the path stays one level under the
  // folder.
  std::erase_if(name, [](char16_t c) { return c == u'\\' || c == u'/' || c == u':'; });
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // The order of consumption fixes the input's layout: two flags, then the job, then the name.
  const bool posix = in.ConsumeBool();
  const bool asFolder = in.ConsumeBool();
  const engine::RenameJob job = decodeJob(in);
  const std::u16string name = decodeName(in);

  platform::MemoryFileSystem fs(posix ? platform::PathStyle::Posix : platform::PathStyle::Windows);
  const std::u16string folder = posix ? u"/dir/" : u"C:\\dir\\";
  const std::u16string path = folder + name;
  // This gives a new name an existing item to collide with.
  fs.addFile(folder + u"taken.txt");
  // An empty name, "." or ".." is not added, so the path then names no item of its own.
  const bool addable = !name.empty() && name != u"." && name != u"..";
  if (addable) asFolder ? fs.addFolder(path) : fs.addFile(path, 1536);

  const platform::FixedLocale locale;
  platform::SilentMessages messages(true);
  const config::LanguageTable language;
  engine::SpecialStrings specials(fs, locale, 42);
  specials.resetCounters(job);

  if (job.editMode == engine::EditMode::Removpart && !asFolder) {
    const std::u16string base = engine::splitPath(fs, path).baseName;
    // A remove edit must never make a file's base name longer.
    if (engine::removeEdit(job, base).size() > base.size()) __builtin_trap();
  }
  const engine::ItemResult result = engine::computeNewName(job, path, fs, specials);
  if (result.kind == engine::ItemResult::Kind::NewName) {
    const engine::FinishResult finished =
        engine::finishName(fs, messages, language, path, folder, result.base, result.ext);
    // A finished name must be the folder followed by the new file name.
    if (finished.finished && finished.newPath != folder + finished.newFileName) __builtin_trap();
    // A preview's finish, once another item has planned to take the name.
    run::PreviewNames planned(fs);
    // Another item is planned to move onto the finished path, so this second finish meets a
    // planned clash. Its result is not checked.
    planned.planRename(folder + u"taken.txt", finished.newPath);
    engine::finishName(planned, messages, language, path, folder, result.base, result.ext);
  }
  // The flag is passed as is for one text and negated for the other. Only a crash counts here.
  engine::checkNameText(messages, language, job.replaceNew, job.useSpecialStrings);
  engine::checkNameText(messages, language, job.newNameText, !job.useSpecialStrings);
  return 0;
}
