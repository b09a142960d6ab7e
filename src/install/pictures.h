#pragma once
// The pictures of the installation and the programs that go with them. Every picture is
// a pixel source in the data folder (pixel_text.h) under pictures/: the file
// pictures/icons/system/farben.txt becomes C:\VEROX\DATEN\ICONS\SYSTEM\farben.pg2.
// Icons are 25 x 25, cursors 16 x 16; wallpapers are tiles.

#include <filesystem>

namespace verox {

// Lays down the pictures under `verox` (the host folder of C:\VEROX) and the marker files
// of the cursor converter PG2CUR.EXE and the screenshot program PROGRAMS\SCREENS.EXE,
// which the command interpreter needs to find before it runs them.
void InstallPictures(const std::filesystem::path& verox);

}  // namespace verox
