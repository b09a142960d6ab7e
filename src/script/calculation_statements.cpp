// The calculation statements: each stores its result in the variable given first. Numbers
// are single precision; a result is kept as its number text without a leading blank
// (.3333333, 1E+08). A result that is no finite number is script error 13.

#include <cmath>
#include <utility>

#include "base/item_reader.h"
#include "base/number_text.h"
#include "platform/machine.h"
#include "script/operands.h"
#include "script/script_error.h"
#include "script/script_text.h"
#include "script/statement_handlers.h"
#include "script/variables.h"

namespace verox {
namespace {

// The step starts at 1 and is divided by ten after each round, so the sixth round searches in
// steps of 0.00001.
constexpr int kRootRounds = 6;
// From this size on, adding 1 to a float can give the same float back, so a loop counting by one
// would stand still.
constexpr float kLargestCountedNumber = 16777216.0f;  // 2^24: single precision counts by one

// The check comes before the write: an infinite or NaN result faults without touching the variable
// here.
void Store(Step& step, int entry, float value) {
  if (!std::isfinite(value)) throw ScriptFault{kErrMathFunction};
  SetVariable(step, entry, ValueText(value));
}

// The operations that empty their result before they compute.
template <typename Compute>
void Arithmetic(Step& step, const Operands& o, Compute compute) {
  // Both numbers are taken before the result is emptied. When compute throws or Store refuses the
  // value, the variable stays empty instead of keeping its old value.
  const float a = NumberOf(o[1].text), b = NumberOf(o[2].text);
  SetVariable(step, o[0].entry, "");
  Store(step, o[0].entry, compute(a, b));
}

// Unlike Arithmetic, this does not empty the result first, so a refused value leaves the old one
// in place.
template <typename Compute>
void OfOne(Step& step, const Operands& o, Compute compute) {
  Store(step, o[0].entry, compute(NumberOf(o[1].text)));
}

// The b-th root of a, searched step by step, which scripts see in the last digits of their
// results: from 1 up in steps of 1, then between the last two values in steps of a tenth
// of the one before, six rounds at most, until n ^ b lies within b * 0.0002 of a.
float Root(float a, float b) {
  const float tolerance = b * 0.0002f;
  // For a = 0.25 and b = 2 the first round tries nothing, because high is below low. v stays 0,
  // and the range becomes 0 to 1 for the round of tenths.
  float step = 1, low = 1, high = a, n = low, v = 0;
  // For a = 10 and b = 2 the tolerance is 0.0004. The rounds stop at 4, 3.2, 3.17, 3.163 and
  // 3.1623; the square of the last is about 10.00014, so the fifth round returns it.
  for (int round = 1; round <= kRootRounds; ++round) {
    n = low;
    if (round == 1 && a > 1 && b > 0) {
      // The first round counts in whole numbers; start just below the answer.
      const double start = std::floor(std::pow(static_cast<double>(a), 1.0 / b)) - 2;
      // At 2^24 and above, n += step would no longer move n and the loop would not end. A very
      // small b can make the start infinite, which is refused here too.
      if (!(start < kLargestCountedNumber)) throw ScriptFault{kErrMathFunction};
      // The start is a whole number, so the values tried are those a count from 1 would reach. low
      // keeps it from falling below 1.
      n = std::max(low, static_cast<float>(start));
    }
    for (; n <= high; n += step) {
      v = static_cast<float>(std::pow(static_cast<double>(n), static_cast<double>(b)));
      if (v >= a) break;
    }
    if (a - tolerance <= v && v <= a + tolerance) return n;
    // The power reached a at n but not one step earlier, so the next, finer round searches between
    // these two.
    low = n - step;
    high = n;
    step /= 10;
  }
  // The last n reached is the result even when its power still misses the tolerance.
  return n;
}

// Adds the digits of the number's text; sign, point and the letter E are skipped, but exponent
// digits count. -12.5 gives 8 and 1E+08 gives 9.
int DigitSum(float value) {
  int sum = 0;
  for (char c : NumberText(value)) {
    if (c >= '0' && c <= '9') sum += c - '0';
  }
  return sum;
}

// A last backslash at index 3 or later ends the directory part: C:\DOS\EDIT.COM gives EDIT.COM.
// Otherwise the first three characters are dropped as the drive part, so C:\A.TXT gives A.TXT.
std::string FileName(const std::string& path) {
  const std::size_t slash = path.rfind('\\');
  if (slash != std::string::npos && slash >= 3) return path.substr(slash + 1);
  return path.size() > 3 ? path.substr(3) : std::string();
}

// The extension starts after the first dot. It runs to the next blank, whatever its length, or
// without a blank takes at most three characters. Without a dot the first three characters of the
// path are returned.
std::string FileExtension(const std::string& path) {
  const std::size_t dot = path.find('.');
  if (dot == std::string::npos) return path.substr(0, 3);
  const std::size_t blank = path.find(' ', dot + 1);
  if (blank == std::string::npos) return path.substr(dot + 1, 3);
  return path.substr(dot + 1, blank - dot - 1);
}

// The source is read by its variable entry, not from the operand's text, and is changed before the
// write, so source and result may be the same variable.
template <typename Change>
void Recase(Step& step, const Operands& o, Change change) {
  SetVariable(step, o[0].entry, change(VariableValue(step, o[1].entry)));
}

}  // namespace

void RunAdd(Step& step, const Operands& o) {
  Arithmetic(step, o, [](float a, float b) { return a + b; });
}
void RunSubtract(Step& step, const Operands& o) {
  Arithmetic(step, o, [](float a, float b) { return a - b; });
}
void RunMultiply(Step& step, const Operands& o) {
  Arithmetic(step, o, [](float a, float b) { return a * b; });
}
void RunDivide(Step& step, const Operands& o) {
  Arithmetic(step, o, [](float a, float b) {
    // Without this check the quotient would be infinite or NaN and Store would report the general
    // math error instead.
    if (b == 0) throw ScriptFault{kErrDivisionByZeroInScript};
    return a / b;
  });
}
void RunLog(Step& step, const Operands& o) {
  Arithmetic(step, o, [](float a, float b) {
    // The result is the logarithm of a to base b: 8 and 2 give 3. A base of 1 passes here, but its
    // logarithm is 0, so the quotient is not finite and Store refuses it.
    if (a <= 0 || b <= 0) throw ScriptFault{kErrMathFunction};
    return static_cast<float>(std::log(a) / std::log(b));
  });
}
void RunRoot(Step& step, const Operands& o) {
  Arithmetic(step, o, [](float a, float b) {
    if (b < 0) throw ScriptFault{kErrMathFunction};
    return Root(a, b);
  });
}

// Angles for sin, cos and tan are in radians.
void RunSin(Step& step, const Operands& o) {
  OfOne(step, o, [](float x) { return std::sin(x); });
}
void RunCos(Step& step, const Operands& o) {
  OfOne(step, o, [](float x) { return std::cos(x); });
}
void RunTan(Step& step, const Operands& o) {
  OfOne(step, o, [](float x) { return std::tan(x); });
}
void RunAbs(Step& step, const Operands& o) {
  OfOne(step, o, [](float x) { return std::fabs(x); });
}
// Rounds down, so -2.5 becomes -3; RunFix cuts toward zero and gives -2.
void RunInt(Step& step, const Operands& o) {
  OfOne(step, o, [](float x) { return std::floor(x); });
}
void RunFix(Step& step, const Operands& o) {
  OfOne(step, o, [](float x) { return std::trunc(x); });
}
void RunRnd(Step& step, const Operands& o) {
  // One random number is drawn for each statement; with 0.5 drawn, an operand of 6 gives 3.
  const float random = step.shell.machine.clock().Random();
  OfOne(step, o, [&](float x) { return std::floor(x * random); });
}
void RunQuer(Step& step, const Operands& o) {
  OfOne(step, o, [](float x) { return static_cast<float>(DigitSum(x)); });
}

void RunAsc(Step& step, const Operands& o) {
  if (o[1].text.empty()) throw ScriptFault{kErrMathFunction};
  // The cast to unsigned char keeps bytes above 127 from becoming negative codes.
  SetVariable(step, o[0].entry,
              NumberText(static_cast<float>(static_cast<unsigned char>(o[1].text.front()))));
}

void RunChr(Step& step, const Operands& o) {
  const int code = IntegerOf(o[1].text);
  if (code < 0 || code > 255) throw ScriptFault{kErrMathFunction};
  // Built with an explicit length of one, so code 0 also gives a text of one byte.
  SetVariable(step, o[0].entry, std::string(1, static_cast<char>(code)));
}

void RunMerge(Step& step, const Operands& o) {
  SetVariable(step, o[0].entry, o[1].text + o[2].text);
}

void RunUcase(Step& step, const Operands& o) {
  Recase(step, o, [](const std::string& v) { return AsciiUpperCase(v); });
}
void RunLcase(Step& step, const Operands& o) {
  Recase(step, o, [](const std::string& v) { return AsciiLowerCase(v); });
}
void RunFirstUcase(Step& step, const Operands& o) {
  Recase(step, o, [](const std::string& v) {
    // substr(1) would throw on an empty text, so that is returned unchanged.
    return v.empty() ? v : AsciiUpperCase(v.substr(0, 1)) + v.substr(1);
  });
}
void RunFirstLcase(Step& step, const Operands& o) {
  Recase(step, o, [](const std::string& v) {
    return v.empty() ? v : AsciiLowerCase(v.substr(0, 1)) + v.substr(1);
  });
}

void RunXchange(Step& step, const Operands& o) {
  // Both values are copied out before either variable is written; otherwise the first write would
  // destroy a value still needed.
  std::string a = VariableValue(step, o[0].entry), b = VariableValue(step, o[1].entry);
  SetVariable(step, o[0].entry, std::move(b));
  SetVariable(step, o[1].entry, std::move(a));
}

void RunNumToString(Step& step, const Operands& o) {
  SetVariable(step, o[0].entry, VariableValue(step, o[1].entry));
}

// Stays in double precision and bypasses Store, so digits a float would lose can survive.
void RunStringToNum(Step& step, const Operands& o) {
  const double value = DoubleNumberValue(VariableValue(step, o[1].entry));
  if (!std::isfinite(value)) throw ScriptFault{kErrMathFunction};
  SetVariable(step, o[0].entry, DoubleNumberText(value));
}

void RunFile(Step& step, const Operands& o) {
  SetVariable(step, o[0].entry, FileName(o[1].text));
}

void RunFileExt(Step& step, const Operands& o) {
  SetVariable(step, o[0].entry, FileExtension(o[1].text));
}

}  // namespace verox
