#pragma once
// Input scripts: the user's mouse and keyboard written down, one command per line, for
// either front end. "#" starts a comment. Coordinates are the shell's, y counted up: the
// pointer reaches x 0-639 and y 1-480, pixels are x 1-640 and y 1-480.
//
//   cycles N                  let N machine cycles pass (0 or more)
//   move X Y                  put the pointer at X, Y
//   press left|right          press a button (release: let it go)
//   release left|right
//   click left|right [X Y]    move (if given), press, 2 cycles, release, 2 cycles
//   double-click [X Y]        two left clicks
//   key NAME                  one key: F1-F12, Esc, Tab, Enter, Backspace, Delete, Insert,
//                             Home, End, PageUp, PageDown, Up, Down, Left, Right, Space,
//                             Shift+Tab, Ctrl+A-Ctrl+Z, Alt+A-Alt+Z, or one character
//   type TEXT                 the characters of TEXT (UTF-8), one per cycle
//   screenshot FILE.png       the visible screen as PNG (relative to the script's folder)
//   expect-pixel X Y COLOUR   the screen pixel has this palette index (0-255; desktop or
//                             16-colour screen)
//   expect-mode MODE          the screen is in this mode: text, vga16 or desktop
//   expect-text TEXT          the text screen shows TEXT (UTF-8) within one of its rows
//   expect-file DOS-PATH TEXT the file holds TEXT (blanks and line ends around it ignored)
//   wait-seconds N            let cycles pass until the shell's timer is N seconds on
//   expect-window KIND        a window of this kind is open (shown or minimised)
//   expect-no-window KIND     no window of this kind is open
//   expect-window-at KIND X Y a window of this kind is shown with its corner at X, Y
//   expect-minimised KIND     a window of this kind is minimised
//   expect-end                the program has ended by now (only as the script's last line)
// A line that is not of this form (a number out of its range, too many arguments) is
// refused when the script is read, with its number. A failed expectation ends the run with
// status 1 and a message naming the line. A program that ends before the script has played
// its lines leaves them unplayed, which is a failure too, unless the script says it means
// the end: the end comes while its last line plays, or all that is left is its expect-end.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace verox {

class Machine;
class ShellProbe;

struct InputCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

class InputScript {
 public:
  // Throws std::runtime_error with the line number for a line that is not a command.
  static InputScript Parse(const std::string& text, std::filesystem::path baseFolder = {});
  static InputScript Load(const std::filesystem::path& file);

  // Carries out what is due at this cycle; false once every command has run.
  // Throws ProgramEnd{1} after printing the message of a failed expectation.
  bool Step(Machine& machine, const ShellProbe* probe);
  bool finished() const {
    return next_ >= commands_.size() && queued_.empty() && pendingCycles_ == 0 && !wait_;
  }
  // Once the program has ended by itself: the message naming the first line it left
  // unplayed, or nothing when the end was meant there (see above) or the script ended the
  // run itself (every line played, an expectation failed).
  std::optional<std::string> Unplayed() const;

 private:
  // The table of verbs: each verb's reading and its work (input_verbs.h).
  friend struct InputVerbs;
  [[noreturn]] void Fail(const InputCommand& command, const std::string& message);

  std::vector<InputCommand> commands_;
  std::filesystem::path baseFolder_;
  std::size_t next_ = 0;
  int pendingCycles_ = 0;
  // A wait-seconds: the timer values at its start and at its end.
  struct Wait {
    float since;
    float until;
  };
  std::optional<Wait> wait_;
  // Steps of a click that are still to come (press, wait, release, wait).
  std::vector<InputCommand> queued_;
  bool failed_ = false;
};

}  // namespace verox
