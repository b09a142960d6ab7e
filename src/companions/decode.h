#pragma once
// decode TEXT: turns the characters that stand in for "," (250) and carriage return
// (249) in the shell's task files back into them and writes the result, followed by
// CR LF, to C:\VEROX\DATEN\TEMP\DECODE.TXT, where a script reads it. The control panel
// hands it the text of a file selection that begins with "$" (without the "$"). The
// words of the command line are joined by one blank, as the interpreter split them.

#include <string>
#include <string_view>
#include <vector>

namespace verox {

class Machine;

inline constexpr std::string_view kDecodeResultFile = "C:\\VEROX\\DATEN\\TEMP\\DECODE.TXT";

int DecodeProgram(Machine& machine, const std::vector<std::string>& args);

}  // namespace verox
