#include "frontend/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "platform/host.h"

namespace verox {

std::unique_ptr<Host> OpenWindow(const WindowOptions& options, InputScript* script,
                                 const ShellProbe* probe) {
  // Beside the program itself, never from a search path or the working folder.
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) throw std::runtime_error("the program's own folder is unknown: " + ec.message());
  const std::filesystem::path module = program.parent_path() / kWindowModuleFile;
  void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    throw std::runtime_error("the window front end cannot be loaded: " + std::string(::dlerror()));
  }
  const auto open = reinterpret_cast<OpenWindowEntry>(::dlsym(handle, kOpenWindowEntry));
  if (!open) throw std::runtime_error(module.string() + " is not the window front end");
  std::string error;
  Host* host = open(options, script, probe, error);
  if (!host) throw std::runtime_error(error);
  return std::unique_ptr<Host>(host);
}

}  // namespace verox
