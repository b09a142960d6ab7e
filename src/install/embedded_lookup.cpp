/*
 * Finds an embedded file by comparing paths exactly, case included, and returns a view of the
 * listed bytes, not a copy.
 */
#include "install/embedded_data.h"

#include <stdexcept>
#include <string>

namespace verox {

std::string_view EmbeddedBytes(std::string_view path) {
  for (const EmbeddedFile& file : EmbeddedData()) {
    if (file.path == path) return file.bytes;
  }
  throw std::runtime_error("the installation data has no " + std::string(path));
}

}  // namespace verox
