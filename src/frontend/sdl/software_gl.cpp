/*
 * Tells whether OpenGL would render on the CPU, by two separate routes. One gathers the X
 * display's extension names and an environment variable and judges them by plain string tests; the
 * other asks a live context for its renderer name. An empty optional from the first route means
 * that it cannot tell.
 */
#include "frontend/sdl/software_gl.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cctype>

namespace verox {
namespace {

bool Has(const std::vector<std::string>& extensions, const char* name) {
  return std::find(extensions.begin(), extensions.end(), name) != extensions.end();
}

// As Mesa reads a true-or-false environment variable: anything but a no.
bool SaysYes(const char* value) {
  // Unset and empty both count as no.
  if (value == nullptr || *value == '\0') return false;
  std::string text(value);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text != "0" && text != "n" && text != "no" && text != "f" && text != "false";
}

}  // namespace

bool XGlDrawsInSoftware(const std::vector<std::string>& extensions, const char* alwaysSoftware) {
  if (SaysYes(alwaysSoftware) || !Has(extensions, "GLX")) return true;
  // One of the three is enough for the answer false.
  return !Has(extensions, "DRI3") && !Has(extensions, "DRI2") && !Has(extensions, "NV-GLX");
}

std::optional<bool> DisplayGlDrawsInSoftware(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo fails unless the version is filled in first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  int count = 0;
  char** names = XListExtensions(info.info.x11.display, &count);
  // A null list gives an empty vector. The names are copied into strings, so the list can be freed
  // before they are judged.
  std::vector<std::string> extensions(names, names + (names ? count : 0));
  if (names) XFreeExtensionList(names);
  return XGlDrawsInSoftware(extensions, SDL_getenv("LIBGL_ALWAYS_SOFTWARE"));
#else
  (void)window;
  return std::nullopt;
#endif
}

bool ContextDrawsInSoftware() {
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  // Needs a current context. A missing function or a null name matches nothing below and gives
  // false.
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  const std::string renderer = name ? reinterpret_cast<const char*>(name) : "";
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (renderer.find(software) != std::string::npos) return true;
  }
  return false;
}

}  // namespace verox
