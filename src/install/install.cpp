#include "install/install.h"

#include <fstream>
#include <stdexcept>

#include "install/accounts_install.h"
#include "install/embedded_data.h"
#include "install/palettes.h"
#include "install/pixel_text.h"
#include "install/routine_files.h"

namespace verox {
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteIfMissing(const fs::path& file, std::string_view bytes) {
  if (!fs::exists(file)) Write(file, bytes);
}

// cursor.cur: 16 rows of 16 colour bytes, the bottom row first, and two spare bytes.
std::string CursorFile(const PixelPicture& picture) {
  if (picture.width != 16 || picture.height != 16) throw std::runtime_error("a cursor is 16 x 16");
  std::string bytes;
  for (int row = 15; row >= 0; --row) {
    for (int x = 0; x < 16; ++x) bytes += static_cast<char>(picture.At(x, row));
  }
  return bytes + std::string(2, '\0');
}

}  // namespace

bool IsInstalled(const fs::path& root) {
  return fs::exists(root / "C" / "VEROX" / "maus.dat");
}

void InstallImage(const fs::path& root) {
  const fs::path verox = root / "C" / "VEROX";
  const fs::path system = verox / "DATEN" / "SYSTEM";
  for (const char* folder : {"DATEN/TEMP", "DATEN/ICONS", "DATEN/FONTS", "PROGRAMS", "SCRIPTS"}) {
    fs::create_directories(verox / folder);
  }
  Write(verox / "maus.dat", MouseRoutineText());
  Write(verox / "VESA.DAT", VideoRoutineText());
  Write(system / "FDATA.DAT", DosRoutineBytes());
  Write(system / "Verlauf.pal", HuePalette());
  const fs::path user0 = verox / "DATEN" / "USER" / "U0";
  WriteIfMissing(user0 / "cursor.cur",
                 CursorFile(ParsePixelText(EmbeddedBytes("cursors/arrow.txt"))));
  InstallAccountsAndCompanions(root);
}

}  // namespace verox
