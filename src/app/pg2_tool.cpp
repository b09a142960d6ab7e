// verox pg2 to-png | from-png: PG2 pictures to and from PNG.

#include <iostream>
#include <optional>
#include <stdexcept>

#include "app/arguments.h"
#include "app/picture_tools.h"
#include "app/tool_files.h"
#include "frontend/png_io.h"
#include "screen/pg2_convert.h"

namespace verox {
namespace {

// Target of --size in pixels. Values come from ParseSize alone, so both sides are at least 1 and
// within what a PG2 can hold before FromPng scales to them.
struct Size {
  int width = 0;
  int height = 0;
};

Size ParseSize(const std::string& text) {
  const auto bad = [] { return UsageError("--size needs WIDTHxHEIGHT, e.g. 25x25"); };
  // The first x splits the text: 25x40 gives 25 and 40, while 25x40x2 leaves 40x2 as the height
  // and fails the digits test below.
  const auto x = text.find('x');
  if (x == std::string::npos) throw bad();
  const auto number = [&](const std::string& part) {
    // At most five digits keep the number at or below 99999, so std::stoi cannot overflow; the
    // digits test also rules out signs and blanks, which std::stoi would accept in front.
    if (part.empty() || part.size() > 5 ||
        part.find_first_not_of("0123456789") != std::string::npos)
      throw bad();
    return std::stoi(part);
  };
  const Size size{number(text.substr(0, x)), number(text.substr(x + 1))};
  if (size.width < 1 || size.height < 1) throw UsageError("--size needs sides of 1 or more");
  if (!Pg2CanHold(size.width, size.height)) {
    throw UsageError("--size " + text + " is too large: " + std::string(kPg2Limits));
  }
  return size;
}

void ToPng(const std::string& in, const std::string& out) {
  const Pg2Decoded decoded = DecodePg2(ReadToolInput(in));
  if (!decoded.error.empty()) throw std::runtime_error(in + ": " + decoded.error);
  WritePng(Pg2ToFrame(decoded.picture), out);
}

// ReadToolInput vets the path before the PNG readers open it by name, so a missing, special or
// oversized file is refused here first.
void FromPng(const std::string& in, const std::string& out, std::optional<Size> size,
             Dither dither) {
  // libpng's own word for a file of another kind is a bare "Read Error".
  if (!ReadToolInput(in).starts_with("\x89PNG\r\n\x1A\n")) {
    throw std::runtime_error(in + ": not a PNG file");
  }
  // Known from the header: without a size to scale to, a picture that no PG2 can hold is
  // refused before it is decoded.
  if (const PngSize png = ReadPngSize(in); !size && !Pg2CanHold(png.width, png.height)) {
    throw std::runtime_error(in + ": " + std::to_string(png.width) + " x " +
                             std::to_string(png.height) + " pixels, but " +
                             std::string(kPg2Limits) + " (scale it with --size WxH)");
  }
  Frame frame = ReadPng(in);
  // Scaling goes before QuantiseFrame so that the colours are chosen, and any dithering spread,
  // for the pixels that are written.
  if (size) frame = ScaleFrame(frame, size->width, size->height);
  WriteToolOutput(out, EncodePg2(QuantiseFrame(frame, dither)));
}

}  // namespace

int Pg2Tool(const std::vector<std::string>& args) {
  std::string verb;
  std::vector<std::string> files;
  std::optional<Size> size;
  Dither dither = Dither::None;
  for (Arguments line(args); line.Next();) {
    const std::string& arg = line.word();
    // Words are taken by position: the verb, then two files; a third falls through to Unexpected.
    // The from-png options count only once the verb is known, so --size 8x8 from-png is refused.
    if (!line.IsOption() && verb.empty()) {
      if (arg != "to-png" && arg != "from-png")
        throw UsageError("unknown pg2 command '" + arg + "'");
      verb = arg;
    } else if (!line.IsOption() && files.size() < 2) {
      files.push_back(arg);
    } else if (verb == "from-png" && arg == "--size") {
      size = ParseSize(line.Value());
    } else if (verb == "from-png" && arg == "--dither") {
      dither = line.Flag() ? Dither::FloydSteinberg : Dither::None;
    } else {
      throw Unexpected(line);
    }
  }
  if (verb.empty()) throw UsageError("pg2 needs to-png or from-png");
  if (files.size() != 2) throw UsageError(verb + " needs an input and an output file");
  if (verb == "from-png") {
    FromPng(files[0], files[1], size, dither);
  } else {
    ToPng(files[0], files[1]);
  }
  return 0;
}

}  // namespace verox
