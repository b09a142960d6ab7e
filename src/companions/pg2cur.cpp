/*
 * Turns a picture file into the cursor file of the logged-in user. The picture is decoded in full
 * before anything is written, and a failure ends in one printed line and exit code 1, whether it
 * comes as an error text from DecodePg2 or as a RuntimeError.
 */
#include "companions/pg2cur.h"

#include "base/runtime_error.h"
#include "companions/logged_in_user.h"
#include "platform/dos_messages.h"
#include "platform/machine.h"

namespace verox {
namespace {

constexpr int kSide = 16;

// The text ends with CR LF, as DosMessage gives it.
int Fail(Machine& machine, const std::string& line) {
  machine.video().text().Print("PG2CUR: " + line);
  return 1;
}

}  // namespace

std::string CursorFileBytes(const Pg2Picture& picture) {
  std::string bytes;
  for (int row = kSide - 1; row >= 0; --row) {
    for (int x = 0; x < kSide; ++x) {
      // This test keeps the index inside the picture: with one of 10 x 8 pixels, rows 15 to 8 and
      // columns 10 to 15 become transparent.
      const bool inside = x < picture.width && row < picture.height;
      bytes += static_cast<char>(
          inside ? picture.pixels[static_cast<std::size_t>(row) * picture.width + x]
                 : kPg2Transparent);
    }
  }
  return bytes + std::string(2, '\0');
}

int RunPg2Cur(Machine& machine, const std::vector<std::string>& args) {
  if (args.size() != 1) return Fail(machine, DosMessage("Aufruf: PG2CUR BILD.PG2"));
  const DosFs& fs = machine.fs();
  try {
    const Pg2Decoded decoded = DecodePg2(fs.ReadAll(args[0]));
    if (!decoded.error.empty()) return Fail(machine, DosMessage(decoded.error, args[0]));
    fs.WriteAll(LoggedInUserFolder(fs) + "cursor.cur", CursorFileBytes(decoded.picture));
    return 0;
  } catch (const RuntimeError& error) {
    return Fail(machine, DosErrorMessage(error.number(), args[0]));
  }
}

}  // namespace verox
