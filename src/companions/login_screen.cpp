/*
 * Draws the login box cell by cell on the text screen and keeps no state of its own: the typed
 * text is passed in whole for each redraw. DrawLoginBox has to run first, as the other two
 * functions repaint just one row inside its frame. Both fields go through ShowLoginField, which
 * also places the text cursor.
 */
#include "companions/login_screen.h"

#include <algorithm>
#include <string>

#include "platform/text_screen.h"

namespace verox {
namespace {

// Code page 437 double lines.
constexpr uint8_t kTopLeft = 0xC9, kTopRight = 0xBB, kBottomLeft = 0xC8, kBottomRight = 0xBC;
constexpr uint8_t kHorizontal = 0xCD, kVertical = 0xBA;
constexpr uint8_t kShade = 0xB0;

constexpr uint8_t kScreenColour = 0x13;   // cyan on blue
constexpr uint8_t kBoxColour = 0x1F;      // white on blue
constexpr uint8_t kTitleColour = 0x1E;    // yellow on blue
constexpr uint8_t kHintColour = 0x17;     // light grey on blue
constexpr uint8_t kFieldColour = 0x70;    // black on light grey
constexpr uint8_t kMessageColour = 0x1C;  // light red on blue

// Rows and columns count from 1 and the ends belong to the box, which leaves 49 columns between
// its sides (16 to 64). The fields cover columns 33 to 60.
constexpr int kTop = 6, kBottom = 19, kLeft = 15, kRight = 65;
constexpr int kFieldColumn = 33, kFieldWidth = 28;
constexpr int kNameRow = 11, kPasswordRow = 13, kHintRow = 15, kMessageRow = 17;

// Text that would pass the right edge of the screen is cut, not wrapped to the next row.
void Put(TextScreen& screen, int row, int column, std::string_view text, uint8_t colour) {
  for (const char c : text) {
    if (column > TextScreen::kColumns) break;
    screen.SetCell(row, column++, {static_cast<uint8_t>(c), colour});
  }
}

void Fill(TextScreen& screen, int row, int from, int to, uint8_t character, uint8_t colour) {
  for (int column = from; column <= to; ++column) screen.SetCell(row, column, {character, colour});
}

// A 16-character text starts at (81 - 16) / 2 = 32. Up to 49 characters stay between the sides; a
// longer text overwrites the frame.
void Centre(TextScreen& screen, int row, std::string_view text, uint8_t colour) {
  Put(screen, row, (kLeft + kRight + 1 - static_cast<int>(text.size())) / 2, text, colour);
}

}  // namespace

void DrawLoginBox(TextScreen& screen, int tty, bool openGuest) {
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    Fill(screen, row, 1, TextScreen::kColumns, kShade, kScreenColour);
  }
  Fill(screen, kTop, kLeft + 1, kRight - 1, kHorizontal, kBoxColour);
  Fill(screen, kBottom, kLeft + 1, kRight - 1, kHorizontal, kBoxColour);
  screen.SetCell(kTop, kLeft, {kTopLeft, kBoxColour});
  screen.SetCell(kTop, kRight, {kTopRight, kBoxColour});
  screen.SetCell(kBottom, kLeft, {kBottomLeft, kBoxColour});
  screen.SetCell(kBottom, kRight, {kBottomRight, kBoxColour});
  for (int row = kTop + 1; row < kBottom; ++row) {
    screen.SetCell(row, kLeft, {kVertical, kBoxColour});
    Fill(screen, row, kLeft + 1, kRight - 1, ' ', kBoxColour);
    screen.SetCell(row, kRight, {kVertical, kBoxColour});
  }
  // Has to follow the frame, since the title replaces part of its top line.
  Centre(screen, kTop, " VEROX QX Login ", kTitleColour);
  Centre(screen, kTop + 2, "Terminal " + std::to_string(tty), kBoxColour);
  Put(screen, kNameRow, kLeft + 3, "User name:", kBoxColour);
  Put(screen, kPasswordRow, kLeft + 3, "Password:", kBoxColour);
  // The name field is drawn last so that the text cursor ends up there.
  ShowLoginField(screen, LoginField::Password, {});
  ShowLoginField(screen, LoginField::Name, {});
  if (openGuest) {
    Centre(screen, kHintRow, "Guest account: \"gast\" with an empty password", kHintColour);
  }
  Centre(screen, kBottom - 1, "Enter: confirm    Esc: cancel", kHintColour);
}

void ShowLoginField(TextScreen& screen, LoginField field, std::string_view typed) {
  const int row = field == LoginField::Name ? kNameRow : kPasswordRow;
  // One cell stays free for the text cursor.
  const auto room = static_cast<std::size_t>(kFieldWidth - 1);
  std::string shown;
  if (field == LoginField::Name) {
    // With room for 27 characters, a name of 30 is shown from its fourth character on.
    shown = typed.substr(typed.size() > room ? typed.size() - room : 0);
  } else {
    shown.assign(std::min(typed.size(), room), '*');
  }
  // Blanks the whole field first, or the end of a longer earlier text would stay visible.
  Fill(screen, row, kFieldColumn, kFieldColumn + kFieldWidth - 1, ' ', kFieldColour);
  Put(screen, row, kFieldColumn, shown, kFieldColour);
  // A full field puts the cursor at 33 + 27 = 60, its last cell.
  screen.Locate(row, kFieldColumn + static_cast<int>(shown.size()));
}

void ShowLoginMessage(TextScreen& screen, std::string_view message) {
  Fill(screen, kMessageRow, kLeft + 1, kRight - 1, ' ', kBoxColour);
  Centre(screen, kMessageRow, message, kMessageColour);
}

}  // namespace verox
