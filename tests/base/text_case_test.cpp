#include "base/text_case.h"

#include <gtest/gtest.h>

namespace verox {
namespace {

TEST(TextCase, TheAsciiRuleFoldsOnlyTheLettersAToZ) {
  EXPECT_EQ(AsciiUpperCase("end sub 1.gsl"), "END SUB 1.GSL");
  EXPECT_EQ(AsciiLowerCase("[FENSTEROK] \x8E\x9A"), "[fensterok] \x8E\x9A");  // Ä Ü stay
  EXPECT_EQ(AsciiUpperCase("\x84\x81\xE1@[`{"), "\x84\x81\xE1@[`{");  // ä ü ß and the neighbours
}

TEST(TextCase, TheDosRuleFoldsTheAccentedLettersOfCodePage437Too) {
  const struct {
    const char* text;
    const char* upper;
  } cases[] = {
      {"b\x84ume.pg2", "B\x8EUME.PG2"},                                  // ä
      {"\x81\x82\x86\x87\x91\x94\xA4", "\x9A\x90\x8F\x80\x92\x99\xA5"},  // ü é å ç æ ö ñ
      {"\xE1\xA0\x85", "\xE1\xA0\x85"},  // ß, á and à have no upper-case form in code page 437
  };
  for (const auto& c : cases) EXPECT_EQ(DosUpperCase(c.text), c.upper) << c.text;
  EXPECT_TRUE(EqualsIgnoringDosCase("c:\\b\x84ume", "C:\\B\x8EUME"));
  EXPECT_FALSE(EqualsIgnoringDosCase("C:\\A", "C:\\AB"));
}

}  // namespace
}  // namespace verox
