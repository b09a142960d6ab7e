#pragma once
// Where the entries of a list control (kinds 4, 5, 6) lie. The list is a sunken box with
// a scroll button of 15 pixels at its left and its right end; between them the entries
// stand in cells of 110 x 20 pixels, column by column, each column filled from the top.
//
//   rows per column     (height - 20) / 20, the first 10 pixels below the top
//   visible columns     (width - 5) / 110, the first at the left scroll button's edge
//   value               1000 x the columns scrolled away + the chosen entry (0: none)
// Entry n (from 1) lies in column (n - 1) / rows and row (n - 1) % rows, counted without
// scrolling. A cell reaching under the right scroll button shows what fits before it.

#include "core/shared_state.h"

namespace verox {

inline constexpr int kListScrollButton = 15;
inline constexpr int kListCellWidth = 110;
inline constexpr int kListCellHeight = 20;
inline constexpr int kListTopMargin = 10;

struct ListLayout {
  int rows = 0;
  int columns = 0;  // visible at once
};

inline ListLayout LayoutOf(const ControlRecord& list) {
  return {(list.height - 20) / kListCellHeight, (list.width - 5) / kListCellWidth};
}

inline int ScrolledColumns(const ControlRecord& list) {
  return list.value / 1000;
}

inline int ChosenEntry(const ControlRecord& list) {
  return list.value % 1000;
}

inline bool IsList(const ControlRecord& control) {
  return control.kind == kControlFoldersAndFiles || control.kind == kControlFiles ||
         control.kind == kControlFolders;
}

// A cell on the screen: its lower-left corner and its width up to the right scroll button
// (0 when the entry is not in sight).
struct ListCell {
  int x = 0;
  int y = 0;
  int width = 0;
};

// The cell of entry n (from 1) of list control c of the shared state.
ListCell CellOf(const SharedState& state, int control, int entry);

// The entry (from 1, not checked against the entries there are) under the screen point, or
// 0 when the point is on no cell.
int EntryAt(const SharedState& state, int control, int x, int y);

}  // namespace verox
