/*
 * Keeps the table of companion programs with their marker texts and hands the functions that run
 * them to the command interpreter. The same path constants key the table and the registration, so
 * a new program needs an entry in both.
 */
#include "companions/companions.h"

#include <stdexcept>
#include <string>

#include "companions/decode.h"
#include "companions/login.h"
#include "companions/pg2cur.h"
#include "companions/screens.h"
#include "platform/command_interpreter.h"

namespace verox {

// The table is built at the first call and kept until the program ends, so the returned reference
// stays valid.
const std::vector<CompanionFile>& CompanionFiles() {
  static const std::vector<CompanionFile> files = {
      {kLoginProgram, "VEROX QX companion: the login program (built into verox)\r\n"},
      {kDecodeProgram, "VEROX QX companion: decode (built into verox)\r\n"},
      {kCursorConverter,
       "VEROX QX cursor converter: PG2CUR picture.pg2 makes the user's cursor.cur from the "
       "top-left 16 x 16 pixels of a PG2 picture (built into verox).\r\n"},
      {kScreenshotProgram,
       "VEROX QX screenshot program: writes the screen as SCREENSH.PNG and SCREENSH.PG2 "
       "into the user's MyFiles folder (built into verox).\r\n"},
  };
  return files;
}

std::string_view CompanionMarker(std::string_view dosPath) {
  for (const CompanionFile& file : CompanionFiles()) {
    // Compared byte for byte: a path in lower case finds no entry and ends in the exception.
    if (file.dosPath == dosPath) return file.marker;
  }
  throw std::invalid_argument("no companion program at " + std::string(dosPath));
}

void RegisterCompanions(Comspec& comspec) {
  comspec.Register(kLoginProgram, LoginProgram);
  comspec.Register(kDecodeProgram, DecodeProgram);
  comspec.Register(kCursorConverter, RunPg2Cur);
  comspec.Register(kScreenshotProgram, RunScreens);
}

}  // namespace verox
