#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/number_text_internal.h"

namespace verox {
namespace {

constexpr int kSignificantDigits = 7;
constexpr int kDoubleDigits = 16;
// Whole numbers below this magnitude are written with all their digits and no exponent.
constexpr float kWholeDigitsLimit = 1e7f;
// The sign place and the seven digits.
constexpr int kWholeTextSize = 1 + kSignificantDigits;

std::string Magnitude(double a, int significantDigits = kSignificantDigits,
                      char exponentLetter = 'E') {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, a);
  std::string digits(1, buf[0]);
  digits.append(buf + 2, significantDigits - 1);
  const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = static_cast<int>(digits.size());

  if (exponent >= 0 && exponent < significantDigits) {
    const int whole = exponent + 1;
    if (n <= whole) return digits + std::string(whole - n, '0');
    return digits.substr(0, whole) + "." + digits.substr(whole);
  }
  if (exponent < 0 && -exponent - 1 + n <= significantDigits) {
    return "." + std::string(-exponent - 1, '0') + digits;
  }
  std::string text = digits.substr(0, 1);
  if (n > 1) text += "." + digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "%c%c%02d", exponentLetter, exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return text + tail;
}

// Writes the text of a whole number below 10^7 in magnitude, which Magnitude gives as its
// plain digits, with its sign place to `out` (room for kWholeTextSize characters) and returns
// its end; nullptr for any other value. Most numbers the shell writes are such, and this
// spares them the formatting in exponent form.
char* WholeNumberText(float value, char* out) {
  const float magnitude = std::fabs(value);
  if (!(magnitude < kWholeDigitsLimit) || magnitude != std::trunc(magnitude)) return nullptr;
  *out = value < 0 ? '-' : ' ';
  return std::to_chars(out + 1, out + kWholeTextSize, static_cast<int32_t>(magnitude)).ptr;
}

}  // namespace

std::string GeneralNumberText(float value) {
  if (value == 0 || std::isnan(value)) return " 0";
  if (std::isinf(value)) return value < 0 ? "-1.701412E+38" : " 1.701412E+38";
  return (value < 0 ? "-" : " ") + Magnitude(std::fabs(static_cast<double>(value)));
}

std::string NumberText(float value) {
  char text[kWholeTextSize];
  if (char* end = WholeNumberText(value, text)) return std::string(text, end);
  return GeneralNumberText(value);
}

std::string DoubleNumberText(double value) {
  if (value == 0 || std::isnan(value)) return " 0";
  if (std::isinf(value)) return value < 0 ? "-1.797693134862316D+308" : " 1.797693134862316D+308";
  return (value < 0 ? "-" : " ") + Magnitude(std::fabs(value), kDoubleDigits, 'D');
}

std::string FileNumberText(float value) {
  char text[kWholeTextSize + 1];
  if (char* end = WholeNumberText(value, text)) {
    *end++ = ' ';
    return std::string(text, end);
  }
  return GeneralNumberText(value) + " ";
}

void ItemLine::Separate() {
  if (!empty_) line_ += ',';
  empty_ = false;
}

ItemLine& ItemLine::Number(float value) {
  Separate();
  line_ += FileNumberText(value);
  return *this;
}

ItemLine& ItemLine::Text(std::string_view text) {
  Separate();
  line_ += text;
  return *this;
}

}  // namespace verox
