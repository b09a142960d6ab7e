#pragma once
// The procedures of the statements, by family. Each executes one statement of `step`;
// a script error is thrown as ScriptFault.

#include <vector>

#include "script/operands.h"

namespace verox {

using Operands = std::vector<Operand>;

// Program structure (flow_statements.cpp).
void RunGoto(Step& step, const Operands&);
void RunCall(Step& step, const Operands&);
void RunSub(Step& step, const Operands&);
void RunEnd(Step& step, const Operands&);
void RunIf(Step& step, const Operands&);
void RunDo(Step& step, const Operands&);
void RunLoop(Step& step, const Operands&);
void RunNothing(Step& step, const Operands&);

// Calculations (calculation_statements.cpp).
void RunAdd(Step& step, const Operands& o);
void RunSubtract(Step& step, const Operands& o);
void RunMultiply(Step& step, const Operands& o);
void RunDivide(Step& step, const Operands& o);
void RunLog(Step& step, const Operands& o);
void RunRoot(Step& step, const Operands& o);
void RunSin(Step& step, const Operands& o);
void RunCos(Step& step, const Operands& o);
void RunTan(Step& step, const Operands& o);
void RunAbs(Step& step, const Operands& o);
void RunInt(Step& step, const Operands& o);
void RunFix(Step& step, const Operands& o);
void RunRnd(Step& step, const Operands& o);
void RunQuer(Step& step, const Operands& o);
void RunAsc(Step& step, const Operands& o);
void RunChr(Step& step, const Operands& o);
void RunMerge(Step& step, const Operands& o);
void RunUcase(Step& step, const Operands& o);
void RunLcase(Step& step, const Operands& o);
void RunFirstUcase(Step& step, const Operands& o);
void RunFirstLcase(Step& step, const Operands& o);
void RunXchange(Step& step, const Operands& o);
void RunNumToString(Step& step, const Operands& o);
void RunStringToNum(Step& step, const Operands& o);
void RunFile(Step& step, const Operands& o);
void RunFileExt(Step& step, const Operands& o);

// Variables (variable_statements.cpp). The assignment runs after every statement.
void RunDim(Step& step, const Operands&);
void RunErase(Step& step, const Operands& o);
void RunAssignment(Step& step);

// The script window (window_statements.cpp).
void RunCreateWindow(Step& step, const Operands& o);
void RunCloseWindow(Step& step, const Operands&);
void RunRedraw(Step& step, const Operands&);
void RunClear(Step& step, const Operands&);
void RunMsgBox(Step& step, const Operands& o);
void RunDefine(Step& step, const Operands& o);
void RunCreateShortcut(Step& step, const Operands& o);
void RunHelpText(Step& step, const Operands& o);

// Drawing (drawing_statements.cpp).
void RunPrint(Step& step, const Operands& o);
void RunLine(Step& step, const Operands& o);
void RunBox(Step& step, const Operands& o);
void Run3dBox(Step& step, const Operands& o);
void RunPset(Step& step, const Operands& o);
void RunPoint(Step& step, const Operands& o);
void RunPg2(Step& step, const Operands& o);

// Buttons, keys and clicks (event_statements.cpp).
void RunCreateButton(Step& step, const Operands&);
void RunCreateInput(Step& step, const Operands& o);
void RunOnButton(Step& step, const Operands& o);
void RunOnKey(Step& step, const Operands& o);
void RunWait(Step& step, const Operands&);

// Files and programs (file_statements.cpp, program_statements.cpp).
void RunOpen(Step& step, const Operands&);
void RunFput(Step& step, const Operands&);
void RunFget(Step& step, const Operands&);
void RunFileCopy(Step& step, const Operands& o);
void RunShell(Step& step, const Operands& o);
void RunDload(Step& step, const Operands& o);
void RunDos(Step& step, const Operands& o);

// Drivers (driver_statements.cpp).
void RunDvar(Step& step, const Operands& o);
void RunDcall(Step& step, const Operands&);

}  // namespace verox
