#pragma once
// Whether OpenGL would draw on the CPU (Mesa's llvmpipe and its kin), where SDL's own
// drawing on the window surface costs a fraction of it.
//
// On an X display this is told without loading OpenGL, which would bring a rasteriser of
// some 70 MB and a tenth of a second of start: Mesa reaches a graphics card only through
// the display's DRI3 or DRI2 extension, and NVIDIA's own driver announces itself with
// NV-GLX; without any of them (or without GLX, or with LIBGL_ALWAYS_SOFTWARE set) OpenGL
// there draws in software. Elsewhere only OpenGL itself tells, through a renderer's context.

#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace verox {

// What the extensions of an X display and the value of LIBGL_ALWAYS_SOFTWARE (null when
// unset) say.
bool XGlDrawsInSoftware(const std::vector<std::string>& extensions, const char* alwaysSoftware);

// The answer for the window's display, or none when it is not an X display.
std::optional<bool> DisplayGlDrawsInSoftware(SDL_Window* window);

// The answer of the current OpenGL context (GL_RENDERER), for a renderer SDL made on it.
bool ContextDrawsInSoftware();

}  // namespace verox
