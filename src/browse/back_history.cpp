/*
 * Keeps the Back button's views on one flat stack of strings, with each view's entries pushed
 * before the marker that closes it. popView reads that marker first to learn the view's kind, then
 * takes only that view's entries back off.
 */
#include "browse/back_history.h"

namespace tessaline::browse {
namespace {

constexpr std::u16string_view kFolderMarker = u"?";
constexpr std::u16string_view kFilesMarker = u"*";

bool isMarker(std::u16string_view entry) {
  return entry == kFolderMarker || entry == kFilesMarker;
}

}  // namespace

void BackHistory::pushFolderView(std::u16string_view folder) {
  m_stack.emplace_back(folder);
  m_stack.emplace_back(kFolderMarker);
}

void BackHistory::pushFilesView(const std::vector<std::u16string>& paths) {
  m_stack.insert(m_stack.end(), paths.begin(), paths.end());
  m_stack.emplace_back(kFilesMarker);
}

std::optional<View> BackHistory::popView() {
  if (m_stack.empty()) return std::nullopt;
  View view;
  const std::u16string marker = std::move(m_stack.back());
  m_stack.pop_back();
  if (marker == kFolderMarker) {
    if (!m_stack.empty()) {
      view.folder = std::move(m_stack.back());
      m_stack.pop_back();
    }
    return view;
  }
  view.filesView = true;
  // Stops at the next marker, which closes the view below, so rows of older views stay on the
  // stack.
  while (!m_stack.empty() && !isMarker(m_stack.back())) {
    view.rows.push_back(std::move(m_stack.back()));
    m_stack.pop_back();
  }
  return view;
}

}  // namespace tessaline::browse
