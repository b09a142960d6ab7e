#pragma once
// The files of the source tree's data folder, built into the binary.

#include <string_view>
#include <vector>

namespace verox {

struct EmbeddedFile {
  std::string_view path;  // relative to the data folder, "/" separated
  std::string_view bytes;
};

const std::vector<EmbeddedFile>& EmbeddedData();

// The embedded file at `path`; throws std::runtime_error when there is none.
std::string_view EmbeddedBytes(std::string_view path);

}  // namespace verox
