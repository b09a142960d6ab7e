#pragma once
// The messages of the command interpreter, in the German of the DOS they stand in for.
// They are code page 437 text, as DOS writes them into files and onto the screen.

#include <string>
#include <string_view>

namespace verox {

// "Befehl oder Dateiname nicht gefunden" and the like, with CR LF. A name, when given,
// follows the message after " - ", as DOS shows it ("Datei nicht gefunden - X.TXT").
std::string DosMessage(std::string_view utf8Message, std::string_view cp437Name = {});

// The message of a run-time error of the drives (53 "Datei nicht gefunden" ...).
std::string DosErrorMessage(int number, std::string_view cp437Name = {});

}  // namespace verox
