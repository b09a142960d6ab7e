#pragma once
// The number of the run-time error an action raises.

#include <functional>

namespace verox::testing {

// 0 when the action ends without a run-time error; other exceptions pass through.
int ErrorNumberOf(const std::function<void()>& action);

}  // namespace verox::testing
