/*
 * Decides what one Rename command does with a job: it cleans up the boxes every mode shares,
 * checks the sample, and then sends the job to the checks of its EditMode. Each check either
 * refuses, showing a notice and naming a box to focus, or builds a summary to confirm and then
 * starts the run or saves the name list. Command keeps the context, the job, a scope text built
 * once, and an optional FirstNotice. renameCommand runs commonStart before Command. commandRefusal
 * runs Command in looking mode, where questions are answered OK and nothing starts; it returns
 * only the first notice, or an empty text when every check passes.
 */
#include "command/rename_command.h"

#include <string>
#include <string_view>

#include "command/sample_name.h"
#include "config/text_ids.h"
#include "engine/name_checks.h"
#include "engine/path_parts.h"
#include "engine/regex_replace.h"
#include "engine/text_rules.h"
#include "export/name_list_export.h"
#include "platform/number_text.h"
#include "run/rename_run.h"

namespace tessaline::command {

namespace {

using engine::EditMode;
using engine::RenameJob;
using Action = CommandOutcome::Action;

// Breaks the insert and extension confirmation texts into lines.
constexpr char16_t kLineFeed = u'\n';

namespace text = config::text;

// The text of the scope box's item.
int scopeItemText(engine::EditScope scope) {
  // AllOneLayer breaks out of the switch so it shares the final return with any value outside the
  // listed cases.
  switch (scope) {
    case engine::EditScope::AllOneLayer:
      break;
    case engine::EditScope::OnlyChecked:
      return text::ScopeOnlyChecked;
    case engine::EditScope::OnlyFolders:
      return text::ScopeOnlyFolders;
    case engine::EditScope::ThisFolder:
      return text::ScopeThisFolder;
  }
  return text::ScopeAllOneLayer;
}

// The text of the place box's item.
int placeItemText(engine::InsertPlace place) {
  // Before breaks out to the final return, as does any value the switch does not list.
  switch (place) {
    case engine::InsertPlace::Before:
      break;
    case engine::InsertPlace::Behind:
      return text::BehindExistingString;
    case engine::InsertPlace::Between:
      return text::BetweenTwoStrings;
  }
  return text::BeforeExistingString;
}

// A refusal or a declined question ends here; the focus names the box the window should move to,
// and None moves nothing.
CommandOutcome stopped(FocusTarget focus = FocusTarget::None) {
  return {Action::Stopped, focus};
}

// The common start: normalises the boxes every mode shares and makes sure
// a folder edit still has a sample. False when the command must stop.
bool commonStart(RunContext& context, RenameJob& job) {
  // Trimming comes before the check below, so a filter list of only spaces turns the type filter
  // off.
  job.saveTypeOther = engine::trim(job.saveTypeOther);
  job.typeFilterList = engine::trim(job.typeFilterList);
  if (job.typeFilterList.empty()) job.typeFilterOn = false;
  // Files mode has an empty target folder and no sample check; its counts are still reset below.
  if (!job.targetFolder.empty()) {
    const SampleChoice sample = checkSample(context, job);
    // A save lists the folder whatever it holds, so it needs no sample; it
    // stops only when the user was told why there is none.
    const bool saving = job.editMode == EditMode::Savealls;
    // Savealls with no sample goes on unless checkSample already told the user why; every other
    // mode stops whenever the sample name is empty.
    if (sample.name.empty() && (!saving || sample.told)) return false;
  }
  // The counts are reset only after the checks pass, so a command that stops here leaves the last
  // run's counts as they were.
  context.state.renamedCount = 0;
  context.state.failedCount = 0;
  return true;
}

// Drops the leading ".." pairs and the trailing dots of a typed extension.
std::u16string normalisedExtension(std::u16string_view text) {
  // Each loop leaves at least one character. For example "..jpg" becomes "jpg", "jpg.." becomes
  // "jpg", ".." becomes "." and "." stays ".".
  while (text.size() > 2 && text.starts_with(u".."))
    text.remove_prefix(2);
  while (text.size() > 1 && text.ends_with(u'.'))
    text.remove_suffix(1);
  return std::u16string(text);
}

// An empty extension stays empty; "jpg" becomes ".jpg" and ".jpg" is left as it is.
void addLeadingDot(std::u16string& extension) {
  if (!extension.empty() && extension.front() != u'.') extension.insert(0, 1, u'.');
}

// The notices of a command that only looks: the first one is kept, the
// questions are answered OK, nothing is shown.
class FirstNotice : public platform::Messages {
 public:
  // Only the first notice is kept; later ones are dropped, so the caller hears the reason the
  // command would stop first.
  void information(std::u16string_view, std::u16string_view text) override {
    if (first.empty()) first = text;
  }
  // Every question counts as answered OK, so the checks after a question still run and can add
  // their notice.
  bool okCancel(std::u16string_view, std::u16string_view) override { return true; }
  bool yesNo(std::u16string_view, std::u16string_view, bool = true) override { return true; }

  std::u16string first;
};

// One Rename command after the common start: the checks and summaries of
// the job's EditMode, then the run decision. With looking, the command
// tells its notices to looking alone, asks nothing and starts nothing.
class Command {
 public:
  // m_scope is built here from previewMode as it stands now. m_messages is bound to looking when
  // one is given, so every notice and question goes there instead of to the user.
  Command(RunContext& context, RenameJob& job, FirstNotice* looking = nullptr)
      : m_context(context),
        m_job(job),
        m_scope(scopeText(context, job)),
        m_looking(looking),
        m_messages(looking ? *looking : context.messages) {}

  // Browsefile, Savesomes and any other mode stop here without a notice.
  CommandOutcome run() {
    switch (m_job.editMode) {
      case EditMode::Removpart:
        return remove();
      case EditMode::Replapart:
        return replace();
      case EditMode::Addnewnum:
        return insert();
      case EditMode::Changnew:
        return change();
      case EditMode::Changexten:
        return extension();
      case EditMode::Savealls:
        return save();
      default:
        return stopped();
    }
  }

 private:
  std::u16string lang(int n) const { return m_context.language.text(n); }

  void notice(const std::u16string& text) { m_messages.information(lang(text::Information), text); }
  // Shows the text under the Information caption and stops with the given focus.
  CommandOutcome refuse(int text, FocusTarget focus = FocusTarget::None) {
    notice(lang(text));
    return stopped(focus);
  }

  // Unlike confirm, ask always asks, even in preview or with confirmations off, and it records the
  // answer for runDue.
  bool ask(const std::u16string& text) {
    m_lastAnswer = m_messages.okCancel(lang(text::Confirmation), text);
    return m_lastAnswer;
  }
  // Asks only where the user wants to confirm a real run.
  void confirm(const std::u16string& text) {
    // When confirm skips the question, m_lastAnswer stays false, but runDue is still true through
    // its first three terms.
    if (!m_looking && !m_context.state.previewMode && m_context.settings.confirm) ask(text);
  }
  bool checkName(std::u16string_view text) {
    return engine::checkNameText(m_messages, m_context.language, text, m_job.useSpecialStrings);
  }

  // The run is due when the last question was answered OK, or none was.
  bool runDue() const {
    // Example: confirmations on, no preview, and the user answers Cancel gives a false
    // m_lastAnswer, so decide stops.
    return m_looking || m_context.state.previewMode || !m_context.settings.confirm || m_lastAnswer;
  }
  CommandOutcome start() {
    // In looking mode the outcome is still Ran, but nothing starts.
    if (!m_looking) startRun(m_context, m_job);
    return {Action::Ran, FocusTarget::None};
  }
  CommandOutcome decide() { return runDue() ? start() : stopped(); }

  // The name shown in the sample box: the box's text as the job took it;
  // without one, the base name, or the whole file name when the extension
  // is edited.
  std::u16string sampleText() const {
    if (!m_job.sampleText.empty()) return m_job.sampleText;
    const engine::PathParts parts = engine::splitPath(m_context.fs, m_job.sampleName);
    return m_job.editMode == EditMode::Changexten ? parts.fileName : parts.baseName;
  }
  std::u16string selText() const {
    return engine::subText(sampleText(), m_job.selectionStart + 1LL, m_job.selectionLength);
  }
  // The case-sensitive caption is lowered with asciiLower; the case-insensitive one is used as it
  // is.
  std::u16string caseText(bool caseSensitive) const {
    return u"(" +
           (caseSensitive ? engine::asciiLower(lang(text::CaseSensitive))
                          : lang(text::CaseInsensitive)) +
           u")";
  }
  std::u16string direction(bool fromEnd) const {
    return lang(fromEnd ? text::FromEnd : text::FromHead);
  }

  CommandOutcome remove();
  CommandOutcome removeStrings();
  CommandOutcome removePart();
  CommandOutcome cleanSymbols();
  CommandOutcome keepPart();
  CommandOutcome replace();
  CommandOutcome replaceString();
  CommandOutcome refuseRegex(const engine::RegexRefusal& refusal);
  bool checkReplaceNew();
  CommandOutcome replaceMousePart();
  CommandOutcome insert();
  CommandOutcome insertAtPosition();
  std::u16string cursorSummary() const;
  CommandOutcome insertAtString();
  CommandOutcome change();
  CommandOutcome extension();
  CommandOutcome changeExtension();
  CommandOutcome save();

  RunContext& m_context;
  RenameJob& m_job;
  const std::u16string m_scope;
  FirstNotice* m_looking;  // only looking: no question, no run
  platform::Messages& m_messages;
  bool m_lastAnswer = false;  // the answer to the last question shown
};

// A kind outside the four listed stops without a notice.
CommandOutcome Command::remove() {
  switch (m_job.removeKind) {
    case engine::RemoveKind::RemoveStrings:
      return removeStrings();
    case engine::RemoveKind::RemovePart:
      return removePart();
    case engine::RemoveKind::CleanSymbols:
      return cleanSymbols();
    case engine::RemoveKind::KeepPart:
      return keepPart();
  }
  return stopped();
}

CommandOutcome Command::removeStrings() {
  // Empty boxes are skipped. For example "a", "" and "b" join to "a' and 'b", and the quotes
  // around it below make "'a' and 'b'".
  std::u16string joined;
  for (const std::u16string* text : {&m_job.removeText1, &m_job.removeText2, &m_job.removeText3}) {
    if (text->empty()) continue;
    if (!joined.empty()) joined += u"' " + lang(text::And) + u" '";
    joined += *text;
  }
  if (joined.empty()) return refuse(text::NoStringToRemove, FocusTarget::RemoveText1);
  confirm(lang(text::WillRemoveStrings) + u" '" + joined + u"'" +
          caseText(m_job.removeCaseSensitive) + u", " + m_scope);
  return decide();
}

CommandOutcome Command::removePart() {
  switch (m_job.removePartKind) {
    case engine::RemovePartKind::MousePart:
      // A mouse part needs a selection; the refusal moves the focus nowhere.
      if (m_job.selectionLength == 0) return refuse(text::NothingSelectedToRemove);
      confirm(lang(text::WillRemovePartAt) + u"(" + direction(m_job.removeFromEnd) + u") - '" +
              selText() + u"' " + m_scope);
      break;
    case engine::RemovePartKind::BetweenStrings:
      // The left limit is checked first, so when both are empty the focus goes to the left box.
      if (m_job.betweenLeft.empty())
        return refuse(text::NoLimitingStrings, FocusTarget::BetweenLeft);
      if (m_job.betweenRight.empty())
        return refuse(text::NoLimitingStrings, FocusTarget::BetweenRight);
      confirm(lang(text::WillRemoveStrings) + u" " + lang(text::Between) + u" '" +
              m_job.betweenLeft + u"' " + lang(text::And) + u" '" + m_job.betweenRight + u"' " +
              m_scope);
      break;
    case engine::RemovePartKind::AllNumbers:
      confirm(lang(text::WillRemoveAllNumbers) + u", " + m_scope);
      break;
  }
  return decide();
}

CommandOutcome Command::cleanSymbols() {
  // A symbol list counts as missing only when its option is on. When both are missing, the focus
  // goes to the keep box.
  const bool eraseMissing = m_job.cleanEraseOn && m_job.cleanEraseText.empty();
  const bool keepMissing = m_job.cleanKeepOthersOn && m_job.cleanKeepOthers.empty();
  if (eraseMissing || keepMissing) {
    notice(lang(text::NoSymbols) + u" " +
           lang(m_job.cleanEraseOn ? text::ToBeRemoved : text::NotToBeRemoved));
    return stopped(keepMissing ? FocusTarget::CleanKeepOthers : FocusTarget::CleanEraseText);
  }
  confirm(lang(text::WillCleanSymbols) + u", " + lang(text::Continue) + u"?");
  return decide();
}

CommandOutcome Command::keepPart() {
  if (m_job.keepPartKind == engine::KeepPartKind::MousePart) {
    if (m_job.selectionLength == 0) return refuse(text::NothingSelectedToKeep);
    confirm(lang(text::WillKeepPartAt) + u"(" + direction(m_job.keepFromEnd) + u") - '" +
            selText() + u"' " + m_scope);
    return decide();
  }
  // One limiting string is enough; the summary quotes whichever boxes hold text.
  if (m_job.keepText1.empty() && m_job.keepText2.empty())
    return refuse(text::NoLimitingStrings, FocusTarget::KeepText1);
  std::u16string joined = m_job.keepText1.empty() ? m_job.keepText2 : m_job.keepText1;
  if (!m_job.keepText1.empty() && !m_job.keepText2.empty())
    joined += u"' " + lang(text::And) + u" '" + m_job.keepText2;
  confirm(lang(text::WillKeepString) + u" '" + joined + u"' " + m_scope);
  return decide();
}

CommandOutcome Command::replace() {
  return m_job.replaceKind == engine::ReplaceKind::ReplaceString ? replaceString()
                                                                 : replaceMousePart();
}

CommandOutcome Command::replaceString() {
  // The old part is checked before the pattern, so an empty pattern is never compiled.
  if (m_job.replaceOld.empty()) return refuse(text::NoOldPart, FocusTarget::ReplaceOld);
  if (m_job.replaceRegex) {
    if (const std::optional<engine::RegexRefusal> refusal = engine::regexRefusal(m_job))
      return refuseRegex(*refusal);
  }
  // An empty new part always asks, because it removes the old part. The case-sensitive wording
  // ends with its own Continue question, while the case-insensitive one uses the scope text.
  if (m_job.replaceNew.empty()) {
    std::u16string text = lang(text::NewPartEmpty) + u" '" + m_job.replaceOld + u"'";
    text += m_job.replaceCaseSensitive
                ? u"(" + lang(text::CaseSensitive) + u"), " + lang(text::Continue) + u"?"
                : u"(" + lang(text::CaseInsensitive) + u"), " + m_scope;
    // Because ask stored an OK answer, decide below starts the run even with confirmations on.
    if (!ask(text)) return stopped(FocusTarget::ReplaceNew);
    return decide();
  }
  if (!checkReplaceNew()) return stopped();
  confirm(lang(text::WillReplaceStrings) + u" '" + m_job.replaceOld + u"'(" +
          lang(m_job.replaceCaseSensitive ? text::CaseSensitive : text::CaseInsensitive) + u") " +
          lang(text::ByNewString) + u" '" + m_job.replaceNew + u"' " + m_scope);
  return decide();
}

// A pattern that does not compile is the old string's fault; a group the
// pattern lacks is the new string's.
CommandOutcome Command::refuseRegex(const engine::RegexRefusal& refusal) {
  // An invalid pattern reports the library's message and the offset as a decimal number, then
  // moves the focus to the old part.
  if (refusal.kind == engine::RegexRefusal::Kind::Invalid) {
    notice(lang(text::RegexInvalid) + u" " + refusal.message + u" " + lang(text::AtOffset) + u" " +
           platform::decimalText(static_cast<std::int64_t>(refusal.offset)));
    return stopped(FocusTarget::ReplaceOld);
  }
  notice(lang(text::RegexNoSuchGroup) + u" \\" + platform::decimalText(refusal.group));
  return stopped(FocusTarget::ReplaceNew);
}

// The typed parts of a regular expression's new string are name texts each;
// its references put in only text the name held, and "\\" the backslash the
// user asked for, unless the backslash separates folders there.
bool Command::checkReplaceNew() {
  // Without a regular expression, the whole new string must be a valid name text.
  if (!m_job.replaceRegex) return checkName(m_job.replaceNew);
  // A literal backslash is checked only where it separates folders; group references are not
  // checked, since they copy text the name already held.
  const bool backslashSeparates = platform::separatorOf(m_context.fs.style()) == u'\\';
  for (const engine::TemplatePiece& piece : engine::readTemplate(m_job.replaceNew)) {
    switch (piece.kind) {
      case engine::TemplatePiece::Kind::Text:
        if (!checkName(piece.text)) return false;
        break;
      case engine::TemplatePiece::Kind::Backslash:
        if (backslashSeparates && !checkName(u"\\")) return false;
        break;
      case engine::TemplatePiece::Kind::Group:
        break;
    }
  }
  return true;
}

CommandOutcome Command::replaceMousePart() {
  // No selection means nothing to replace; this is refused before the new part is looked at.
  if (m_job.selectionLength == 0) return refuse(text::NothingSelectedToReplace);
  if (m_job.replaceNew.empty()) {
    // As with string replacement, an empty new part always asks and the stored answer decides the
    // run.
    if (!ask(lang(text::NewPartEmpty) + u" '" + selText() + u"', " + lang(text::Continue) + u"?"))
      return stopped(FocusTarget::ReplaceNew);
    return decide();
  }
  // The new part becomes part of every name, so it must be a name text
  // here too: a separator in it would move items into other folders.
  if (!checkName(m_job.replaceNew)) return stopped();
  confirm(
      lang(m_job.replaceFromEnd ? text::WillReplacePartFromEnd : text::WillReplacePartFromStart) +
      u" '" + selText() + u"' " + m_scope);
  return decide();
}

CommandOutcome Command::insert() {
  return m_job.insertKind == engine::InsertKind::InsertAtPosition ? insertAtPosition()
                                                                  : insertAtString();
}

CommandOutcome Command::insertAtPosition() {
  // A cursor insert at position 0 is refused before the other checks.
  if (m_job.insertCursorOn && m_job.cursorPosition == 0) return refuse(text::NoCursorPosition);
  if (!m_job.insertHeadOn && !m_job.insertEndOn && !m_job.insertCursorOn)
    return refuse(text::NoInsertPosition);
  // The Place entries refer to the job's own strings, so the loops below see the texts as they are
  // now.
  struct Place {
    bool on;
    const std::u16string& text;
    int emptyNotice;
    FocusTarget box;
  };
  const Place places[] = {
      {m_job.insertHeadOn, m_job.insertHeadText, text::NoHeadText, FocusTarget::InsertHeadText},
      {m_job.insertEndOn, m_job.insertEndText, text::NoEndText, FocusTarget::InsertEndText},
      {m_job.insertCursorOn, m_job.insertCursorText, text::NoCursorText,
       FocusTarget::InsertCursorText},
  };
  // Every empty box is named before the command stops; the focus ends in
  // the last of them.
  FocusTarget emptyBox = FocusTarget::None;
  // Example: head and cursor on, both empty: two notices, and the focus ends on the cursor box.
  for (const Place& place : places) {
    if (!place.on || !place.text.empty()) continue;
    notice(lang(place.emptyNotice));
    emptyBox = place.box;
  }
  if (emptyBox != FocusTarget::None) return stopped(emptyBox);
  // Names are checked only once no box is empty, and the first failing text stops the command.
  for (const Place& place : places) {
    if (place.on && !checkName(place.text)) return stopped();
  }
  std::u16string text = lang(text::WillInsert);
  if (m_job.insertHeadOn)
    text += u" '" + m_job.insertHeadText + u"' " + lang(text::ToHeadOfNames) + u"," + kLineFeed;
  if (m_job.insertEndOn)
    text += u" '" + m_job.insertEndText + u"' " + lang(text::ToEndOfNames) + u"," + kLineFeed;
  if (m_job.insertCursorOn) text += u" '" + m_job.insertCursorText + u"' " + cursorSummary();
  confirm(text + m_scope);
  return decide();
}

// Where the cursor text goes, in words, ending with a line feed.
std::u16string Command::cursorSummary() const {
  const std::u16string sample = sampleText();
  const long long position = m_job.cursorPosition;
  // Example: with a 5-character sample, position 1 counted from the head reads as the head of
  // names, and position 6 counted from the end reads as the end; any other position quotes part of
  // the sample.
  if (position == 1 && !m_job.insertFromEnd) return lang(text::ToHeadOfNames) + u"," + kLineFeed;
  const auto afterEnd = static_cast<long long>(sample.size()) + 1;
  if (position == afterEnd && m_job.insertFromEnd)
    return lang(text::ToEndOfNames) + u"," + kLineFeed;
  const std::u16string part =
      m_job.insertFromEnd
          ? lang(text::BeforePartOf) + u" '" + engine::subText(sample, position, afterEnd)
          : lang(text::BehindPartOf) + u" '" + engine::subText(sample, 1, position - 1);
  return lang(text::ToPosition) + u" " + part + u"'" + kLineFeed;
}

CommandOutcome Command::insertAtString() {
  // The checks run in the order of the boxes: the anchor, then the second anchor (only for
  // Between), then the text to insert.
  if (m_job.insertAnchor.empty()) return refuse(text::NoExistingString, FocusTarget::InsertAnchor);
  if (m_job.insertPlace == engine::InsertPlace::Between && m_job.insertAnchor2.empty())
    return refuse(text::NoSecondString, FocusTarget::InsertAnchor2);
  if (m_job.insertStringText.empty())
    return refuse(text::NoStringToInsert, FocusTarget::InsertStringText);
  if (!checkName(m_job.insertStringText)) return stopped();
  confirm(lang(text::WillInsert) + u" '" + m_job.insertStringText + u"' " + lang(text::ToPosition) +
          u" " + kLineFeed + lang(placeItemText(m_job.insertPlace)) + u" " + lang(text::Of) +
          u" '" + m_job.insertAnchor + u"'," + kLineFeed + m_scope);
  return decide();
}

CommandOutcome Command::change() {
  if (m_job.changeKind == engine::ChangeKind::ConvertCase) {
    // Any case kind other than AllUpper or EveryWord is summarised as lower case.
    const int caseCaption = m_job.caseKind == engine::CaseKind::AllUpper ? text::UpperCase
                            : m_job.caseKind == engine::CaseKind::EveryWord
                                ? text::CapitalizeEveryWord
                                : text::LowerCase;
    confirm(lang(text::WillConvertCaseTo) + u" " + lang(caseCaption) + u", " + m_scope);
    return decide();
  }
  if (m_job.newNameText.empty()) return refuse(text::NoNewName, FocusTarget::NewNameText);
  if (!checkName(m_job.newNameText)) return stopped();
  confirm(lang(text::WillChangeNamesTo) + u" '" + m_job.newNameText + u"' " + m_scope);
  return decide();
}

CommandOutcome Command::extension() {
  // When a folder is edited, a scope of only folders or this folder is refused, since folders have
  // no extension; files mode skips this check.
  if (!m_job.targetFolder.empty() && (m_job.editScope == engine::EditScope::OnlyFolders ||
                                      m_job.editScope == engine::EditScope::ThisFolder))
    return refuse(text::FoldersHaveNoExtension);
  if (m_job.extensionKind == engine::ExtensionKind::ChangeExtension) return changeExtension();
  confirm(lang(text::WillConvertExtensionCaseTo) + u" '" +
          lang(m_job.extensionUpper ? text::UpperCase : text::LowerCase) + u"'," + kLineFeed +
          m_scope);
  return decide();
}

CommandOutcome Command::changeExtension() {
  // The cleaned extension is written back into the job, so the run uses it too.
  m_job.newExtension = normalisedExtension(m_job.newExtension);
  // An extension of only "." or ".." means no extension.
  if (m_job.newExtension == u"." || m_job.newExtension == u"..") m_job.newExtension.clear();
  if (m_job.newExtension.empty()) {
    // An empty new extension always asks, since it removes extensions.
    if (!ask(lang(text::NewExtensionEmpty) + u"," + kLineFeed + m_scope))
      return stopped(FocusTarget::NewExtension);
  } else if (!checkName(m_job.newExtension)) {
    return stopped();
  } else if (m_job.allOldExtensions) {
    confirm(lang(text::WillChangeAllExtensionsTo) + u" '" + m_job.newExtension + u"'," + kLineFeed +
            m_scope);
  } else {
    confirm(lang(text::WillChangeExtensionFrom) + u" '" + m_job.oldExtension + u"' to '" +
            m_job.newExtension + u"'," + kLineFeed + m_scope);
  }
  // runDue is checked here rather than through decide because the dots must be added only for a
  // run that starts; a stop moves the focus to the new extension.
  if (!runDue()) return stopped(FocusTarget::NewExtension);
  // The dots are added after the summaries, so the summaries show the extensions as typed.
  addLeadingDot(m_job.oldExtension);
  addLeadingDot(m_job.newExtension);
  return start();
}

CommandOutcome Command::save() {
  // A real save turns preview off, so a save never previews; looking leaves the state untouched.
  if (!m_looking) m_context.state.previewMode = false;
  // The type checks apply only when files are listed and not all types are wanted.
  if (m_job.saveContent != engine::SaveContent::OnlySubfolders && !m_job.saveAllTypes) {
    const bool anyType = m_job.saveTypeMusic || m_job.saveTypeDocument || m_job.saveTypeFilm ||
                         m_job.saveTypePicture || m_job.saveTypeProgram || m_job.saveTypeOtherOn;
    if (!anyType) return refuse(text::NoSpecialTypes);
    if (m_job.saveTypeOtherOn && m_job.saveTypeOther.empty())
      return refuse(text::NoOtherTypes, FocusTarget::SaveTypeOther);
  }
  // Looking stops after the checks, so no file is ever written.
  if (m_looking) return stopped();
  // An empty path from saveNameList means nothing was saved; the command stops without a focus.
  if (exporting::saveNameList(m_context, m_job).empty()) return stopped();
  return {Action::Saved, FocusTarget::None};
}

}  // namespace

// Example: a folder, ThisFolder, subfolders and preview give "ChangesAffect
// ScopeThisFolder(IncludeSubfolders), Continue Preview?" in the language's words; files mode
// without subfolders gives just "Continue?".
std::u16string scopeText(const RunContext& context, const RenameJob& job) {
  const config::LanguageTable& language = context.language;
  std::u16string text;
  if (!job.targetFolder.empty()) {
    text += language.text(text::ChangesAffect) + u" ";
    text += language.text(scopeItemText(job.editScope));
  }
  if (job.includeSubfolders) text += u"(" + language.text(text::IncludeSubfolders) + u")";
  if (!job.targetFolder.empty()) text += u", ";
  text += language.text(text::Continue);
  if (context.state.previewMode) text += u" " + language.text(text::Preview);
  text += u"?";
  return text;
}

CommandOutcome renameCommand(RunContext& context, RenameJob& job) {
  // commonStart runs before Command is built, so the counts are reset and the sample is checked
  // before the scope text is read.
  if (!commonStart(context, job)) return stopped();
  return Command(context, job).run();
}

// No commonStart here: the sample is not checked and the counts are left alone.
std::u16string commandRefusal(RunContext& context, RenameJob& job) {
  FirstNotice notices;
  Command(context, job, &notices).run();
  return notices.first;
}

}  // namespace tessaline::command
