#include "install/user_profile.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "install/dos_text.h"
#include "install/embedded_data.h"
#include "install/install_files.h"
#include "install/pixel_text.h"
#include "install/starting_desktop.h"
#include "install/themes.h"
#include "settings/config_file.h"

namespace verox {
namespace fs = std::filesystem;

namespace {

// cursor.cur: 16 rows of 16 colour bytes, the bottom row first, and two spare bytes.
std::string CursorFile(const PixelPicture& picture) {
  if (picture.width != 16 || picture.height != 16) throw std::runtime_error("a cursor is 16 x 16");
  std::string bytes;
  for (int row = 15; row >= 0; --row) {
    for (int x = 0; x < 16; ++x) bytes += static_cast<char>(picture.At(x, row));
  }
  return bytes + std::string(2, '\0');
}

// menue.men: extension; label (at most 15 characters fit the menu); command, "%" = the
// icon's target. Copies go through the command interpreter's copy line. A double click on
// a text file runs the first TXT entry, which the menu shows first, under "Execute":
// "type" shows the text on the text screen ("/": in text mode).
std::string MenuFile(const std::string& userFolder) {
  const std::string toMyFiles =
      "echo j|copy % " + userFolder + "MyFiles >C:\\VEROX\\DATEN\\TEMP\\COPY";
  return "GSL;Nach MyFiles;" + toMyFiles + "\r\n" +  //
         "TXT;Anzeigen;/TYPE %\r\n" +                //
         "TXT;Nach MyFiles;" + toMyFiles + "\r\n" +  //
         "PG2;Als Cursor;C:\\VEROX\\PG2CUR.EXE %\r\n";
}

std::string NumberLine(float value) {
  return ItemLine().Number(value).str() + "\r\n";
}

}  // namespace

void InstallUserProfile(const fs::path& folder, int user) {
  const std::string userFolder = "C:\\VEROX\\DATEN\\USER\\U" + std::to_string(user) + "\\";
  fs::create_directories(folder / "MyFiles");

  WriteFileIfMissing(folder / "config.gcf", ConfigFileText(DefaultUserConfig()));
  if (!fs::exists(folder / "dims.num")) {
    const std::vector<IconFileRecord> icons = StartingDesktop(userFolder);
    for (std::size_t n = 1; n <= icons.size(); ++n) {
      WriteFile(folder / ("icon" + std::to_string(n) + ".pos"), IconFileText(icons[n - 1]));
    }
    WriteFile(folder / "dims.num", NumberLine(static_cast<float>(icons.size())));
  }
  // The quick start list offers the clock and the greeting before anything was run.
  WriteFileIfMissing(folder / "quick.dat",
                     "C:\\VEROX\\SCRIPTS\\UHR.GSL\r\nC:\\VEROX\\SCRIPTS\\GRUESSE.GSL\r\n");
  WriteFileIfMissing(folder / "menue.men", MenuFile(userFolder));
  WriteFileIfMissing(folder / "autorun.run", "");
  WriteFileIfMissing(folder / "cursor.cur",
                     CursorFile(ParsePixelText(EmbeddedBytes("cursors/arrow.txt"))));
  WriteFileIfMissing(folder / "MyFiles" / kWelcomeFile,
                     DosText(EmbeddedBytes("texts/liesmich.txt")));
}

}  // namespace verox
