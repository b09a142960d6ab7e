// PNG files in the browser build, which has no libpng: written uncompressed
// (png_stored.h). Pictures are only written there (the screenshot program).

#include <fstream>
#include <stdexcept>

#include "frontend/png_io.h"
#include "frontend/png_stored.h"

namespace verox {

void WritePng(const Frame& frame, const std::filesystem::path& file) {
  const std::string png = StoredPng(frame);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace verox
