#include "frontend/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "platform/host.h"

namespace verox {

namespace {

// The module's place, found from the program's own, never from a search path or the working
// folder: beside the program, as the build leaves it, or where the installation puts it
// (VEROX_WINDOW_MODULE_DIR leads there from the program's folder, so that the installed
// tree can move as a whole).
std::filesystem::path ModuleFile() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) throw std::runtime_error("the program's own folder is unknown: " + ec.message());
  const std::filesystem::path beside = program.parent_path() / kWindowModuleFile;
  if (std::filesystem::exists(beside, ec)) return beside;
  return (program.parent_path() / VEROX_WINDOW_MODULE_DIR / kWindowModuleFile).lexically_normal();
}

}  // namespace

std::unique_ptr<Host> OpenWindow(const WindowOptions& options, InputScript* script,
                                 const ShellProbe* probe) {
  const std::filesystem::path module = ModuleFile();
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
