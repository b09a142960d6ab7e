#pragma once
// The highlight of the icon under the last click (`hotIcon`): the old one is drawn in its
// normal look again, the new one as a silhouette.

#include "core/shell.h"

namespace verox {

// Moves the highlight from hotIcon to selectedIcon.
void MoveHighlight(Shell& shell);

}  // namespace verox
