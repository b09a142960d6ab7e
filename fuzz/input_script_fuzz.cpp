// Input scripts: a script is read whole or refused with the number of its bad line; a
// script that is read plays on a machine (without its screenshots, which would write
// wherever they name) for a bounded number of cycles, after which the lines it left are named.

#include <stdexcept>
#include <string>

#include "frontend/input_script.h"
#include "fuzz_root.h"
#include "platform/machine.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::None);
  static Machine machine(root.path(), Clock::Virtual());
  const std::string text(fuzz::Bytes(data, size));
  std::optional<InputScript> script;
  try {
    script = InputScript::Parse(text, root.path());
  } catch (const std::runtime_error& e) {
    if (std::string(e.what()).find("input script line ") != 0)
      fuzz::Fail("an error without its line");
    return 0;
  }
  if (text.find("screenshot") != std::string::npos) return 0;
  machine.video().SetMode(VideoMode::Vesa640x480x256);
  try {
    for (int cycle = 0; cycle < 1000 && script->Step(machine, nullptr); ++cycle) {
    }
  } catch (const ProgramEnd&) {
    // a failed expectation
  }
  // Whatever has played, the program may end here: the lines left are named or none are.
  const std::optional<std::string> unplayed = script->Unplayed();
  if (unplayed && unplayed->find("input script line ") != 0)
    fuzz::Fail("an unplayed line without its number");
  while (!machine.keyboard().ReadKey().empty()) {
  }
  return 0;
}
