/*
 * Paints the controls of the control table by kind, and packs a selector's entries into one string
 * and back. DrawControl is the dispatcher: text boxes go straight to their own module, while the
 * other kinds are painted between hiding and showing the cursor. The painting helpers leave the
 * cursor alone, so a new caller has to wrap them as DrawListCell does. Lists keep no copy of their
 * entries here: the listing is read again from the file system at each draw.
 */
#include "screen/draw_control.h"

#include <algorithm>

#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/list_file.h"
#include "screen/list_layout.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/text_box.h"
#include "screen/widgets.h"

namespace verox {
namespace {

constexpr int kBlack = 0;
constexpr int kFolderBackground = 4;
constexpr int kLightGrey = 7;
constexpr int kNoteLetters = 8;
constexpr int kChosenLetters = 14;
constexpr int kBoxColour = 15;
constexpr int kFileBackground = 251;
constexpr int kSelectorArrow = 20;
constexpr int kGlyphWidth = 8;

struct Place {
  int x;
  int y;
};

// The window's position is added at draw time, so a control follows its window without its own
// record changing.
Place PlaceOf(const Shell& shell, const ControlRecord& control) {
  const WindowTable& t = shell.state.windows;
  return {t.x[control.window] + control.x, t.y[control.window] + control.y};
}

// A small filled triangle pointing left (direction -1) or right (1), centred at (x, y).
void DrawArrow(Shell& shell, int x, int y, int direction) {
  // The columns shrink from 7 pixels to 1 towards the tip: for direction -1 they run from x + 2 to
  // x - 1, for 1 from x - 2 to x + 1.
  for (int i = 0; i <= 3; ++i) {
    const int column = x - 2 * direction + i * direction;
    FillRect(shell, column, y - 3 + i, column, y + 3 - i, kBlack);
  }
}

void DrawArrowButton(Shell& shell, int x, int y, int w, int h, int direction) {
  DrawButtonFace(shell, x, y, w, h);
  DrawArrow(shell, x + w / 2, y + h / 2, direction);
}

void DrawSelector(Shell& shell, int c) {
  const ControlRecord& selector = shell.state.controls[c];
  const auto [x, y] = PlaceOf(shell, selector);
  const int w = selector.width;
  const int h = selector.height;
  FillRect(shell, x, y, x + w, y + h, kBoxColour);
  DrawBevel(shell, x, y, x + w, y + h, kBevelSunken);
  DrawArrowButton(shell, x, y, kSelectorArrow, h, -1);
  DrawArrowButton(shell, x + w - kSelectorArrow, y, kSelectorArrow, h, 1);
  const std::vector<std::string> entries = SelectorEntries(shell.state.controlText[c]);
  // The value counts from 1. At 0 or past the last entry the box keeps its arrows and stays
  // without text, and the index below is never out of range.
  if (selector.value < 1 || selector.value > static_cast<int>(entries.size())) return;
  // What fits between the arrow buttons.
  const auto fits =
      static_cast<std::size_t>(std::max(0, (w - 2 * kSelectorArrow - 8) / kGlyphWidth));
  // A selector 120 wide fits (120 - 40 - 8) / 8 = 9 letters. The count is held at 0 before it
  // becomes unsigned, as a negative one would turn huge and cut nothing.
  DrawTextAt(shell, x + kSelectorArrow, y + 2,
             entries[static_cast<std::size_t>(selector.value - 1)].substr(0, fits),
             LetterColour(shell), kFileBackground);
}

void DrawCheckMark(Shell& shell, int x, int y, int w, int h) {
  // Down from the left third to the bottom, then up to the top right, two pixels thick.
  const int left = x + 2;
  // At least 3, so that the turning point lies right of the first column. In a 12 x 12 box the
  // mark goes from (2, 6) down to (4, 2) and up to (10, 10), counted from the lower-left corner.
  const int low = x + std::max(3, w / 3);
  const int right = x + w - 2;
  for (int px = left; px <= right; ++px) {
    int py = 0;
    if (px <= low) {
      py = y + h / 2 - (px - left) * (h / 2 - 2) / std::max(1, low - left);
    } else {
      py = y + 2 + (px - low) * (h - 4) / std::max(1, right - low);
    }
    FillRect(shell, px, py, px, py + 1, kBlack);
  }
}

void DrawCheckBoxControl(Shell& shell, int c) {
  const ControlRecord& box = shell.state.controls[c];
  const auto [x, y] = PlaceOf(shell, box);
  FillRect(shell, x, y, x + box.width, y + box.height, kLightGrey);
  DrawBevel(shell, x, y, x + box.width, y + box.height,
            box.value != 0 ? kBevelSunken : kBevelRaised);
  if (box.value != 0) DrawCheckMark(shell, x, y, box.width, box.height);
}

void DrawCell(Shell& shell, int c, int entry, const ListContents& contents) {
  const ListCell cell = CellOf(shell.state, c, entry);
  if (cell.width <= 0) return;
  // The background is painted even for an entry past the end, which wipes a cell whose entry is
  // gone.
  FillRect(shell, cell.x, cell.y, cell.x + cell.width - 1, cell.y + kListCellHeight - 1,
           kBoxColour);
  const int count = static_cast<int>(contents.entries.size());
  // The note takes the cell right after the last entry: with 199 entries listed, that is cell 200.
  if (entry == count + 1 && contents.leftOut > 0) {
    DrawTextAt(shell, cell.x - 4, cell.y + 1, "+" + std::to_string(contents.leftOut) + " more",
               kNoteLetters, kFlatColour);
    return;
  }
  if (entry > count) return;
  const std::string& name = contents.entries[static_cast<std::size_t>(entry - 1)];
  const auto fits = static_cast<std::size_t>(std::max(0, (cell.width - 4) / kGlyphWidth));
  const bool chosen = ChosenEntry(shell.state.controls[c]) == entry;
  // Folders come first in the listing, so the position alone tells them from files. A chosen
  // folder keeps its folder background; only its letters change.
  const bool folder = entry <= contents.folders;
  // Letters that contrast with their background: the theme's text colour 251 may be white.
  const int letters = chosen ? kChosenLetters : folder ? kBoxColour : LetterColour(shell);
  DrawTextAt(shell, cell.x - 4, cell.y + 1, name.substr(0, fits), letters,
             folder ? kFolderBackground : kFileBackground);
}

void DrawList(Shell& shell, int c) {
  const ControlRecord& list = shell.state.controls[c];
  const auto [x, y] = PlaceOf(shell, list);
  const int w = list.width;
  const int h = list.height;
  FillRect(shell, x, y, x + w, y + h, kBoxColour);
  DrawBevel(shell, x, y, x + w, y + h, kBevelSunken);
  DrawArrowButton(shell, x, y, kListScrollButton, h, -1);
  DrawArrowButton(shell, x + w - kListScrollButton, y, kListScrollButton, h, 1);
  // One reading serves all the cells of this draw, so they agree on entries and count.
  const ListContents contents = ReadListContents(shell.machine.fs(), c, list.kind);
  const ListLayout layout = LayoutOf(list);
  // Scrolling goes by whole columns. With 5 rows, 3 columns and 2 columns scrolled away, the
  // entries run from 11 to 25, or to CellCount if that is less.
  const int first = layout.rows * ScrolledColumns(list) + 1;
  const int last = std::min(first + layout.rows * layout.columns - 1, CellCount(contents));
  for (int entry = first; entry <= last; ++entry) DrawCell(shell, c, entry, contents);
}

}  // namespace

void DrawControl(Shell& shell, int c) {
  SharedState& st = shell.state;
  const ControlRecord& control = st.controls[c];
  if (control.order == 0) return;
  // This return comes before the cursor is hidden, so the hide and show below do not surround
  // DrawTextBox.
  if (control.kind == kControlTextBox) {
    DrawTextBox(shell, c);
    return;
  }
  HideCursorWhenReady(shell);
  switch (control.kind) {
    // The braces are needed: without them the later cases would jump past the initialisation of x
    // and y.
    case kControlButton: {
      const auto [x, y] = PlaceOf(shell, control);
      DrawButtonFace(shell, x, y, control.width, control.height);
      break;
    }
    case kControlSelector:
      DrawSelector(shell, c);
      break;
    case kControlFoldersAndFiles:
    case kControlFiles:
    case kControlFolders:
      DrawList(shell, c);
      break;
    case kControlCheckBox:
      DrawCheckBoxControl(shell, c);
      break;
    // An unknown kind draws nothing but still reaches the call that shows the cursor again.
    default:
      break;
  }
  ShowCursorWhenReady(shell);
}

// Where controls overlap, the one in the higher slot ends up on top.
void DrawControlsOfWindow(Shell& shell, int window) {
  for (int c = 1; c <= kControlSlots; ++c) {
    const ControlRecord& control = shell.state.controls[c];
    if (control.order != 0 && control.window == window) DrawControl(shell, c);
  }
}

void DrawListCell(Shell& shell, int c, int entry) {
  const ControlRecord& list = shell.state.controls[c];
  if (!IsList(list)) return;
  HideCursorWhenReady(shell);
  DrawCell(shell, c, entry, ReadListContents(shell.machine.fs(), c, list.kind));
  ShowCursorWhenReady(shell);
}

// The entries "ab" and "c" become the five characters 2, a, b, 1, c. A longer entry is cut at 255
// because its length has to fit in one character.
std::string SelectorText(const std::vector<std::string_view>& entries) {
  std::string text;
  for (const std::string_view entry : entries) {
    const std::string_view kept = entry.substr(0, 255);
    text += static_cast<char>(static_cast<unsigned char>(kept.size()));
    text += kept;
  }
  return text;
}

std::vector<std::string> SelectorEntries(std::string_view text) {
  std::vector<std::string> entries;
  std::size_t at = 0;
  while (at < text.size()) {
    // Unsigned, or a length above 127 could read as negative. After the increment `at` is at most
    // the text's size, so substr cannot throw even when a length is the last character.
    const auto length = static_cast<unsigned char>(text[at]);
    ++at;
    entries.emplace_back(text.substr(at, length));  // a cut entry keeps what is there
    at += length;
  }
  return entries;
}

}  // namespace verox
