#pragma once
// The condition of an if line, written in parentheses after "if" or between "if" and
// "then": a variable reference, an operator and a variable, a text in quotes or a number.
//
//   =                 the texts are equal, letter case ignored
//   <> >< != =!       the texts differ, letter case counting
//   < > <= =< >= =>   the values compared as numbers
//
// The left side must be a reference (found from the condition's second character on),
// so "( %a% = 1 )" needs its blank after "(". Errors: 1 no such variable, 2 no "then" or
// a reference without its closing "%", 6 a text without its closing quote, 8 sides of
// different types. For a numeric variable, blanks around both texts do not count.

#include "script/step.h"

namespace verox {

bool EvaluateCondition(Step& step);

}  // namespace verox
