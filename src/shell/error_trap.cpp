#include "shell/error_trap.h"

#include "screen/background.h"
#include "screen/windows.h"

namespace verox {
namespace {

constexpr int kLineLength = 46;  // characters of a line in the 400-pixel error window

// Breaks the error's detail into lines of the window, at blanks where it can.
std::string WrappedLines(std::string text) {
  std::string lines;
  while (!text.empty()) {
    std::size_t cut = text.size();
    if (cut > kLineLength) {
      cut = text.rfind(' ', kLineLength);
      if (cut == std::string::npos || cut == 0) cut = kLineLength;
    }
    lines += ";" + text.substr(0, cut);
    text.erase(0, cut);
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  }
  return lines;
}

}  // namespace

std::string ErrorReportText(const RuntimeError& error) {
  std::string detail = error.what();
  if (const auto colon = detail.find(": "); colon != std::string::npos) {
    detail.erase(0, colon + 2);
  } else {
    detail.clear();
  }
  // Semicolons end lines in a message window.
  for (char& c : detail) c = c == ';' ? ',' : c;
  return "<=><w>SYSTEMFEHLER;<=>Run-time error " + std::to_string(error.number()) + ";" +
         WrappedLines(detail);
}

void ShowErrorReport(Shell& shell, const std::string& text) {
  OpenWindow(shell, kKindMessage, 160, 160, 400, 200, 0, 0, text, "Fehler");
}

bool AbortCurrentTask(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysAbortTask) != 1) return false;
  const int w = st.currentWindow;
  if (w != 0) {
    // The slot is freed without the closing steps of its kind; its picture goes with it.
    st.windows.kind[w] = kKindFree;
    st.windows.shown[w] = kClosed;
    RemoveControlsOfWindow(st, w);
  }
  st.tasks.taskFile[st.currentTask].clear();
  st.sys(sysAbortTask) = 0;
  if (w != 0) DrawBackground(shell);
  return true;
}

void ErrorTrap::Report(Shell& shell, const RuntimeError& error) {
  if (error.number() == kErrPermissionDenied) return;
  const std::string text = ErrorReportText(error);
  if (shell.state.sys(sysErrorTextMode) == 1) {
    held_.push_back({error.number(), text});
  } else {
    ShowErrorReport(shell, text);
  }
}

void ErrorTrap::ShowHeldReports(Shell& shell) {
  // One failure tends to bring others; a few windows say enough.
  constexpr std::size_t kShown = 4;
  for (std::size_t k = 0; k < held_.size() && k < kShown; ++k)
    ShowErrorReport(shell, held_[k].text);
  held_.clear();
}

std::vector<int> ErrorTrap::HeldErrors() const {
  std::vector<int> numbers;
  for (const Held& held : held_) numbers.push_back(held.number);
  return numbers;
}

}  // namespace verox
