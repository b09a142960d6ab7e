#pragma once
// The general formatting behind NumberText, without its shortcut for whole numbers below
// 10^7; NumberText gives the same text for every value. Nothing outside number_text.cpp
// uses it but the test that holds the two to that.

#include <string>

namespace verox {

std::string GeneralNumberText(float value);

}  // namespace verox
