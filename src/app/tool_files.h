#pragma once
// Input and output files of the picture tools. Errors are std::runtime_error with a
// one-line reason that names the file.

#include <filesystem>
#include <string>
#include <string_view>

namespace verox {

// The whole file; refuses what is missing, not a regular file, or larger than any
// picture the tools convert.
std::string ReadToolInput(const std::filesystem::path& file);

void WriteToolOutput(const std::filesystem::path& file, std::string_view bytes);

}  // namespace verox
