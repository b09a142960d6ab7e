#pragma once
// The steps of a cycle that the shell core does itself (main_loop.h lists all fifteen).

#include "core/shell.h"
#include "shell/main_loop.h"

namespace verox {

// 1. Adds the time since the last cycle to the sum; after 1000 cycles counted, shows
// the sum of the 1001 as milliseconds per cycle at the bottom left.
StepEnd MeasureCycleTime(Shell& shell);
// 2. While the colourful cursor is on, gives it two new colours every 0.8 s.
StepEnd ColourfulCursor(Shell& shell);
// 3. and 4. The requests of system values 0 and 12.
StepEnd AbortRequest(Shell& shell);
StepEnd LogOffRequest(Shell& shell);
// 5. Remembers the last cycle's click and position, clears the clicks, reads the mouse.
StepEnd ReadMouse(Shell& shell);
// 6. Hidden icons cannot be selected.
StepEnd ForgetHiddenSelection(Shell& shell);
// 7. The cursor where the mouse is.
StepEnd DrawCursor(Shell& shell);
// 8. One key into `lastKey`, or nothing; `keyThisCycle` says whether one came.
StepEnd ReadKey(Shell& shell);
// 10. The release of the button that holds a drag asks for the drop.
StepEnd DetectDrop(Shell& shell);
// 11. A button held over two cycles and moved 3 pixels or more from where it went down
// starts dragging the icon it went down on or the current window by its title bar.
StepEnd StartDrag(Shell& shell);
// 12. A key goes into the focused text box; Tab moves the focus to the next text box.
StepEnd TypeIntoTextBox(Shell& shell);
// 14. and 15.
StepEnd RunPerCycleEvents(Shell& shell);
StepEnd DispatchStep(Shell& shell);

// The text of the cycle-time display for a sum of cycle times in seconds.
std::string CycleTimeText(float seconds);

// The control that gets the focus when Tab is typed in text box `focused`: the next text
// box of its window in the order of the controls, from order 1 again after the last one;
// `focused` itself when there is no other.
int NextTextBox(const SharedState& state, int focused);

}  // namespace verox
