#include "install/install_files.h"

#include <fstream>
#include <stdexcept>

namespace verox {
namespace fs = std::filesystem;

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteFileIfMissing(const fs::path& file, std::string_view bytes) {
  if (!fs::exists(file)) WriteFile(file, bytes);
}

}  // namespace verox
