#pragma once
// The input dialog (kind 15): its content (the prompt) at the left, a text box (control
// order 1) that has the focus from the start, and the confirm button (order 2) at the
// right. Its handler hands the text to the window that asked.

#include <string>

#include "core/shell.h"

namespace verox {

// The text box and the button of dialog w, when it opens.
void AddInputDialogControls(Shell& shell, int window, const WindowSpec& spec);

// The prompt, the text box and the button.
void DrawInputDialog(Shell& shell, int window);

// "Input..." for a script's input field, "Execute..." otherwise (the system menu's
// Execute, which it was named for).
std::string InputDialogTitle(const Shell& shell, int window);

// Enter typed into a text box of `window`: when it is an input dialog, its confirm button
// counts as pressed.
void ConfirmWithEnter(Shell& shell, int window);

// The handler: once the confirm button is pressed, the text of the text box goes into
// `content` of the window that asked (AskerOfWindow), the dialog closes and that window
// becomes current.
void InputDialogHandler(Shell& shell);

}  // namespace verox
