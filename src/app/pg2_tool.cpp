// verox pg2 to-png | from-png: PG2 pictures to and from PNG.

#include <iostream>
#include <optional>
#include <stdexcept>

#include "app/picture_tools.h"
#include "app/tool_files.h"
#include "frontend/png_io.h"
#include "screen/pg2_convert.h"

namespace verox {
namespace {

constexpr int kUsageError = 2;

struct Size {
  int width = 0;
  int height = 0;
};

Size ParseSize(const std::string& text) {
  const auto bad = [] { return std::runtime_error("--size needs WIDTHxHEIGHT, e.g. 25x25"); };
  const auto x = text.find('x');
  if (x == std::string::npos) throw bad();
  const auto number = [&](const std::string& part) {
    if (part.empty() || part.size() > 5 ||
        part.find_first_not_of("0123456789") != std::string::npos)
      throw bad();
    return std::stoi(part);
  };
  const Size size{number(text.substr(0, x)), number(text.substr(x + 1))};
  if (size.width < 1 || size.height < 1)
    throw std::runtime_error("--size needs sides of 1 or more");
  if (!Pg2CanHold(size.width, size.height)) {
    throw std::runtime_error("--size " + text + " is too large: " + std::string(kPg2Limits));
  }
  return size;
}

void ToPng(const std::string& in, const std::string& out) {
  const Pg2Decoded decoded = DecodePg2(ReadToolInput(in));
  if (!decoded.error.empty()) throw std::runtime_error(in + ": " + decoded.error);
  WritePng(Pg2ToFrame(decoded.picture), out);
}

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
  if (size) frame = ScaleFrame(frame, size->width, size->height);
  WriteToolOutput(out, EncodePg2(QuantiseFrame(frame, dither)));
}

int Usage() {
  std::cerr << "usage: verox pg2 to-png IN.pg2 OUT.png | verox pg2 from-png IN.png OUT.pg2 "
               "[--size WxH] [--dither]\n";
  return kUsageError;
}

}  // namespace

int Pg2Tool(const std::vector<std::string>& args) {
  if (args.empty()) return Usage();
  try {
    std::vector<std::string> files;
    std::optional<Size> size;
    Dither dither = Dither::None;
    const bool fromPng = args[0] == "from-png";
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (fromPng && args[i] == "--size" && i + 1 < args.size()) {
        size = ParseSize(args[++i]);
      } else if (fromPng && args[i] == "--dither") {
        dither = Dither::FloydSteinberg;
      } else if (args[i].starts_with("--")) {
        return Usage();
      } else {
        files.push_back(args[i]);
      }
    }
    if (files.size() != 2 || (!fromPng && args[0] != "to-png")) return Usage();
    if (fromPng) {
      FromPng(files[0], files[1], size, dither);
    } else {
      ToPng(files[0], files[1]);
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "verox pg2: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace verox
