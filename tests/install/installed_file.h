#pragma once
// The bytes of a file of a test's installation.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "support/temp_root.h"

namespace verox::testing {

// The file below C:\VEROX ("DATEN/SYSTEM/LDRIVE"); a missing file fails the test.
inline std::string Installed(const TempRoot& root, std::string_view relative) {
  std::ifstream in(root.C("VEROX/" + std::string(relative)), std::ios::binary);
  EXPECT_TRUE(in) << relative << " is missing";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace verox::testing
