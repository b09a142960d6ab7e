// The item reader under every text file the shell reads: any mix of line, text and number
// reads either moves on or reports the end (62), so a loop up to the end always ends; the
// number text form reads back as the number it shows.

#include <cmath>
#include <string>

#include "base/item_reader.h"
#include "base/number_text.h"
#include "base/runtime_error.h"
#include "fuzz_root.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t plan = data[0];
  ItemReader reader(fuzz::Bytes(data + 1, size - 1));
  for (int step = 0; !reader.AtEnd(); ++step) {
    const std::size_t before = reader.position();
    try {
      switch ((plan >> (2 * (step % 4))) & 3) {
        case 0:
          reader.ReadLine();
          break;
        case 1:
          reader.ReadText();
          break;
        default: {
          const float value = reader.ReadNumber();
          if (std::isfinite(value) && NumberValue(NumberText(value)) !=
                                          NumberValue(NumberText(NumberValue(NumberText(value))))) {
            fuzz::Fail("the number text form does not read back");
          }
          break;
        }
      }
    } catch (const RuntimeError& e) {
      if (e.number() != kErrReadPastEnd) fuzz::Fail("a read raised another error than 62");
      break;
    }
    if (reader.position() <= before) fuzz::Fail("a read did not move on");
  }
  NumberValue(fuzz::Bytes(data, size));
  return 0;
}
