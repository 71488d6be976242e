#include "listing/row_sort.h"

#include <string>

#include "listing/row_texts.h"
#include "platform/name_order.h"

namespace tessaline::listing {
namespace {

// What a size text sorts by: texts without a unit first, then the unit
// (Byte < KB < MB < GB), then the number.
struct SizeKey {
  int unit = -1;  // -1: no size
  double number = 0;
};

int unitRank(char16_t letter) {
  switch (letter) {
    case u'B':
      return 0;
    case u'K':
      return 1;
    case u'M':
      return 2;
    case u'G':
      return 3;
    default:
      return 2;  // an unknown unit sits between KB and GB
  }
}

SizeKey sizeKey(const std::u16string& text, char16_t decimalSeparator) {
  const std::size_t space = text.find(u' ');
  if (space == std::u16string::npos) return {};
  SizeKey key;
  key.unit = space + 1 < text.size() ? unitRank(text[space + 1]) : 0;
  std::string number;
  for (std::size_t i = 0; i < space; ++i) {
    const char16_t c = text[i];
    if (c >= u'0' && c <= u'9') number.push_back(static_cast<char>(c));
    if (c == decimalSeparator) number.push_back('.');
  }
  key.number = number.empty() ? 0 : std::stod(number);
  return key;
}

int compareSizes(const SizeKey& a, const SizeKey& b) {
  if (a.unit != b.unit) return a.unit < b.unit ? -1 : 1;
  if (a.number == b.number) return 0;
  return a.number < b.number ? -1 : 1;
}

// The keys one sort compares, made once per row rather than per comparison.
class SortKeys {
 public:
  SortKeys(const FileRows& rows, Column column, char16_t decimalSeparator,
           platform::NameOrder names)
      : m_column(column), m_natural(column == Column::Name && names.natural) {
    const int count = rows.count();
    if (column == Column::Date) m_texts.reserve(static_cast<std::size_t>(count));
    if (column == Column::Size) m_sizes.reserve(static_cast<std::size_t>(count));
    if (m_natural) m_collated.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      if (m_natural) names.natural->appendKey(rows.row(i).caption, m_collated[index(i)]);
      if (column == Column::Date) m_texts.push_back(dateText(rows.row(i)));
      if (column == Column::Size)
        m_sizes.push_back(sizeKey(sizeText(rows.row(i), decimalSeparator), decimalSeparator));
    }
  }

  int compare(const FileRows& rows, int a, int b) const {
    switch (m_column) {
      case Column::Name:
        if (m_natural) return compareCollated(rows, a, b);
        return platform::compareListNames(rows.row(a).caption, rows.row(b).caption);
      case Column::Type:
        return platform::compareListNames(rows.row(a).type, rows.row(b).type);
      case Column::Date:
        return platform::compareListNames(m_texts[index(a)], m_texts[index(b)]);
      case Column::Size:
        return compareSizes(m_sizes[index(a)], m_sizes[index(b)]);
    }
    return 0;
  }

 private:
  static std::size_t index(int i) { return static_cast<std::size_t>(i); }

  int compareCollated(const FileRows& rows, int a, int b) const {
    const int keys = m_collated[index(a)].compare(m_collated[index(b)]);
    if (keys != 0) return keys;
    return rows.row(a).caption.compare(rows.row(b).caption);
  }

  Column m_column;
  bool m_natural;
  std::vector<std::string> m_collated;  // the Name column's keys in natural order
  std::vector<std::u16string> m_texts;
  std::vector<SizeKey> m_sizes;
};

// A stable merge sort in which b, from the later part, goes before a, from
// the earlier part, only when a compares greater: the comparison need not be
// a strict order (a folder and a file of a listing compare "equal" one way).
template <typename Greater>
void mergeSort(std::vector<int>& order, const Greater& greater) {
  std::vector<int> buffer(order.size());
  for (std::size_t width = 1; width < order.size(); width *= 2) {
    for (std::size_t left = 0; left < order.size(); left += 2 * width) {
      const std::size_t middle = std::min(left + width, order.size());
      const std::size_t right = std::min(left + 2 * width, order.size());
      std::size_t i = left, j = middle, out = left;
      while (i < middle && j < right)
        buffer[out++] = greater(order[i], order[j]) ? order[j++] : order[i++];
      while (i < middle)
        buffer[out++] = order[i++];
      while (j < right)
        buffer[out++] = order[j++];
    }
    order.swap(buffer);
  }
}

}  // namespace

void SortOrder::clickColumn(int clicked) {
  if (clicked == column) {
    ascending = !ascending;
  } else {
    column = clicked;
    ascending = true;
  }
}

void sortRows(FileRows& rows, const SortOrder& order, bool folderListing, char16_t decimalSeparator,
              platform::NameOrder names) {
  if (order.column < 0 || order.column > 3 || rows.count() < 2) return;
  const Column column = static_cast<Column>(order.column);
  const SortKeys keys(rows, column, decimalSeparator, names);
  std::vector<int> indexes(static_cast<std::size_t>(rows.count()));
  for (int i = 0; i < rows.count(); ++i)
    indexes[static_cast<std::size_t>(i)] = i;
  mergeSort(indexes, [&](int a, int b) {
    if (folderListing && rows.row(a).folder && !rows.row(b).folder) return false;
    const int result = keys.compare(rows, a, b);
    return order.ascending ? result > 0 : result < 0;
  });
  rows.reorder(indexes);
}

}  // namespace tessaline::listing
