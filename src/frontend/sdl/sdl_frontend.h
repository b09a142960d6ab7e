#pragma once
// The window front end: shows the machine's screen in an SDL2 window and feeds it the
// host's mouse and keyboard.

namespace verox {}
