#pragma once

#include <bitset>
#include <optional>
#include <vector>

namespace ww {

/// Hands out boxes of square cells, and takes them back in any order.
class CellGrid {
 public:
  static constexpr int kMostColumns = 128;

  struct Box {
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;
  };

  CellGrid(int width, int height);

  /// A free box; nothing when there is no room.
  std::optional<Box> Find(int width, int height) const;
  void Take(const Box& box);
  void Release(const Box& box);
  int FreeCells() const;

 private:
  using Row = std::bitset<kMostColumns>;

  static Row Span(int column, int width);
  std::optional<int> FindColumn(int row, int width, int height) const;

  /// A set bit is a free cell.
  std::vector<Row> rows;
};

}  // namespace ww
