#include "companions/decode.h"

#include "platform/machine.h"

namespace verox {
namespace {

constexpr char kEncodedComma = static_cast<char>(250);
constexpr char kEncodedReturn = static_cast<char>(249);

}  // namespace

std::string DecodeText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == kEncodedComma) c = ',';
    if (c == kEncodedReturn) c = '\r';
  }
  return out;
}

int DecodeProgram(Machine& machine, const std::vector<std::string>& args) {
  std::string text;
  for (std::size_t i = 0; i < args.size(); ++i) text += (i == 0 ? "" : " ") + args[i];
  machine.fs().WriteAll(kDecodeResultFile, DecodeText(text) + "\r\n", Durability::InPlace);
  return 0;
}

}  // namespace verox
