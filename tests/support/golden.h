#pragma once
// Golden screens: a frame is compared pixel by pixel with tests/golden/NAME.png.
//
// A missing reference is never made from the frame itself: the frame is written beside it
// as NAME-CANDIDATE.png and the comparison fails until someone has looked at the
// candidate and moved it into place by hand. A mismatch leaves NAME-ACTUAL.png beside the
// reference. Neither file is left behind once the frame matches.

#include <filesystem>
#include <string>

#include "frontend/screen_render.h"

namespace verox::testing {

// Empty when the frame matches tests/golden/NAME.png; otherwise what differs.
std::string CompareWithGolden(const Frame& frame, const std::string& name);

// The same against the references of another folder.
std::string CompareWithGolden(const Frame& frame, const std::string& name,
                              const std::filesystem::path& folder);

}  // namespace verox::testing
