/*
 * Moves whole files between disk and memory for the picture tools; input passes a check of its
 * kind and size before it is opened, and output replaces what the file held.
 */
#include "app/tool_files.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace verox {
namespace fs = std::filesystem;

namespace {

// Far above the largest PG2 or BMP the shell can use; keeps /dev/zero and the like out.
constexpr std::uintmax_t kMaxInputBytes = std::uintmax_t{64} << 20;

void CheckToolInput(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) throw std::runtime_error(file.string() + ": no such file");
  if (!fs::is_regular_file(status)) throw std::runtime_error(file.string() + ": not a file");
  // When the size cannot be read, file_size returns the largest uintmax_t, so that file is refused
  // here too.
  if (fs::file_size(file, error) > kMaxInputBytes) {
    throw std::runtime_error(file.string() + ": too large for a picture");
  }
}

}  // namespace

std::string ReadToolInput(const fs::path& file) {
  CheckToolInput(file);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteToolOutput(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the test below also catches a write that fails only then, as on
  // a full disk.
  out.close();
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace verox
