#include "support/temp_root.h"

#include <fstream>
#include <random>

#include "install/install.h"

namespace verox::testing {

TempRoot::TempRoot(bool install) {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("verox-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_ / "C");
  if (install) InstallImage(path_);
}

TempRoot::~TempRoot() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempRoot::Write(std::string_view relativeToC, std::string_view bytes) const {
  const auto file = OnC(relativeToC);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace verox::testing
