// The programs a test starts never read the configuration file of the person who runs the
// tests: XDG_CONFIG_HOME names a folder below a device file, which can hold no file. A test
// of the file names a folder of its own.

#include <cstdlib>

namespace {

const bool kWithoutSettingsFile = [] {
  ::setenv("XDG_CONFIG_HOME", "/dev/null/no-settings", 1);
  return true;
}();

}  // namespace
