/*
 * Runs the decode program through the command interpreter with different argument texts and
 * compares the result file byte for byte.
 */
#include "companions/decode.h"

#include <gtest/gtest.h>

#include "companions/companions.h"
#include "platform/machine.h"
#include "support/temp_root.h"

namespace verox {
namespace {

TEST(Decode, WritesTheHandedTextWithCommasAndLineBreaksBack) {
  const testing::TempRoot root(true);
  Machine machine(root.path(), Clock::Virtual());
  RegisterCompanions(machine.comspec());
  // 0xFA comes back as a comma and 0xF9 as a carriage return. Runs of spaces shrink to one, and
  // without an argument only the closing line end is written.
  const struct {
    const char *line, *result;
  } cases[] = {
      {"C:\\VEROX\\PROGRAMS\\decode a\xFA"
       "b\xF9"
       "c",
       "a,b\rc\r\n"},
      {"C:\\VEROX\\PROGRAMS\\decode  two   words", "two words\r\n"},
      {"C:\\VEROX\\PROGRAMS\\decode", "\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(machine.comspec().Run(c.line), 0) << c.line;
    EXPECT_EQ(machine.fs().ReadAll(kDecodeResultFile), c.result) << c.line;
  }
}

}  // namespace
}  // namespace verox
