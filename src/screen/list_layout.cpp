/*
 * Converts between the entries of a list control and places on the screen. CellOf goes from entry
 * to cell and EntryAt from point to entry. Both use the same box, layout and scroll offset, so a
 * change to one formula needs its counterpart in the other.
 */
#include "screen/list_layout.h"

#include <algorithm>

namespace verox {
namespace {

struct Box {
  int x;
  int y;
  int right;
  int top;
};

Box BoxOf(const SharedState& st, const ControlRecord& list) {
  const int x = st.windows.x[list.window] + list.x;
  const int y = st.windows.y[list.window] + list.y;
  return {x, y, x + list.width, y + list.height};
}

}  // namespace

ListCell CellOf(const SharedState& st, int control, int entry) {
  const ControlRecord& list = st.controls[control];
  const ListLayout layout = LayoutOf(list);
  if (entry < 1 || layout.rows < 1) return {};
  // With 5 rows and one column scrolled away, entry 12 has column 11 / 5 - 1 = 1 and row 11 % 5 =
  // 1.
  const int column = (entry - 1) / layout.rows - ScrolledColumns(list);
  const int row = (entry - 1) % layout.rows;
  if (column < 0 || column >= layout.columns) return {};
  const Box box = BoxOf(st, list);
  ListCell cell;
  cell.x = box.x + kListScrollButton + column * kListCellWidth;
  cell.y = box.top - kListTopMargin - (row + 1) * kListCellHeight;
  cell.width = std::min(kListCellWidth, box.right - kListScrollButton - cell.x);
  if (cell.width <= 0) return {};
  return cell;
}

int EntryAt(const SharedState& st, int control, int x, int y) {
  const ControlRecord& list = st.controls[control];
  const ListLayout layout = LayoutOf(list);
  const Box box = BoxOf(st, list);
  const int left = box.x + kListScrollButton;
  const int top = box.top - kListTopMargin - 1;  // the top line of the first row
  // Points left of or above the cells must go before the divisions, which round towards zero and
  // would put them in column or row 0.
  if (x < left || x >= box.right - kListScrollButton || y > top) return 0;
  const int column = (x - left) / kListCellWidth;
  const int row = (top - y) / kListCellHeight;
  if (column >= layout.columns || row >= layout.rows) return 0;
  return layout.rows * (column + ScrolledColumns(list)) + row + 1;
}

}  // namespace verox
