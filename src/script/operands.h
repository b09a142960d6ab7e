#pragma once
// The operands of a statement, split by its argument template, one letter per operand:
//
//   N  a number, or a reference to a numeric variable       -> the number's text
//   S  a text in double quotes, or a reference to a text    -> the text
//   X  anything: unquoted text arrives in lower case        -> the text
//   %  a reference to a numeric variable                    -> its entry
//   $  a reference to a text variable                       -> its entry
//   !  a reference to a variable of either type             -> its entry
//
// The first operand begins after the first blank, each further one after the comma that
// ended the one before; the last takes the rest of the line, commas included. An operand
// holding "%" is a reference (the name between the first two "%"); one "(" at the start
// and one ")" at the end of an unquoted operand are dropped, so lists may be written in
// parentheses. Errors: 1 no such variable, 2 a text without quotes (or a reference
// without its closing "%"), 6 a quote without its closing quote, 8 a variable of the
// wrong type, 10 no reference where one is needed.

#include <string>
#include <string_view>
#include <vector>

#include "script/step.h"

namespace verox {

struct Operand {
  std::string text;  // N, S, X: the value
  int entry = 0;     // %, $, !: the variable's entry
};

std::vector<Operand> SplitArguments(Step& step, std::string_view argTemplate);

// The value of a number operand.
float NumberOf(const std::string& text);
// A whole number (rounded, halves to even) that fits 16 bits; otherwise error 19.
int IntegerOf(const std::string& text);
int IntegerOf(float value);

}  // namespace verox
