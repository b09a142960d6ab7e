#pragma once
// What the harnesses share: a machine root folder of their own under the host's temporary
// folder (removed when the harness ends), optionally with a fresh installation, and a
// shell on it in the desktop mode, as at start-up.

#include <filesystem>
#include <memory>
#include <string_view>

#include "core/shell.h"
#include "platform/machine.h"

namespace verox::fuzz {

enum class Installation { None, Fresh };

class FuzzRoot {
 public:
  explicit FuzzRoot(Installation installation);
  ~FuzzRoot();
  FuzzRoot(const FuzzRoot&) = delete;
  FuzzRoot& operator=(const FuzzRoot&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes a host file below the root (its folders are made).
  void Write(const std::filesystem::path& relative, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// A machine on a root and its shell: the display started, the window kinds filled.
struct FuzzShell {
  explicit FuzzShell(const FuzzRoot& root);
  Machine machine;
  Shell shell;
};

// The bytes a fuzzer hands over, as a text.
inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the code under test: the fuzzer reports it as a crash.
[[noreturn]] void Fail(const char* what);

}  // namespace verox::fuzz
