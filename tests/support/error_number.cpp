/*
 * Runs an action and turns a RuntimeError it throws into that error's number.
 */
#include "support/error_number.h"

#include "base/runtime_error.h"

namespace verox::testing {

int ErrorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.number();
  }
  return 0;
}

}  // namespace verox::testing
