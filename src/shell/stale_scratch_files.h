#pragma once
// Files of the shell's own that a killed write leaves behind.

#include "core/shell.h"

namespace verox {

// Removes from drive C: the temporary files of whole-file writes (".~NAME.number", hidden
// from DOS) that a write killed half-way left there, once they are older than any write
// still going on could make them. Mapped drives, the user's own folders, are not searched.
void RemoveStaleScratchFiles(Shell& shell);

}  // namespace verox
