// Whether OpenGL on an X display would draw in software, from the display's extensions
// and LIBGL_ALWAYS_SOFTWARE, as Mesa and NVIDIA's driver decide it.

#include "frontend/sdl/software_gl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verox {
namespace {

TEST(SoftwareGl, OnlyADirectRenderingExtensionOrNvidiasGlxMeansAGraphicsCard) {
  struct Case {
    std::vector<std::string> extensions;
    const char* alwaysSoftware;
    bool software;
  };
  const std::vector<std::string> xvfb = {"BIG-REQUESTS", "GLX", "MIT-SHM", "RENDER", "XTEST"};
  const std::vector<std::string> card = {"DRI2", "DRI3", "GLX", "MIT-SHM", "Present"};
  const Case cases[] = {
      {xvfb, nullptr, true},                              // Mesa's swrast through GLX
      {card, nullptr, false},                             // a card through DRI3 or DRI2
      {{"GLX", "DRI3"}, nullptr, false},                  // Xwayland on a card
      {{"GLX", "DRI2"}, nullptr, false},                  // an older driver
      {{"GLX", "NV-GLX", "NV-CONTROL"}, nullptr, false},  // NVIDIA's own driver
      {{"DRI3", "MIT-SHM"}, nullptr, true},               // no GLX: no OpenGL at all
      {{}, nullptr, true},                                // a display that lists nothing
      {card, "1", true},                                  // asked for in software
      {card, "true", true},
      {card, "0", false},
      {card, "false", false},
      {card, "No", false},
      {card, "", false},
  };
  for (const Case& c : cases) {
    std::string named;
    for (const std::string& e : c.extensions) named += e + " ";
    EXPECT_EQ(XGlDrawsInSoftware(c.extensions, c.alwaysSoftware), c.software)
        << named << "LIBGL_ALWAYS_SOFTWARE=" << (c.alwaysSoftware ? c.alwaysSoftware : "(unset)");
  }
}

}  // namespace
}  // namespace verox
