/*
 * Finds the table entry for a window's kind and builds the title functions such entries hold. Icon
 * titles read the shared state at each call, so a changed label shows in the next title asked for.
 */
#include "core/window_kinds.h"

#include "core/shell.h"

namespace verox {
namespace {

const IconRecord& IconOf(const Shell& shell, int window) {
  return shell.state.icons[IconOfWindow(shell.state, window)];
}

}  // namespace

const WindowKindEntry& WindowKindOf(const Shell& shell, int window) {
  static const WindowKindEntry kUnknownKind;
  const int kind = shell.state.windows.kind[window];
  // A kind of -1 or 18 would index outside the array. The empty entry returned instead holds empty
  // functions, and calling one of those throws std::bad_function_call.
  if (kind < 0 || kind >= kWindowKindCount) return kUnknownKind;
  return shell.windowKinds[static_cast<std::size_t>(kind)];
}

WindowTitle FixedTitle(std::string text) {
  return [text = std::move(text)](const Shell&, int) { return text; };
}

WindowTitle IconNameTitle(std::string before, std::string after) {
  return [=](const Shell& shell, int window) {
    return before + IconOf(shell, window).label.Trimmed() + after;
  };
}

WindowTitle StoredIconNameTitle(std::string before, std::string after) {
  return [=](const Shell& shell, int window) {
    return before + IconOf(shell, window).label.str() + after;
  };
}

std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace verox
