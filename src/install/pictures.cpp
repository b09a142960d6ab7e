#include "install/pictures.h"

#include "base/text_case.h"
#include "install/embedded_data.h"
#include "install/install_files.h"
#include "install/pixel_text.h"
#include "screen/pg2.h"

namespace verox {
namespace {

constexpr std::string_view kSources = "pictures/";
constexpr std::string_view kSourceType = ".txt";

std::string Pg2File(std::string_view pixelSource) {
  const PixelPicture picture = ParsePixelText(pixelSource);
  return EncodePg2({picture.width, picture.height, picture.pixels});
}

}  // namespace

void InstallPictures(const std::filesystem::path& verox) {
  for (const EmbeddedFile& file : EmbeddedData()) {
    if (!file.path.starts_with(kSources) || !file.path.ends_with(kSourceType)) continue;
    const std::string_view name =
        file.path.substr(kSources.size(), file.path.size() - kSources.size() - kSourceType.size());
    // Folders in capitals like the rest of the tree; a file keeps its name, so that
    // fehler.pg2 has the name the shell gives it.
    const std::size_t slash = name.rfind('/') + 1;
    WriteFile(verox / ("DATEN/" + AsciiUpperCase(name.substr(0, slash)) +
                       std::string(name.substr(slash)) + ".pg2"),
              Pg2File(file.bytes));
  }
  // The arrow a new user starts with is also there to choose again.
  WriteFile(verox / "DATEN/ICONS/CURSORS/pfeil.pg2", Pg2File(EmbeddedBytes("cursors/arrow.txt")));
}

}  // namespace verox
