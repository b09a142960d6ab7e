#include "base/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace verox {
namespace {

constexpr int kSignificantDigits = 7;
constexpr int kDoubleDigits = 16;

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

}  // namespace

std::string NumberText(float value) {
  if (value == 0 || std::isnan(value)) return " 0";
  if (std::isinf(value)) return value < 0 ? "-1.701412E+38" : " 1.701412E+38";
  return (value < 0 ? "-" : " ") + Magnitude(std::fabs(static_cast<double>(value)));
}

std::string DoubleNumberText(double value) {
  if (value == 0 || std::isnan(value)) return " 0";
  if (std::isinf(value)) return value < 0 ? "-1.797693134862316D+308" : " 1.797693134862316D+308";
  return (value < 0 ? "-" : " ") + Magnitude(std::fabs(value), kDoubleDigits, 'D');
}

std::string FileNumberText(float value) {
  return NumberText(value) + " ";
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
