#include "core/window_kinds.h"

#include "core/shell.h"

namespace verox {

const WindowKindEntry& WindowKindOf(const Shell& shell, int window) {
  static const WindowKindEntry kUnknownKind;
  const int kind = shell.state.windows.kind[window];
  if (kind < 0 || kind >= kWindowKindCount) return kUnknownKind;
  return shell.windowKinds[static_cast<std::size_t>(kind)];
}

}  // namespace verox
