/*
 * Sets up the graphics mode and fills the palette: fixed ramps, theme colours, palette files and
 * the shades of a chosen colour. Colours reach the screen through SetColour, with components from
 * 0 to 63. StartDisplay runs the whole sequence, and ApplyThemePalette can renew the theme's part
 * by itself. Several ranges overlap, so the order of the loads decides which colour an entry ends
 * up with.
 */
#include "screen/palette.h"

#include "base/number_text.h"
#include "base/rounding.h"
#include "base/runtime_error.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/cursor.h"
#include "screen/machine_code.h"
#include "screen/primitives.h"

namespace verox {
namespace {

void SetVgaMode(Shell& shell, uint8_t mode) {
  Registers regs;
  regs.ax = mode;
  shell.machine.Interrupt(0x10, regs);
}

// The size is tested before the copy, so a short file leaves the previous bitmap whole. Bytes
// beyond the bitmap's size are ignored.
void LoadThemeBitmap(Shell& shell, const char* dosPath) {
  const std::string bytes = shell.machine.fs().ReadAll(dosPath);
  auto& bitmap = shell.state.display.themeBitmap;
  if (bytes.size() < bitmap.size()) throw RuntimeError(kErrReadPastEnd, "theme bitmap too short");
  std::copy_n(bytes.begin(), bitmap.size(), bitmap.begin());
}

void LoadFixedRamps(Shell& shell) {
  SetColour(shell, 113, {30, 10, 15});
  for (int b = 1; b <= 10; ++b) {
    SetColour(shell, 113 + b,
              {static_cast<uint8_t>(2 * b + 30), static_cast<uint8_t>(b + 10),
               static_cast<uint8_t>(b + 15)});
  }
  // For k = 16 this sets entry 134 to red 59.8, green 28.2 and blue 35.2, rounded to 60, 28 and
  // 35.
  for (int k = 7; k <= 16; ++k) {
    SetColour(
        shell, 118 + k,
        {static_cast<uint8_t>(Nearest(1.8f * k + 31)), static_cast<uint8_t>(Nearest(1.2f * k + 9)),
         static_cast<uint8_t>(Nearest(1.2f * k + 16))});
  }
  SetColour(shell, 100, {30, 30, 30});
  // This ramp ends on entry 113 with grey 56 and replaces the colour set there at the start, so
  // the order of the blocks matters.
  for (int e = 1; e <= 13; ++e) {
    const auto grey = static_cast<uint8_t>(30 + 2 * e);
    SetColour(shell, 100 + e, {grey, grey, grey});
  }
}

uint8_t Shade(double value) {
  return static_cast<uint8_t>(Nearest(value));
}

}  // namespace

void SetColour(Shell& shell, int entry, Rgb6 colour) {
  Machine& m = shell.machine;
  // The index must be written first; the three data writes then count as red, green and blue, in
  // that order.
  m.Out(Dac::kWriteIndexPort, static_cast<uint8_t>(entry));
  m.Out(Dac::kDataPort, colour.r);
  m.Out(Dac::kDataPort, colour.g);
  m.Out(Dac::kDataPort, colour.b);
}

Rgb6 ReadColour(Shell& shell, int entry) {
  Machine& m = shell.machine;
  m.Out(Dac::kWriteIndexPort, static_cast<uint8_t>(entry + 1));
  const uint8_t r = m.In(Dac::kDataPort);
  const uint8_t g = m.In(Dac::kDataPort);
  const uint8_t b = m.In(Dac::kDataPort);
  return {r, g, b};
}

// The first record goes to entry s + 1, not s: with s = 135 the file starts at entry 136.
void LoadPaletteFile(Shell& shell, std::string_view dosPath, int s) {
  DosFile file = shell.machine.fs().Open(dosPath, OpenMode::ReadBinary);
  int64_t position = 1;
  // The end test follows the read, so even an empty file sets one entry. Entries stop at
  // 255: a longer file does not wrap round onto the standard colours.
  for (int i = 1; s + i <= 255; ++i) {
    std::string record = file.Get(position, 3);
    // A record cut off by the end of the file is filled with zeros, so a file of 4 bytes sets a
    // second entry with just its red part.
    record.resize(3, '\0');
    SetColour(shell, s + i,
              {static_cast<uint8_t>(record[0]), static_cast<uint8_t>(record[1]),
               static_cast<uint8_t>(record[2])});
    position += 3;
    if (position > file.Length()) break;
  }
}

void StartDisplay(Shell& shell) {
  SetVgaMode(shell, 0x13);
  SetVgaMode(shell, 0x12);
  Registers& regs = shell.state.bridge.registerBlock;
  // Function 4F02h with mode 101h selects 640 x 480 in 256 colours. The bank is noted as 0 before
  // the background is drawn, since a stale number would no longer match the fresh mode.
  regs.ax = 0x4F02;
  regs.bx = 0x0101;
  VideoCall(shell, 0x10);
  shell.state.display.currentBank = 0;
  DrawBackground(shell);
  LoadFixedRamps(shell);
  ApplyThemePalette(shell);
}

std::string PlexPaletteFile(float plexColour) {
  std::string n = NumberText(plexColour);
  // The number text can begin with a blank, which must not get into the file name: " 3" gives
  // plex3.pal.
  n.erase(0, n.find_first_not_of(' '));
  return "C:\\VEROX\\DATEN\\SYSTEM\\plex" + n + ".pal";
}

void ApplyThemePalette(Shell& shell) {
  for (int i = 1; i <= 5; ++i) {
    const auto& row = shell.state.palette[i];
    SetColour(
        shell, 249 + i,
        {static_cast<uint8_t>(row[1]), static_cast<uint8_t>(row[2]), static_cast<uint8_t>(row[3])});
  }
  // The hue file is loaded for every style, and ahead of the theme's own file, which therefore
  // wins wherever the two reach the same entries. A style other than the two below leaves
  // themeBitmap unchanged.
  LoadPaletteFile(shell, kHuePaletteFile, 135);
  if (shell.state.themeStyle == kThemePlex) {
    LoadThemeBitmap(shell, kPlexBitmapFile);
    LoadPaletteFile(shell, PlexPaletteFile(shell.state.sys(sysPlexColour)), 112);
  } else if (shell.state.themeStyle == kThemeMacOsX) {
    LoadThemeBitmap(shell, kMacBitmapFile);
    LoadPaletteFile(shell, kMacPaletteFile, 113);
  }
}

Rgb6 ChoiceColour(Shell& shell, int b) {
  if (b >= 80) {
    // The greys fall by 4 a step: 80 gives 60, 90 gives 20, and from 95 on the result is 0.
    const auto grey = static_cast<uint8_t>(std::clamp(380 - 4 * b, 0, 63));
    return {grey, grey, grey};
  }
  DosFile file = shell.machine.fs().Open(kHuePaletteFile, OpenMode::ReadBinary);
  // File positions count from 1, so choice 2 is read at byte 7. That is the record LoadPaletteFile
  // puts into entry 136 + 2. The choice must not be negative.
  std::string record = file.Get(3L * b + 1, 3);
  record.resize(3, '\0');
  return {static_cast<uint8_t>(record[0] & 63), static_cast<uint8_t>(record[1] & 63),
          static_cast<uint8_t>(record[2] & 63)};
}

void DrawShadeBar(Shell& shell) {
  HideCursor(shell);
  const int w = shell.state.currentWindow;
  const int x = shell.state.windows.x[w];
  const int y = shell.state.windows.y[w];
  const Rgb6 base = ChoiceColour(shell, Nearest(shell.state.windows.refA[w]));
  // Entries 216 to 230 rise from a fifteenth of the base colour to the full colour. A red of 30
  // gives 10 at i = 5. Each shade fills two lines, from y + 60 up to y + 89.
  for (int i = 1; i <= 15; ++i) {
    SetColour(shell, 215 + i,
              {Shade(i * base.r / 15.0), Shade(i * base.g / 15.0), Shade(i * base.b / 15.0)});
    FillRect(shell, x + 160, y + 2 * i + 58, x + 180, y + 2 * i + 59, 215 + i);
  }
  // Entries 231 to 245 go on from the base colour to white, 63 in each part: a red of 30 gives 30
  // + 5 * 33 / 15 = 41 at j = 5. The strips join the first half at y + 90.
  for (int j = 1; j <= 15; ++j) {
    SetColour(shell, 230 + j,
              {Shade(base.r + j * (63 - base.r) / 15.0), Shade(base.g + j * (63 - base.g) / 15.0),
               Shade(base.b + j * (63 - base.b) / 15.0)});
    FillRect(shell, x + 160, y + 2 * j + 88, x + 180, y + 2 * j + 89, 230 + j);
  }
  ShowCursor(shell);
}

}  // namespace verox
