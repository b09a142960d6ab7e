#include "script/statement_table.h"

#include <array>

#include "script/statement_handlers.h"

namespace verox {
namespace {

constexpr std::array kStatements = {
    // Program structure; "else", "end if", "end sub" are steered by the step itself.
    StatementDef{"goto", "", RunGoto},
    StatementDef{"call", "", RunCall},
    StatementDef{"sub", "", RunSub},
    StatementDef{"end", "", RunEnd},
    StatementDef{"if", "", RunIf},
    StatementDef{"else", "", RunNothing},
    StatementDef{"do", "", RunDo},
    StatementDef{"loop", "", RunLoop},
    // Calculations.
    StatementDef{"+", "%NN", RunAdd},
    StatementDef{"-", "%NN", RunSubtract},
    StatementDef{"*", "%NN", RunMultiply},
    StatementDef{"/", "%NN", RunDivide},
    StatementDef{"log", "%NN", RunLog},
    StatementDef{"root", "%NN", RunRoot},
    StatementDef{"sin", "%N", RunSin},
    StatementDef{"cos", "%N", RunCos},
    StatementDef{"tan", "%N", RunTan},
    StatementDef{"|", "%N", RunAbs},
    StatementDef{"int", "%N", RunInt},
    StatementDef{"fix", "%N", RunFix},
    StatementDef{"rnd", "%N", RunRnd},
    StatementDef{"quer", "%N", RunQuer},
    StatementDef{"asc", "%S", RunAsc},
    StatementDef{"chr", "$N", RunChr},
    StatementDef{"merge", "$SS", RunMerge},
    StatementDef{"ucase", "$$", RunUcase},
    StatementDef{"lcase", "$$", RunLcase},
    StatementDef{"1ucase", "$$", RunFirstUcase},
    StatementDef{"1lcase", "$$", RunFirstLcase},
    StatementDef{"xchange", "!!", RunXchange},
    StatementDef{"numtostring", "$%", RunNumToString},
    StatementDef{"stringtonum", "%$", RunStringToNum},
    StatementDef{"file", "$S", RunFile},
    StatementDef{"fileext", "$S", RunFileExt},
    // Variables.
    StatementDef{"dim", "", RunDim},
    StatementDef{"erase", "!", RunErase},
    // The script window and drawing.
    StatementDef{"create.window", "SNN", RunCreateWindow},
    StatementDef{"close.window", "", RunCloseWindow},
    StatementDef{"redraw", "", RunRedraw},
    StatementDef{"clear", "", RunClear},
    StatementDef{"print", "XNNNN", RunPrint},
    StatementDef{"line", "NNNNN", RunLine},
    StatementDef{"box", "NNNNN", RunBox},
    StatementDef{"3dbox", "NNNNN", Run3dBox},
    StatementDef{"pset", "NNN", RunPset},
    StatementDef{"point", "%NN", RunPoint},
    StatementDef{"pg2", "SNN", RunPg2},
    StatementDef{"msg.box", "X", RunMsgBox},
    StatementDef{"msgbox", "X", RunMsgBox},
    StatementDef{"define", "SNN", RunDefine},
    StatementDef{"create.shortcut", "NNSSS", RunCreateShortcut},
    StatementDef{"helptext", "SS", RunHelpText},
    // Buttons, keys and clicks.
    StatementDef{"create.button", "", RunCreateButton},
    StatementDef{"create.input", "SNN!", RunCreateInput},
    StatementDef{"onbutton", "S", RunOnButton},
    StatementDef{"onkey", "S", RunOnKey},
    StatementDef{"wait", "", RunWait},
    // Drivers.
    StatementDef{"dvar", "X", RunDvar},
    StatementDef{"dcall", "", RunDcall},
    // Files and programs.
    StatementDef{"open", "", RunOpen},
    StatementDef{"fput", "", RunFput},
    StatementDef{"fget", "", RunFget},
    StatementDef{"filecopy", "SS", RunFileCopy},
    StatementDef{"shell", "S", RunShell},
    StatementDef{"dload", "S", RunDload},
    StatementDef{"dos", "S", RunDos},
};

}  // namespace

const StatementDef* FindStatement(std::string_view word) {
  for (const StatementDef& def : kStatements) {
    if (def.word == word) return &def;
  }
  return nullptr;
}

}  // namespace verox
