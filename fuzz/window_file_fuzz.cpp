// Memory images of the video window: the background cache Hinter0.bsv to Hinter4.bsv in
// the user's folder, which the user can change. An image puts into the window bank
// shown, from where it is put, exactly the data its header counts, as far as the file
// holds them and the 64 KiB window reaches, and nothing else in the video memory
// (nothing at all without its FDh mark); what the window holds is saved and put back as
// itself; and the desktop is drawn from a cache of such files.

#include <algorithm>
#include <vector>

#include "base/runtime_error.h"
#include "fuzz_root.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/primitives.h"
#include "screen/window_file.h"
#include "shell/headless_run.h"

using namespace verox;

namespace {

constexpr std::size_t kHeader = 7;

// The data bytes an image of these bytes puts at `offset` of a window of `window` bytes.
std::size_t CountPut(std::string_view bytes, std::size_t offset, std::size_t window) {
  if (bytes.size() < kHeader || static_cast<uint8_t>(bytes[0]) != 0xFD) return 0;
  const std::size_t counted = static_cast<uint8_t>(bytes[5]) |
                              static_cast<std::size_t>(static_cast<uint8_t>(bytes[6])) << 8;
  return std::min({counted, bytes.size() - kHeader, window - offset});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static Machine machine(root.path(), Clock::Virtual());
  static Shell shell(machine);
  static const SharedState start = [] {
    PrepareHeadlessShell(shell);
    return shell.state;
  }();
  shell.state = start;
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string file = shell.state.userFolder + "Hinter0.bsv";
  machine.fs().WriteAll(file, bytes);

  // Into bank 1, at the start and further in (where a strip of small tiles goes); the
  // other banks of the video memory stay as they are.
  SelectBank(shell, 1);
  const std::span<uint8_t> memory = machine.video().memory();
  const std::span<uint8_t> window = machine.video().window();
  const auto bank = static_cast<std::size_t>(window.data() - memory.data());
  const auto untouched = [](auto from, auto to) {
    return std::all_of(from, to, [](uint8_t b) { return b == 0x5A; });
  };
  for (const std::size_t offset : {std::size_t{0}, window.size() - 300}) {
    std::fill(memory.begin(), memory.end(), uint8_t{0x5A});
    LoadWindowBytes(shell, file, static_cast<int>(offset));
    const std::size_t first = bank + offset;
    const std::size_t count = CountPut(bytes, offset, window.size());
    const auto put = memory.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = put + static_cast<std::ptrdiff_t>(count);
    if (!untouched(memory.begin(), put) || !untouched(end, memory.end()) ||
        !std::equal(put, end, reinterpret_cast<const uint8_t*>(bytes.data()) + kHeader)) {
      fuzz::Fail("an image puts other bytes than it holds");
    }
  }
  // What the window holds now, saved and put back over a cleared window.
  const std::vector<uint8_t> held(window.begin(), window.end());
  const std::string image = WindowImage(shell, 0, static_cast<int>(window.size()));
  std::fill(window.begin(), window.end(), uint8_t{0});
  PutWindowImage(shell, image, 0);
  const std::size_t saved = image.size() - kHeader;
  if (!std::equal(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(saved),
                  held.begin())) {
    fuzz::Fail("a saved image does not put back what the window held");
  }

  // The desktop from the cache: every bank's file holds these bytes.
  for (int bank = 1; bank < 5; ++bank) {
    machine.fs().WriteAll(shell.state.userFolder + "Hinter" + std::to_string(bank) + ".bsv", bytes);
  }
  shell.state.sys(sysWallpaper) = 1;
  shell.state.sys(sysBackgroundCacheValid) = 1;
  try {
    DrawBackground(shell);
  } catch (const RuntimeError&) {
  }
  return 0;
}
