/*
 * Finds, removes and adds the program's own action blocks in the text of Thunar's uca.xml without
 * building a tree. tagsNamed scans for tags while stepping over comments, CDATA and declarations.
 * ownThunarActions uses it to cut out each <action> block and compares the checksum in its id with
 * one recomputed from the block's fields. withoutBlocks erases the unchanged blocks, and
 * withOwnThunarActions then inserts new blocks before the last "</actions>". thunarActionBlock
 * checksums the same six fields, in the same order and joined the same way, that fieldsOf reads
 * back.
 */
#include "platform/thunar_actions.h"

#include <algorithm>

#include "platform/desktop_files.h"

namespace tessaline::platform {
namespace {

// Ids of the program's actions start with this; a mode and a checksum follow, split at the last
// dash.
constexpr std::string_view kIdLead = "tessaline-";
// The file kinds an action is offered for; Thunar writes each as an empty element.
constexpr std::string_view kKinds[] = {"directories", "audio-files", "image-files",
                                       "other-files", "text-files",  "video-files"};

// Whether the tag whose '<' is at xml[at] has exactly this name. The name must be followed by '>',
// '/' or white space, so with name "action" the "<actions>" tag does not count, and a tag cut off
// by the end of the text never does.
bool isTagAt(std::string_view xml, std::size_t at, std::string_view name) {
  if (xml.substr(at + 1, name.size()) != name) return false;
  const std::size_t next = at + 1 + name.size();
  if (next >= xml.size()) return false;
  const char c = xml[next];
  return c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Past a comment, CDATA section, processing instruction or declaration that
// starts at xml[at]; at itself when none starts there.
std::size_t pastMarkup(std::string_view xml, std::size_t at) {
  // An unterminated construct runs to the end of the text, so an unclosed comment hides everything
  // after it.
  const auto past = [&](std::string_view open, std::string_view close) -> std::size_t {
    if (xml.substr(at, open.size()) != open) return at;
    const std::size_t found = xml.find(close, at + open.size());
    return found == std::string_view::npos ? xml.size() : found + close.size();
  };
  // "<!" is tried last because it is a prefix of both the comment and CDATA openings.
  for (const auto& [open, close] : {std::pair{"<!--", "-->"}, std::pair{"<![CDATA[", "]]>"},
                                    std::pair{"<?", "?>"}, std::pair{"<!", ">"}}) {
    const std::size_t next = past(open, close);
    if (next != at) return next;
  }
  return at;
}

// The positions of the tags named name outside comments (start tags, or
// with a closing name "/name" the end tags).
std::vector<std::size_t> tagsNamed(std::string_view xml, std::string_view name) {
  std::vector<std::size_t> found;
  for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at)) {
    // Resuming past the markup keeps a '<' inside a comment or CDATA section from being taken for
    // a tag.
    const std::size_t past = pastMarkup(xml, at);
    if (past != at) {
      at = past;
      continue;
    }
    if (isTagAt(xml, at, name)) found.push_back(at);
    ++at;
  }
  return found;
}

// Replaces the five predefined entities in one pass and keeps any other "&" text, numeric
// references included, as it stands. A replaced character is not read again, so "&amp;lt;" becomes
// "&lt;".
std::string unescaped(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool replaced = false;
    for (const auto& [entity, c] : kEntities) {
      if (text.substr(i, entity.size()) == entity) {
        plain += c;
        i += entity.size() - 1;
        replaced = true;
        break;
      }
    }
    if (!replaced) plain += text[i];
  }
  return plain;
}

// The text of the first element of that name in an action block.
std::string fieldOf(std::string_view block, std::string_view name) {
  const std::vector<std::size_t> tags = tagsNamed(block, name);
  if (tags.empty()) return {};
  const std::size_t open = block.find('>', tags.front());
  // A self-closing element such as "<name/>" has no text.
  if (open == std::string_view::npos || block[open - 1] == '/') return {};
  const std::size_t close = block.find("</" + std::string(name), open);
  if (close == std::string_view::npos) return {};
  return unescaped(block.substr(open + 1, close - open - 1));
}

struct Fields {
  std::string icon, name, command, description, patterns, kinds;
};

Fields fieldsOf(std::string_view block) {
  Fields fields{fieldOf(block, "icon"),     fieldOf(block, "name"),
                fieldOf(block, "command"),  fieldOf(block, "description"),
                fieldOf(block, "patterns"), {}};
  // Kinds are gathered in kKinds order, not the file's, each followed by ';', so reordering them
  // leaves the checksum alone.
  for (const std::string_view kind : kKinds)
    if (!tagsNamed(block, kind).empty()) fields.kinds += std::string(kind) + ";";
  return fields;
}

std::string checksumOf(const Fields& fields) {
  // The '\0' separators keep name "ab" with command "c" from checksumming like name "a" with
  // command "bc".
  const std::string all = fields.icon + '\0' + fields.name + '\0' + fields.command + '\0' +
                          fields.description + '\0' + fields.patterns + '\0' + fields.kinds;
  return checksumText(textChecksum(all));
}

std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// Where blocks go: the start of the line of the last "</actions>", or the tag
// itself when other text precedes it on its line.
std::optional<std::size_t> insertionPoint(std::string_view xml) {
  const std::vector<std::size_t> ends = tagsNamed(xml, "/actions");
  if (ends.empty()) return std::nullopt;
  std::size_t at = ends.back();
  while (at > 0 && (xml[at - 1] == ' ' || xml[at - 1] == '\t'))
    --at;
  // With "\n  </actions>" the blanks are walked back to the line start, so the blocks go before
  // the indent and the tag keeps its own line. With "<actions></actions>", text precedes the tag,
  // so the blocks go right before it.
  return at == 0 || xml[at - 1] == '\n' ? at : ends.back();
}

std::string withoutBlocks(std::string_view xml, const std::vector<OwnThunarAction>& actions,
                          std::vector<std::string>& keptModes) {
  std::string edited(xml);
  // Erasing back to front keeps the offsets of earlier blocks valid, and inserting at the front
  // leaves keptModes in file order.
  for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
    if (it->unchanged) {
      edited.erase(it->begin, it->end - it->begin);
    } else {
      keptModes.insert(keptModes.begin(), it->mode);
    }
  }
  return edited;
}

}  // namespace

std::vector<OwnThunarAction> ownThunarActions(std::string_view xml) {
  std::vector<OwnThunarAction> actions;
  std::size_t searchFrom = 0;
  // Start tags inside a block already taken are skipped through searchFrom. The end is the first
  // "</action>" after the start, found as plain text; a start with none after it ends the scan.
  for (const std::size_t start : tagsNamed(xml, "action")) {
    if (start < searchFrom) continue;
    const std::size_t close = xml.find("</action>", start);
    if (close == std::string_view::npos) break;
    std::size_t end = close + 9;
    searchFrom = end;
    const std::string_view block = xml.substr(start, end - start);
    const std::string id = fieldOf(block, "unique-id");
    const std::size_t dash = id.rfind('-');
    // The last dash must come after the lead so the mode is not empty. "tessaline-open-X" gives
    // mode "open" and checksum text "X", while "tessaline-X" and "tessaline--X" are skipped.
    if (!id.starts_with(kIdLead) || dash <= kIdLead.size()) continue;
    OwnThunarAction action;
    action.mode = id.substr(kIdLead.size(), dash - kIdLead.size());
    action.unchanged = id.substr(dash + 1) == checksumOf(fieldsOf(block));
    std::size_t begin = start;
    // The block is widened back over blanks to its line start and forward over one LF or CRLF, so
    // erasing it removes whole lines. When other text shares its line, it starts at the tag.
    while (begin > 0 && (xml[begin - 1] == ' ' || xml[begin - 1] == '\t'))
      --begin;
    action.begin = begin == 0 || xml[begin - 1] == '\n' ? begin : start;
    if (xml.substr(end, 2) == "\r\n")
      end += 2;
    else if (xml.substr(end, 1) == "\n")
      end += 1;
    action.end = end;
    actions.push_back(action);
  }
  return actions;
}

std::string thunarActionBlock(std::string_view program, const MenuItem& item) {
  std::string word;
  // Thunar reads '%' as the start of a field code, such as the closing %F that passes the selected
  // files, so a literal '%' in the program word is doubled.
  for (const char c : shellWord(program))
    word += c == '%' ? std::string("%%") : std::string(1, c);  // Thunar's own "%" fields
  Fields fields;
  fields.icon = std::string(kIconName);
  fields.name = "Tessaline: " + item.caption;
  fields.command = word + " " + std::string(kHandOverOption) + " " + item.mode + " -- %F";
  fields.description = item.caption;
  fields.patterns = "*";
  // Kinds are built exactly as fieldsOf builds them from the written elements. The checksum is
  // taken before xmlText escapes the fields, as fieldsOf reads them after unescaping.
  std::string kinds;
  for (const std::string_view kind : kKinds) {
    fields.kinds += std::string(kind) + ";";
    kinds += "\t<" + std::string(kind) + "/>\n";
  }
  return "<action>\n"
         "\t<icon>" +
         xmlText(fields.icon) +
         "</icon>\n"
         "\t<name>" +
         xmlText(fields.name) +
         "</name>\n"
         "\t<unique-id>" +
         std::string(kIdLead) + lowerAscii(item.mode) + "-" + checksumOf(fields) +
         "</unique-id>\n"
         "\t<command>" +
         xmlText(fields.command) +
         "</command>\n"
         "\t<description>" +
         xmlText(fields.description) +
         "</description>\n"
         "\t<patterns>" +
         xmlText(fields.patterns) + "</patterns>\n" + kinds + "</action>\n";
}

std::optional<ThunarEdit> withOwnThunarActions(std::string_view xml, std::string_view program,
                                               const std::vector<MenuItem>& items) {
  ThunarEdit edit;
  // Unchanged blocks are taken out first, so the insertion point and kept modes come from the
  // edited text.
  edit.xml = withoutBlocks(xml, ownThunarActions(xml), edit.keptModes);
  const std::optional<std::size_t> at = insertionPoint(edit.xml);
  // Without "</actions>" the whole edit is dropped, removals included.
  if (!at) return std::nullopt;
  std::string blocks;
  for (const MenuItem& item : items) {
    const std::string mode = lowerAscii(item.mode);
    // Modes are compared in lower case, as ids store them; a mode whose block the user changed
    // gets no second one.
    if (std::find(edit.keptModes.begin(), edit.keptModes.end(), mode) == edit.keptModes.end())
      blocks += thunarActionBlock(program, item);
  }
  edit.xml.insert(*at, blocks);
  return edit;
}

ThunarEdit withoutOwnThunarActions(std::string_view xml) {
  ThunarEdit edit;
  edit.xml = withoutBlocks(xml, ownThunarActions(xml), edit.keptModes);
  return edit;
}

// Its "</actions>" starts a line, so blocks added later get lines of their own.
std::string emptyThunarActions() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n</actions>\n";
}

}  // namespace tessaline::platform
