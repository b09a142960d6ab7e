/*
 * Turns a run-time error number into one line of code page 437 text: DosErrorMessage picks the
 * wording, and DosMessage converts it, appends the name if there is one and ends the line.
 */
#include "platform/dos_messages.h"

#include "base/runtime_error.h"
#include "platform/cp437.h"

namespace verox {

std::string DosMessage(std::string_view utf8Message, std::string_view cp437Name) {
  // Only the message is converted: the name is in code page 437 already.
  std::string text = Utf8ToCp437(utf8Message);
  if (!cp437Name.empty()) {
    text += " - ";
    text += cp437Name;
  }
  return text + "\r\n";
}

std::string DosErrorMessage(int number, std::string_view cp437Name) {
  switch (number) {
    case kErrFileNotFound:
      return DosMessage("Datei nicht gefunden", cp437Name);
    case kErrDiskFull:
      return DosMessage("Nicht genügend Speicherplatz", cp437Name);
    case kErrBadFileName:
      return DosMessage("Ungültiger Dateiname", cp437Name);
    case kErrPermissionDenied:
      return DosMessage("Zugriff verweigert", cp437Name);
    case kErrDeviceIo:
      return DosMessage("Ein-/Ausgabefehler", cp437Name);
    case kErrOutOfMemory:
      return DosMessage("Nicht genügend Arbeitsspeicher", cp437Name);
    default:
      // Other numbers still give a message, such as "Fehler 99".
      return DosMessage("Fehler " + std::to_string(number), cp437Name);
  }
}

}  // namespace verox
