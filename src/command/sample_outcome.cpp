/*
 * Previews the edit on the job's sample name for the editor's sample line. A copy of the job goes
 * through commandRefusal first, so any notice the Rename command would give wins. Only then is the
 * new name computed by computeNewName, and its result kind becomes a refusal text or a name.
 */
#include "command/sample_outcome.h"

#include <algorithm>

#include "config/text_ids.h"
#include "engine/name_engine.h"
#include "engine/path_parts.h"

namespace tessaline::command {
namespace {

using Kind = SampleOutcome::Kind;

SampleOutcome refused(std::u16string text) {
  // A message of several lines reads as one on the sample line.
  std::replace(text.begin(), text.end(), u'\n', u' ');
  return {Kind::Refused, std::move(text)};
}

}  // namespace

SampleOutcome sampleOutcome(RunContext& context, const engine::RenameJob& job) {
  // No sample, or one of these two modes, gives Kind::None before any check runs.
  if (job.sampleName.empty() || job.editMode == engine::EditMode::Savealls ||
      job.editMode == engine::EditMode::Browsefile)
    return {};
  // The command normalises the inputs (the extension's dots) as for a run.
  engine::RenameJob checked = job;
  std::u16string refusal = commandRefusal(context, checked);
  if (!refusal.empty()) return refused(std::move(refusal));
  const platform::FileSystem& fs = context.fs;
  const char16_t separator = platform::separatorOf(fs.style());
  std::u16string path = checked.sampleName;
  // Trailing separators are dropped so the last part is the item's name, e.g. "/a/b/" becomes
  // "/a/b"; the size check keeps a lone "/" as it is.
  while (path.size() > 1 && path.back() == separator)
    path.pop_back();
  // Without a locale in the context, a fixed one is used, so the preview still computes.
  static const platform::FixedLocale kPlainLocale;
  engine::SpecialStrings specials(fs, context.locale ? *context.locale : kPlainLocale, 0);
  specials.resetCounters(checked);
  const engine::ItemResult result = engine::computeNewName(checked, path, fs, specials);
  switch (result.kind) {
    case engine::ItemResult::Kind::NewName:
      return {Kind::NewName, result.base + result.ext};
    case engine::ItemResult::Kind::EmptyName:
      return refused(context.language.text(config::text::NewNameEmpty));
    case engine::ItemResult::Kind::GaveUp:
      return refused(context.language.text(config::text::RegexGaveUp));
    case engine::ItemResult::Kind::Unchanged:
      // The edit leaves the item alone, so its current file name is shown.
      return {Kind::NewName, engine::splitPath(fs, path).fileName};
    case engine::ItemResult::Kind::Skipped:
      // A skipped item falls through to Kind::None.
      break;
  }
  return {};
}

}  // namespace tessaline::command
