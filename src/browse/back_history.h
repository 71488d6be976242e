#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline::browse {

// One earlier view of the main window's list.
struct View {
  bool filesView = false;
  std::u16string folder;             // a folder view: the folder that was listed
  std::vector<std::u16string> rows;  // a files view: the paths, in the order they come back
};

// The views the Back button returns to, the last one left on top. A folder
// view is the folder's path under the marker "?"; a files view is the rows'
// paths pushed in list order under the marker "*", so the rows come back
// last row first.
class BackHistory {
 public:
  bool empty() const { return m_stack.empty(); }

  void pushFolderView(std::u16string_view folder);
  void pushFilesView(const std::vector<std::u16string>& paths);

  // Takes the view on top off the stack; empty when there is none.
  std::optional<View> popView();

 private:
  std::vector<std::u16string> m_stack;  // the top is the back
};

}  // namespace tessaline::browse
