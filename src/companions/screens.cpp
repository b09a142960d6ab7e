/*
 * Renders the screen once and writes that one frame as PNG and then as PG2, so both show the same
 * moment. A failure prints one line and returns 1; when the PNG fails, the PG2 is not attempted.
 */
#include "companions/screens.h"

#include <stdexcept>

#include "base/runtime_error.h"
#include "companions/logged_in_user.h"
#include "frontend/png_io.h"
#include "platform/dos_messages.h"
#include "platform/machine.h"
#include "screen/pg2_convert.h"

namespace verox {

int RunScreens(Machine& machine, const std::vector<std::string>&) {
  const DosFs& fs = machine.fs();
  const std::string folder = LoggedInUserFolder(fs) + "MyFiles";
  try {
    Frame frame;
    RenderScreen(machine, frame);
    if (!fs.IsFolder(folder)) fs.MakeFolder(folder);
    WritePng(frame, fs.HostPath(folder + "\\SCREENSH.PNG"));
    fs.WriteAll(folder + "\\SCREENSH.PG2", EncodePg2(QuantiseFrame(frame, Dither::None)));
    return 0;
  } catch (const RuntimeError& error) {
    // RuntimeError derives from std::runtime_error, so its handler has to come first, or the error
    // number would be lost.
    machine.video().text().Print("SCREENS: " + DosErrorMessage(error.number(), folder));
  } catch (const std::runtime_error& error) {  // the PNG could not be written
    machine.video().text().Print("SCREENS: " + DosMessage(error.what()));
  }
  return 1;
}

}  // namespace verox
