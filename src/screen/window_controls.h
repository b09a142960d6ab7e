#pragma once
// The controls of one window drawn at their places: text boxes (text_box.h) and push
// buttons (a button face of the control's size).

#include "core/shell.h"

namespace verox {

void DrawWindowControls(Shell& shell, int window);

}  // namespace verox
