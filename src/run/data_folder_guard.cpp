#include "run/data_folder_guard.h"

namespace tessaline::run {

DataFolderGuard::DataFolderGuard(platform::PathStyle style, std::u16string_view dataFolder)
    : m_text(style), m_data(m_text.trimmed(dataFolder)) {}

DataFolderGuard::Relation DataFolderGuard::relationOf(std::u16string_view path) const {
  if (m_data.empty()) return Relation::None;
  const std::u16string_view item = m_text.trimmed(path);
  if (m_text.same(item, m_data) || m_text.inside(item, m_data)) return Relation::Inside;
  if (m_text.inside(m_data, item)) return Relation::Holds;
  return Relation::None;
}

}  // namespace tessaline::run
