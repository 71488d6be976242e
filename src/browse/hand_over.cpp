#include "browse/hand_over.h"

#include "config/text_file.h"

namespace tessaline::browse {

std::u16string handOverPath(std::u16string_view dataDir) {
  return std::u16string(dataDir) + u"fn000.tmp";
}

bool writeHandOver(platform::FileSystem& fs, std::u16string_view dataDir,
                   const std::vector<std::u16string>& paths) {
  return fs.writeFile(handOverPath(dataDir), config::encodeTextLines(paths));
}

std::optional<std::vector<std::u16string>> takeHandOver(platform::FileSystem& fs,
                                                        std::u16string_view dataDir) {
  const std::u16string path = handOverPath(dataDir);
  if (!fs.fileExists(path)) return std::nullopt;
  std::vector<std::u16string> lines =
      config::readTextLines(fs, path).value_or(std::vector<std::u16string>());
  fs.removeFile(path);
  std::erase_if(lines, [](const std::u16string& line) { return line.empty(); });
  return lines;
}

engine::EditMode sessionSaveMode(const platform::FileSystem& fs,
                                 const std::vector<std::u16string>& paths) {
  const bool oneFolder = paths.size() == 1 && fs.folderExists(paths.front());
  return oneFolder ? engine::EditMode::Savealls : engine::EditMode::Savesomes;
}

}  // namespace tessaline::browse
