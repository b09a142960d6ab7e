// The entry point of the window module (frontend/window_module.h).

#include <exception>
#include <string>
#include <type_traits>

#include "frontend/sdl/sdl_frontend.h"
#include "frontend/window_module.h"

extern "C" verox::Host* VeroxOpenWindow(const verox::WindowOptions& options,
                                        verox::InputScript* script, const verox::ShellProbe* probe,
                                        std::string& error) {
  try {
    return new verox::SdlFrontend(options, script, probe);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

// The loader and the module must agree on the entry point.
static_assert(std::is_same_v<decltype(&VeroxOpenWindow), verox::OpenWindowEntry>);
