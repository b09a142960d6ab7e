#pragma once
// The screenshot program, run on the desktop as it is shown: by F10, and wherever the
// program is started by its name (an icon, Execute, a script), which would otherwise run
// it in a DOS window and take a picture of the empty compatibility screen. A message
// window then says where the pictures went, or that none was written.

#include <string_view>

#include "core/shell.h"

namespace verox {

bool IsScreenshotCommand(std::string_view commandLine);

void TakeScreenshot(Shell& shell);

}  // namespace verox
