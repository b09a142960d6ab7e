#include "install/install.h"

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "install/accounts_install.h"
#include "install/dos_text.h"
#include "install/embedded_data.h"
#include "install/fonts.h"
#include "install/install_files.h"
#include "install/palettes.h"
#include "install/pictures.h"
#include "install/routine_files.h"
#include "install/theme_bitmaps.h"
#include "install/themes.h"
#include "install/user_profile.h"

namespace verox {
namespace fs = std::filesystem;

namespace {

// Shown by the version window after "VEROX KALIVRANDO Version ", matching the banner.
constexpr const char* kVersionText = "Alpha Build 0094";
constexpr const char* kProjectPage = "https://www.example.org/verox";

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The theme list keeps the themes a user saved and gains the installed ones it lacks.
void InstallThemes(const fs::path& daten) {
  const fs::path list = daten / "schemen.dat";
  const std::vector<std::string> listed = Lines(list);
  std::string text;
  for (const std::string& name : listed) text += name + "\r\n";
  const std::set<std::string> known(listed.begin(), listed.end());
  for (const Theme& theme : Themes()) {
    WriteFile(daten / ThemeFileName(theme.name), ConfigFileText(theme.config));
    if (!known.contains(std::string(theme.name))) text += std::string(theme.name) + "\r\n";
  }
  WriteFile(list, text);
}

constexpr const char* kRestoreFlag = "DATEN/SYSTEM/SAVEREC.SYS";

void InstallSystemFiles(const fs::path& system, std::vector<std::string>& repaired) {
  WriteFile(system / "FDATA.DAT", DosRoutineBytes());
  WriteFile(system / "Verlauf.pal", HuePalette());
  for (int n = 1; n <= kPlexColours; ++n) {
    WriteFile(system / ("plex" + std::to_string(n) + ".pal"), PlexPalette(n));
  }
  WriteFile(system / "MACOS.PAL", MacPalette());
  WriteFile(system / "leucht.dat", PlexGlowBitmap());
  WriteFile(system / "MACOS.DAT", MacButtonBitmap());
  WriteFile(system / "SCHRIFT.ISF", SystemFont());
  WriteFile(system / "version.num", std::string(kVersionText) + "\r\n");
  // The drive list of the file manager runs up to this letter.
  WriteFile(system / "LDRIVE", "C\r\n");
  WriteFile(system / "QP.URL",
            DosText(std::string("[InternetShortcut]\nURL=") + kProjectPage + "\n"));
  // The restore flag belongs to a scene the user saved: a new install keeps it.
  if (WriteSystemFileIfMissingOrEmpty(system / "SAVEREC.SYS", "0\r\n", NewFileRights::Shared)) {
    repaired.push_back("C:\\VEROX\\DATEN\\SYSTEM\\SAVEREC.SYS");
  }
}

bool IsEmptyFile(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0;
}

// The sample scripts, in code page 437 with CR LF; a script the user changed is kept.
void InstallScripts(const fs::path& scripts) {
  constexpr std::string_view kFolder = "scripts/";
  for (const EmbeddedFile& file : EmbeddedData()) {
    if (!file.path.starts_with(kFolder)) continue;
    WriteFileIfMissing(scripts / std::string(file.path.substr(kFolder.size())),
                       DosText(file.bytes));
  }
}

// The example programs: host programs (shell scripts) that the DOS windows run, one in
// text mode, one that answers the compatibility screen through the DOS window file.
void InstallPrograms(const fs::path& programs) {
  constexpr std::string_view kFolder = "programs/";
  for (const EmbeddedFile& file : EmbeddedData()) {
    if (!file.path.starts_with(kFolder)) continue;
    const fs::path program = programs / std::string(file.path.substr(kFolder.size()));
    WriteFile(program, file.bytes);
    fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
  }
}

}  // namespace

bool IsInstalled(const fs::path& root) {
  // The files the shell cannot start without; an installation from an older release that
  // lacks one, or one whose install failed half-way, is completed by installing again,
  // which keeps the users' files.
  static constexpr const char* kStartFiles[] = {"maus.dat",
                                                "VESA.DAT",
                                                "LOGIN.EXE",
                                                "DATEN/SYSTEM/FDATA.DAT",
                                                "DATEN/SYSTEM/user.sys",
                                                "DATEN/SYSTEM/KEYS.SYS",
                                                "DATEN/SYSTEM/SCHRIFT.ISF",
                                                "DATEN/ICONS/fehler.pg2"};
  const fs::path verox = root / "C" / "VEROX";
  std::error_code ec;
  for (const char* file : kStartFiles) {
    if (!fs::exists(verox / file, ec) || IsEmptyFile(verox / file)) return false;
  }
  // An empty account file would let anyone in with an empty name and password.
  for (int slot = 1; slot <= kAccountSlots; ++slot) {
    if (IsEmptyFile(verox / "DATEN" / "SYSTEM" / ("user" + std::to_string(slot) + ".us")))
      return false;
  }
  return !IsEmptyFile(verox / kRestoreFlag);
}

std::vector<std::string> InstallImage(const fs::path& root) {
  CheckAccountKeys(root);  // before anything is written
  const fs::path verox = root / "C" / "VEROX";
  const fs::path daten = verox / "DATEN";
  for (const char* folder : {"DATEN/TEMP", "DATEN/ICONS/SYSTEM", "DATEN/ICONS/CURSORS",
                             "DATEN/ICONS/WALLPAPE", "DATEN/FONTS", "PROGRAMS", "SCRIPTS"}) {
    fs::create_directories(verox / folder);
  }
  WriteFile(verox / "maus.dat", MouseRoutineText());
  WriteFile(verox / "VESA.DAT", VideoRoutineText());
  std::vector<std::string> repaired;
  InstallSystemFiles(daten / "SYSTEM", repaired);
  InstallPictures(verox);
  InstallScripts(verox / "SCRIPTS");
  InstallPrograms(verox / "PROGRAMS");
  // The DOS window file holds "1010" between runs.
  WriteFile(verox / "DOS.POS", "1010\r\n");
  for (const IsfFont& font : IsfFonts()) WriteFile(daten / "FONTS" / font.fileName, font.bytes);
  InstallThemes(daten);
  for (int user : {0, 1}) InstallUserProfile(daten / "USER" / ("U" + std::to_string(user)), user);
  // The accounts that exist get their folders (the guest U1 has its own already).
  for (std::string& file : InstallAccountsAndCompanions(root)) repaired.push_back(std::move(file));
  return repaired;
}

}  // namespace verox
