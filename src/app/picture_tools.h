/*
 * Offers the two picture commands to the tool table, each as an entry function paired with its
 * help text.
 */
#pragma once
// The picture tools of `verox`: PG2 to and from PNG, 16-colour BMP to PG2.

#include <string>
#include <string_view>
#include <vector>

namespace verox {

// The first word that is no option is the verb, to-png or from-png. Returns 0 on success and
// throws otherwise; RunTool turns that into a message and a status.
int Pg2Tool(const std::vector<std::string>& args);
int BmpTool(const std::vector<std::string>& args);

// The usage lines stay ahead of the blank line, as Tool::help requires.
inline constexpr std::string_view kPg2ToolHelp =
    "usage: verox pg2 to-png IN.pg2 OUT.png  a PG2 picture as PNG (transparent: alpha 0)\n"
    "       verox pg2 from-png IN.png OUT.pg2 [--size WxH] [--dither]\n"
    "                                        a PNG in the 16 VGA colours, scaled to WxH\n"
    "\n"
    "options:\n"
    "  --size WxH          from-png: scale the picture to W x H pixels first\n"
    "  --dither            from-png: spread the error of each pixel onto its neighbours\n"
    "                      (Floyd-Steinberg); default: the nearest of the 16 colours\n"
    "  A file name that begins with \"-\" goes after \"--\".\n";
inline constexpr std::string_view kBmpToolHelp =
    "usage: verox bmp to-pg2 IN.bmp OUT.pg2  a 16-colour BMP as PG2\n"
    "\n"
    "  A file name that begins with \"-\" goes after \"--\".\n";

}  // namespace verox
