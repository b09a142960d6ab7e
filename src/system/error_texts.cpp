/*
 * Turns run-time error numbers into the wording of the system error dialog. ErrorKind and
 * ErrorExplanation choose by the same five numbers, each with a default for the others, and
 * ErrorWindowContent joins their results into one string. A new number needs a case in both.
 */
#include "system/error_texts.h"

#include <cstdio>

#include "base/runtime_error.h"

namespace verox {
namespace {

std::string Hexadecimal(int number) {
  char text[16];
  // The cast gives %X the unsigned value it expects: -1 prints as FFFFFFFF, and eight digits and
  // the end mark fit in 16 bytes.
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(number));
  return text;
}

}  // namespace

std::string ErrorKind(int number) {
  switch (number) {
    case kErrFileNotFound:
      return "File not found";
    case kErrBadFileName:
      return "Invalid Filename";
    case kErrReadPastEnd:
      return "Transmission failed";
    case kErrIndexOutOfRange:
      return "Out of Data range";
    case kErrDivisionByZero:
      return "Division by 0";
    default:
      return "Undefined Error";
  }
}

// Code page 437: \x81 u-umlaut, \x84 a-umlaut, \x94 o-umlaut.
ErrorLines ErrorExplanation(int number) {
  const std::string reasons = "Es sind u.a folgende Gr\x81nde m\x94glich:";
  switch (number) {
    case kErrFileNotFound:
      return {"Eine angeforderte Datei wurde nicht gefunden.", reasons, "1.Datei wurde gel\x94scht",
              "2.Dateiname oder Pfad wurden falsch angegeben", ""};
    case kErrBadFileName:
      return {"Es wurde ein ung\x81ltiger Dateiname eingegeben.", reasons,
              "1.Verzeichnis statt Datei ausgew\x84hlt",
              "2.Dateiname mit Sonderzeichen oder l\x84nger als", "  12 Zeichen"};
    case kErrReadPastEnd:
      return {"Es trat ein Fehler bei der Dateiauslese auf.", reasons,
              "1.Der Inhalt einer Datei wurde manuell gel\x94scht",
              "2.Ein Programm hat einen leeren Inhalt in eine", "   VEROX Datei geschrieben."};
    case kErrIndexOutOfRange:
      return {"Ein Datenfeld wurde zu klein dimensioniert.", reasons,
              "1.In einer Sitzung wurden zu viele neue", "  Symbole erstellt.",
              "2.Ein Script verursachte einen Variablenfehler"};
    case kErrDivisionByZero:
      return {"Es wurde versucht durch 0 zu dividieren.",
              "Es sind keine m\x94glichen Gr\x81nde verf\x81gbar.", "", "", ""};
    default:
      // Error 70 appears as [46], since the number is written in base 16.
      return {"Ein nichtdefinierter Fehler [" + Hexadecimal(number) + "] trat auf.",
              "Sie k\x94nnen VEROX beenden oder weiter ausf\x81hren.",
              "Es dann treten m\x94glicherweise weitere Fehler auf", "", ""};
  }
}

std::string ErrorWindowContent(int number) {
  std::string content = "<=><w>SYSTEMFEHLER;<=>" + ErrorKind(number);
  // Empty lines are appended too, so the string has seven parts for each number: heading, kind and
  // five lines. Error 11 therefore ends in three semicolons.
  for (const std::string& line : ErrorExplanation(number)) content += ";" + line;
  return content;
}

}  // namespace verox
