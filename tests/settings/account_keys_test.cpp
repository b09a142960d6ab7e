/*
 * Writes the account keys file into a temporary root and reads it back through DosFs, to check the
 * round trip and the run-time errors. A missing file and a malformed one give different error
 * numbers.
 */
#include "settings/account_keys.h"

#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "platform/dos_fs.h"
#include "support/error_number.h"
#include "support/temp_root.h"

namespace verox {
namespace {

int ErrorOf(const DosFs& fs) {
  return testing::ErrorNumberOf([&] { ReadAccountKeys(fs); });
}

TEST(AccountKeys, ReadsWhatItWrites) {
  testing::TempRoot root;
  const DosFs fs(root.path());
  // The comma and the trailing blank must survive the file, and 0 and 255 are the ends of the
  // number range.
  const AccountKeys keys{"a, b c ", 0, "0123456789", 255};
  for (const AccountKeys& k : {DefaultAccountKeys(), keys}) {
    root.Write("C/VEROX/DATEN/SYSTEM/KEYS.SYS", AccountKeysText(k));
    EXPECT_EQ(ReadAccountKeys(fs), k);
  }
}

TEST(AccountKeys, MissingOrMalformedFilesAreRunTimeErrors) {
  testing::TempRoot root;
  const DosFs fs(root.path());
  EXPECT_EQ(ErrorOf(fs), kErrFileNotFound);
  // In order: empty, last line missing, first text six characters instead of seven, 256 above the
  // range, a letter in a number, second text nine characters instead of ten.
  const char* bad[] = {
      "",
      "qXv7Rta\r\n 92 \r\nm3Zp!dW9eQ\r\n",
      "qXv7Rt\r\n 92 \r\nm3Zp!dW9eQ\r\n 163 \r\n",
      "qXv7Rta\r\n 256 \r\nm3Zp!dW9eQ\r\n 163 \r\n",
      "qXv7Rta\r\n 9x \r\nm3Zp!dW9eQ\r\n 163 \r\n",
      "qXv7Rta\r\n 92 \r\nm3Zp!dW9e\r\n 163 \r\n",
  };
  for (const char* text : bad) {
    root.Write("C/VEROX/DATEN/SYSTEM/KEYS.SYS", text);
    EXPECT_EQ(ErrorOf(fs), kErrReadPastEnd) << text;
  }
}

}  // namespace
}  // namespace verox
