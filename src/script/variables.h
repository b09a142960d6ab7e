#pragma once
// The variables of a task: entries 1 to 16 that the script declares (in its state file)
// and the built-in entries 17 to 32 whose values the lookup computes:
//
//   17 %mousex   18 %mousey    19 $veroxver     20 %windownumber  21 %scriptnumber
//   22 %user     23 $lastdrive 24 %windowcolor  25 %fontcolor     26 %winpositionx
//   27 %winpositiony  28 $time  29 $date  30 $inkey  31 %pi  32 %inwindow
//
// A name field is the type character ("%" number, "$" text) and the name in lower case.
// Writes to a built-in entry are lost.

#include <string>
#include <string_view>

#include "script/step.h"

namespace verox {

inline constexpr int kFirstBuiltIn = 17;
inline constexpr int kLastBuiltIn = 32;

// The entry of the named variable (a leading "%" and the last character are dropped
// first), or 0. Also leaves its name field and value in SystemStrings 15 and 16.
int FindVariable(Step& step, std::string_view name);

// The name field ("%count") and the value of an entry found by FindVariable.
std::string VariableNameField(const Step& step, int entry);
std::string VariableValue(Step& step, int entry);
bool IsNumeric(const Step& step, int entry);
bool IsText(const Step& step, int entry);

// Stores a value; one longer than a task may keep is script error 19.
void SetVariable(Step& step, int entry, std::string value);

}  // namespace verox
