#pragma once
// Golden screens: a frame is compared pixel by pixel with tests/golden/NAME.png. A
// missing reference is written as a candidate (and the test fails until it is looked at
// and committed); a mismatch leaves NAME-ACTUAL.png beside the reference.

#include <string>

#include "frontend/screen_render.h"

namespace verox::testing {

// Empty when the frame matches; otherwise what differs.
std::string CompareWithGolden(const Frame& frame, const std::string& name);

}  // namespace verox::testing
