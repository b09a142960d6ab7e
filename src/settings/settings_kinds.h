#pragma once
// The settings' window kinds, declared whole: the control panel (2), its pages' controls,
// content and handler, and the colour chooser (11).

#include "core/shell.h"

namespace verox {

void FillSettingsWindowKinds(Shell& shell);

}  // namespace verox
