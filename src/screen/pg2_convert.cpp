/*
 * Converts pictures between host colours and the 16 standard VGA colours, and rescales frames.
 * Frames are matched by perceived distance: a colour goes from sRGB to L*a*b* and is compared with
 * the standard colours, whose values are computed once and kept. BMP palettes are matched
 * differently, by plain differences of six-bit components, so that the result equals what the
 * image routine draws. Both sets of standard colours come from a freshly built Dac, not from the
 * palette the desktop has loaded.
 */
#include "screen/pg2_convert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "platform/dac.h"
#include "screen/bmp.h"

namespace verox {
namespace {

constexpr int kColours = 16;
constexpr uint32_t kOpaqueFrom = 128;
constexpr double kChromaLoss = 3;
constexpr double kChromaGain = 0.3;
constexpr double kHueWeight = 2;

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb Components(uint32_t argb) {
  return {static_cast<double>(argb >> 16 & 0xFF), static_cast<double>(argb >> 8 & 0xFF),
          static_cast<double>(argb & 0xFF)};
}

uint32_t Alpha(uint32_t argb) {
  return argb >> 24;
}

// Filled on the first call and shared afterwards; StandardLabs builds on it in the same way.
const std::array<uint32_t, kColours>& StandardHostColours() {
  static const std::array<uint32_t, kColours> colours = [] {
    const Dac dac;  // a fresh DAC holds the standard palette
    std::array<uint32_t, kColours> host{};
    for (int i = 0; i < kColours; ++i) host[i] = HostColour(dac.Entry(i));
    return host;
  }();
  return colours;
}

struct Lab {
  double l = 0, a = 0, b = 0;
};

// Undoes the sRGB transfer curve: 0-255 in, linear light 0-1 out. Components up to 10 fall on the
// straight part, as 10 / 255 is about 0.039.
double Linear(double v) {
  v /= 255;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The cube root of L*a*b*, with a straight line near zero where the root would be too steep; the
// two parts meet at 216 / 24389.
double LabCurve(double t) {
  return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
}

// CIE L*a*b* of an sRGB colour (D65 white).
Lab ToLab(const Rgb& c) {
  const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  const double x = LabCurve((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
  const double y = LabCurve(0.2126 * r + 0.7152 * g + 0.0722 * b);
  const double z = LabCurve((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

// How far apart two colours look, in L*a*b*, weighted for a palette whose colours are
// either grey or very saturated: a shift of hue shows most, losing colourfulness more
// than gaining it (a bluish tone drawn grey looks more wrong than drawn a little bold).
double Distance(const Lab& want, const Lab& got) {
  const double dl = want.l - got.l;
  const double da = want.a - got.a;
  const double db = want.b - got.b;
  const double cw = std::hypot(want.a, want.b);
  const double cg = std::hypot(got.a, got.b);
  const double dc = cw - cg;
  // The squared distance in the a-b plane is the chroma difference squared plus a hue part, so
  // subtracting dc leaves the hue. Rounding can push that slightly below zero, hence the max.
  const double dh2 = std::max(0.0, da * da + db * db - dc * dc);
  // A tone of chroma 30 drawn as pure grey costs 3 * 900 = 2700, a grey drawn with chroma 30 only
  // 0.3 * 900 = 270; the hue part is 0 in both cases.
  const double chroma = dc > 0 ? kChromaLoss * dc * dc : kChromaGain * dc * dc;
  return dl * dl + kHueWeight * dh2 + chroma;
}

const std::array<Lab, kColours>& StandardLabs() {
  static const std::array<Lab, kColours> labs = [] {
    std::array<Lab, kColours> out{};
    for (int i = 0; i < kColours; ++i) out[i] = ToLab(Components(StandardHostColours()[i]));
    return out;
  }();
  return labs;
}

int Nearest(const Rgb& colour) {
  const Lab want = ToLab(colour);
  const auto& standard = StandardLabs();
  int best = 0;
  double bestDistance = Distance(want, standard[0]);
  for (int i = 1; i < kColours; ++i) {
    const double d = Distance(want, standard[i]);
    // Strictly less, so the lower colour number wins a tie.
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// Adds one neighbour's share of the error. Callers pass the current line or the next, so y needs
// no lower check. A share meant for a transparent or outside pixel is dropped, not handed to the
// others.
void Spread(std::vector<Rgb>& error, const std::vector<bool>& opaque, int width, int height, int x,
            int y, const Rgb& e, double share) {
  if (x < 0 || x >= width || y >= height) return;
  const std::size_t at = static_cast<std::size_t>(y) * width + x;
  if (!opaque[at]) return;
  error[at].r += e.r * share;
  error[at].g += e.g * share;
  error[at].b += e.b * share;
}

uint8_t ByteAt(std::string_view bytes, int64_t offset) {
  return offset >= 0 && offset < static_cast<int64_t>(bytes.size())
             ? static_cast<uint8_t>(bytes[static_cast<std::size_t>(offset)])
             : 0;
}

// The image routine's choice for a BMP palette entry: components reduced to six bits,
// the standard colour with the least sum of differences, the lower one on a tie.
uint8_t SystemColourOf(Rgb6 entry, const Dac& standard) {
  int best = 0;
  int bestDistance = 1 << 30;
  for (int j = 0; j < kColours; ++j) {
    const Rgb6 c = standard.Entry(j);
    const int d = std::abs(c.r - entry.r) + std::abs(c.g - entry.g) + std::abs(c.b - entry.b);
    if (d < bestDistance) {
      best = j;
      bestDistance = d;
    }
  }
  return static_cast<uint8_t>(best);
}

}  // namespace

uint32_t StandardHostColour(int colour) {
  return colour >= 0 && colour < kColours ? StandardHostColours()[colour] : 0;
}

int NearestStandardColour(uint32_t argb) {
  return Nearest(Components(argb));
}

Pg2Picture QuantiseFrame(const Frame& frame, Dither dither) {
  const int w = frame.width;
  const int h = frame.height;
  const std::size_t count = static_cast<std::size_t>(w) * h;
  Pg2Picture picture{w, h, std::vector<uint8_t>(count, kPg2Transparent)};
  std::vector<bool> opaque(count);
  // Worked out for the whole frame first, because Spread asks about pixels the loop has not
  // reached yet. The frame must hold width * height pixels.
  for (std::size_t i = 0; i < count; ++i) opaque[i] = Alpha(frame.pixels[i]) >= kOpaqueFrom;
  // Left empty without dithering; the loop below tests that instead of the dither argument.
  std::vector<Rgb> error(dither == Dither::FloydSteinberg ? count : 0);
  std::unordered_map<uint32_t, uint8_t> chosen;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * w + x;
      if (!opaque[at]) continue;
      // Without the alpha byte, pixels that differ only in opacity share one entry in `chosen`.
      const uint32_t pixel = frame.pixels[at] & 0xFFFFFF;
      Rgb wanted = Components(pixel);
      if (error.empty()) {
        // Screens and icons hold few colours: each is looked up once.
        auto [known, added] = chosen.try_emplace(pixel);
        if (added) known->second = static_cast<uint8_t>(Nearest(wanted));
        picture.pixels[at] = known->second;
        continue;
      }
      // Errors from several neighbours can add up past the range of a component; what lies beyond
      // 0 or 255 is cut off and not passed on.
      wanted = {std::clamp(wanted.r + error[at].r, 0.0, 255.0),
                std::clamp(wanted.g + error[at].g, 0.0, 255.0),
                std::clamp(wanted.b + error[at].b, 0.0, 255.0)};
      const int nearest = Nearest(wanted);
      picture.pixels[at] = static_cast<uint8_t>(nearest);
      const Rgb got = Components(StandardHostColours()[nearest]);
      const Rgb e{wanted.r - got.r, wanted.g - got.g, wanted.b - got.b};
      // The shares add up to 16 / 16 and go to pixels not yet visited, so no finished pixel is
      // affected. An error of 32 in red gives 14 to the right, then 6, 10 and 2 on the next line.
      Spread(error, opaque, w, h, x + 1, y, e, 7.0 / 16);
      Spread(error, opaque, w, h, x - 1, y + 1, e, 3.0 / 16);
      Spread(error, opaque, w, h, x, y + 1, e, 5.0 / 16);
      Spread(error, opaque, w, h, x + 1, y + 1, e, 1.0 / 16);
    }
  }
  return picture;
}

Frame Pg2ToFrame(const Pg2Picture& picture) {
  Frame frame{picture.width, picture.height, {}};
  frame.pixels.reserve(picture.pixels.size());
  for (uint8_t colour : picture.pixels) frame.pixels.push_back(StandardHostColour(colour));
  return frame;
}

Frame ScaleFrame(const Frame& frame, int width, int height) {
  Frame scaled{width, height, std::vector<uint32_t>(static_cast<std::size_t>(width) * height)};
  // A source without pixels gives a fully transparent frame.
  if (frame.width <= 0 || frame.height <= 0) return scaled;
  // Source pixels per new pixel. From width 3 to width 2 this is 1.5: new pixel 0 covers source
  // pixel 0 whole and half of pixel 1.
  const double fx = static_cast<double>(frame.width) / width;
  const double fy = static_cast<double>(frame.height) / height;
  for (int y = 0; y < height; ++y) {
    const double top = y * fy;
    const double bottom = (y + 1) * fy;
    for (int x = 0; x < width; ++x) {
      const double left = x * fx;
      const double right = (x + 1) * fx;
      double area = 0, alpha = 0, r = 0, g = 0, b = 0;
      // The test against the frame height also guards against rounding, which can put `bottom` a
      // little past the last source line; the column loop does the same with the width.
      for (int sy = static_cast<int>(top); sy < frame.height && sy < bottom; ++sy) {
        const double cover_y = std::min<double>(sy + 1, bottom) - std::max<double>(sy, top);
        for (int sx = static_cast<int>(left); sx < frame.width && sx < right; ++sx) {
          const double cover =
              cover_y * (std::min<double>(sx + 1, right) - std::max<double>(sx, left));
          const uint32_t p = frame.pixels[static_cast<std::size_t>(sy) * frame.width + sx];
          // Cover times alpha is the weight of the colour, while `area` sums the cover alone.
          const double a = Alpha(p) * cover;
          const Rgb c = Components(p);
          area += cover;
          alpha += a;
          r += c.r * a;
          g += c.g * a;
          b += c.b * a;
        }
      }
      // Nothing visible was covered: the pixel stays 0, and the divisions by alpha below are
      // avoided.
      if (alpha <= 0) continue;
      const auto byte = [](double v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0)));
      };
      // Alpha is averaged over the area, colours over the summed alpha. One opaque red pixel and
      // one transparent pixel of equal cover give alpha 127.5, rounded to 128, and red still 255.
      scaled.pixels[static_cast<std::size_t>(y) * width + x] =
          byte(alpha / area) << 24 | byte(r / alpha) << 16 | byte(g / alpha) << 8 | byte(b / alpha);
    }
  }
  return scaled;
}

BmpConversion BmpToPg2(std::string_view bytes) {
  if (!bytes.starts_with("BM")) return {{}, "not a BMP file"};
  const BmpLayout bmp = ReadBmpLayout(bytes);
  if (bmp.bitCount == 0) return {{}, "not a BMP file (unknown header size)"};
  if (bmp.bitCount != 4) {
    return {{},
            "a BMP of " + std::to_string(bmp.bitCount) +
                " bits per pixel; only 16-colour (4-bit) BMPs are converted"};
  }
  constexpr int64_t kCompressionOffset = 30;
  // The four bytes are joined with OR because it only matters whether the field is zero, which
  // means uncompressed.
  if (bmp.headerSize == 40 &&
      (ByteAt(bytes, kCompressionOffset) | ByteAt(bytes, kCompressionOffset + 1) |
       ByteAt(bytes, kCompressionOffset + 2) | ByteAt(bytes, kCompressionOffset + 3)) != 0) {
    return {{}, "a compressed BMP; only uncompressed ones are converted"};
  }
  // A negative height is how a BMP marks rows stored from the top down.
  if (bmp.width <= 0 || bmp.height <= 0) return {{}, "a BMP of no size or stored top down"};
  // Once past this test both sides fit an int, which the casts further down rely on.
  if (!Pg2CanHold(bmp.width, bmp.height)) {
    return {{}, "the picture is too large for PG2"};
  }
  // BMP rows are padded to a multiple of four bytes: width 9 needs 36 bits, (36 + 31) / 32 * 4 = 8
  // bytes.
  const int64_t rowBytes = (bmp.width * 4 + 31) / 32 * 4;
  const int64_t pixels = bmp.paletteOffset + int64_t{bmp.paletteEntries} * bmp.entryBytes;
  // The last row needs its pixels but not its padding: at width 9, 5 of the 8 bytes.
  if (static_cast<int64_t>(bytes.size()) <
      pixels + (bmp.height - 1) * rowBytes + (bmp.width + 1) / 2) {
    return {{}, "the file ends before its last row"};
  }
  const Dac standard;  // a fresh DAC holds the standard palette
  std::array<uint8_t, kColours> mapped{};
  for (int e = 0; e < kColours; ++e) {
    const int64_t at = bmp.paletteOffset + int64_t{e} * bmp.entryBytes;
    // Palette entries are stored blue, green, red; dividing by 4 brings 0-255 down to the 0-63 of
    // the DAC.
    mapped[e] = SystemColourOf({static_cast<uint8_t>(ByteAt(bytes, at + 2) / 4),
                                static_cast<uint8_t>(ByteAt(bytes, at + 1) / 4),
                                static_cast<uint8_t>(ByteAt(bytes, at) / 4)},
                               standard);
  }
  const int w = static_cast<int>(bmp.width);
  const int h = static_cast<int>(bmp.height);
  BmpConversion result;
  result.picture = {w, h, std::vector<uint8_t>(static_cast<std::size_t>(w) * h)};
  for (int r = 0; r < h; ++r) {  // file row 0 is the bottom line
    uint8_t* line = result.picture.pixels.data() + static_cast<std::size_t>(h - 1 - r) * w;
    for (int i = 0; i < w; ++i) {
      const uint8_t pair = ByteAt(bytes, pixels + r * rowBytes + i / 2);
      // The high four bits are the left pixel: 3Ah gives entry 3, then entry 10, each replaced by
      // its mapped standard colour.
      line[i] = mapped[i % 2 == 0 ? pair >> 4 : pair & 15];
    }
  }
  return result;
}

}  // namespace verox
