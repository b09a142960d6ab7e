#pragma once
// The picture tools of `verox`: PG2 to and from PNG, 16-colour BMP to PG2.

#include <string>
#include <string_view>
#include <vector>

namespace verox {

int Pg2Tool(const std::vector<std::string>& args);
int BmpTool(const std::vector<std::string>& args);

inline constexpr std::string_view kPg2ToolUsage =
    "       verox pg2 to-png IN.pg2 OUT.png  a PG2 picture as PNG (transparent: alpha 0)\n"
    "       verox pg2 from-png IN.png OUT.pg2 [--size WxH] [--dither]\n"
    "                                        a PNG in the 16 VGA colours, scaled to WxH\n";
inline constexpr std::string_view kBmpToolUsage =
    "       verox bmp to-pg2 IN.bmp OUT.pg2  a 16-colour BMP as PG2\n";

}  // namespace verox
