#pragma once

// Calendar grids run Sunday to Saturday: cells padded with blanks to whole
// weeks and cut into rows of seven.

#include <cstddef>
#include <iterator>
#include <vector>

namespace hebdate {

template <class Cell>
std::vector<std::vector<Cell>> weekRows(std::vector<Cell> cells) {
  while (cells.size() % 7 != 0) cells.emplace_back();
  std::vector<std::vector<Cell>> rows;
  rows.reserve(cells.size() / 7);
  for (size_t i = 0; i < cells.size(); i += 7)
    rows.emplace_back(std::make_move_iterator(cells.begin() + static_cast<std::ptrdiff_t>(i)),
                      std::make_move_iterator(cells.begin() + static_cast<std::ptrdiff_t>(i + 7)));
  return rows;
}

}  // namespace hebdate
