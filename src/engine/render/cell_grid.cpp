#include "engine/render/cell_grid.h"

#include <algorithm>

namespace ww {
namespace {

/// Boxes of more cells than this are taken from the far end, so that small ones do not break up the room for them.
constexpr int kSmallBox = 64;

}  // namespace

CellGrid::CellGrid(int width, int height) : rows(height, Span(0, width)) {}

CellGrid::Row CellGrid::Span(int column, int width) { return ~Row() >> (kMostColumns - width) << column; }

std::optional<CellGrid::Box> CellGrid::Find(int width, int height) const {
  const int lastRow = static_cast<int>(rows.size()) - height;
  for (int tried = 0; tried <= lastRow; ++tried) {
    const int row = width * height > kSmallBox ? lastRow - tried : tried;
    if (const std::optional<int> column = FindColumn(row, width, height)) return Box{*column, row, width, height};
  }
  return std::nullopt;
}

void CellGrid::Take(const Box& box) {
  for (int index = box.row; index < box.row + box.height; ++index) rows[index] &= ~Span(box.column, box.width);
}

void CellGrid::Release(const Box& box) {
  for (int index = box.row; index < box.row + box.height; ++index) rows[index] |= Span(box.column, box.width);
}

int CellGrid::FreeCells() const {
  int cells = 0;
  for (const Row& row : rows) cells += static_cast<int>(row.count());
  return cells;
}

std::optional<int> CellGrid::FindColumn(int row, int width, int height) const {
  Row starts = rows[row];
  for (int index = row + 1; index < row + height && starts.any(); ++index) starts &= rows[index];
  // Each bit that is left starts a free run of this length.
  for (int length = 1; length < width && starts.any();) {
    const int more = std::min(length, width - length);
    starts &= starts >> more;
    length += more;
  }
  if (starts.none()) return std::nullopt;
  int column = 0;
  while (!starts[column]) ++column;
  return column;
}

}  // namespace ww
