#pragma once

#include <algorithm>
#include <vector>

namespace cove {

/// The row at `index`, or the nearest one. The table is not empty.
template <class T>
const T& NearestRow(const std::vector<T>& table, int index) {
  return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))];
}

/// The number of rows, to compare with a level.
template <class T>
int RowCount(const std::vector<T>& table) {
  return static_cast<int>(table.size());
}

}  // namespace cove
