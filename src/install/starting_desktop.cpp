#include "install/starting_desktop.h"

#include "platform/cp437.h"

namespace verox {
namespace {

constexpr int kScriptsFolder = 1;  // the icon number of the folder icon

}  // namespace

std::vector<IconFileRecord> StartingDesktop(std::string_view userFolder) {
  // Desktop icons stand in a column on the 50-pixel grid that the desktop menu's "Assign"
  // uses, so arranging them changes nothing. Icons in the folder are placed relative to
  // its window (300 x 200 by default, the title at 170).
  return {
      {50, 400, "Ordner", kFolderImage, "Scripts", 0, "G  "},
      {50, 100, "C:\\VEROX\\SCRIPTS\\GRUESSE.GSL", kScriptImage, Utf8ToCp437("Grüße"),
       kScriptsFolder, "G  "},
      {125, 100, "C:\\VEROX\\SCRIPTS\\UHR.GSL", kScriptImage, "Uhr", kScriptsFolder, "G  "},
      {200, 100, "C:\\VEROX\\SCRIPTS\\FARBEN.GSL", kScriptImage, "Farben", kScriptsFolder, "G  "},
      {50, 300, "C:\\VEROX\\PROGRAMS\\SCREENS.EXE", kProgramImage, "Screenshots", 0, "G  "},
      // A double click on the text runs the first TXT entry of menue.men, which shows it.
      {50, 200, std::string(userFolder) + "MyFiles\\" + kWelcomeFile, kTextImage, "Liesmich", 0,
       "T  "},
  };
}

}  // namespace verox
