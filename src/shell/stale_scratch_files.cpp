#include "shell/stale_scratch_files.h"

#include <chrono>
#include <filesystem>

#include "base/runtime_error.h"
#include "platform/host_file.h"
#include "platform/machine.h"

namespace verox {
namespace fs = std::filesystem;

namespace {

// A whole-file write takes milliseconds; a temporary file this old belongs to none.
constexpr std::chrono::minutes kStaleAfter{5};

}  // namespace

void RemoveStaleScratchFiles(Shell& shell) {
  std::error_code ec;
  fs::path drive;
  try {
    drive = shell.machine.fs().DriveFolder('C');
  } catch (const RuntimeError&) {
    return;  // no drive C:, nothing of ours to clear; the start reports the missing drive
  }
  const auto staleBefore = fs::file_time_type::clock::now() - kStaleAfter;
  for (fs::recursive_directory_iterator
           it(drive, fs::directory_options::skip_permission_denied, ec),
       end;
       !ec && it != end; it.increment(ec)) {
    if (!IsReplacementTemporary(it->path().filename().string())) continue;
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    if (it->last_write_time(ec) < staleBefore && !ec) fs::remove(it->path(), ec);
  }
}

}  // namespace verox
