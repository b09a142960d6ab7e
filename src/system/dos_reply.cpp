/*
 * Reads the answer a program left in the DOS window file and carries it out on the window it ran
 * for. ActOnReply opens the file, takes the first item as the key, and the matching branch or
 * helper reads its arguments in order from the same DosFile. The returned ReplyOutcome tells the
 * screen's loop whether to stay, redraw or end. Errors are thrown as RuntimeError and travel up to
 * the caller. Changes to the window go into the shared window table, so the next geometry record
 * carries them.
 */
#include "system/dos_reply.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "base/rounding.h"
#include "base/runtime_error.h"
#include "base/text_case.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/mouse.h"
#include "screen/palette.h"
#include "screen/pg2.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "system/dos_window_file.h"
#include "system/vga16_screen.h"

namespace verox {
namespace {

constexpr std::uintmax_t kMaxReplyBytes = 64 * 1024;
constexpr std::size_t kMaxPathLength = 255;
constexpr float kUnchanged = -1;
constexpr float kCloseToo = -1000;

// The keys as the shell writes them (code page 437: "\x94" o-umlaut, "\xE1" sharp s).
constexpr std::string_view kEnde = "[ENDE]", kDir = "[DIR]",
                           kSize =
                               "[FGR\x94\xE1"
                               "E]",
                           kMessage = "[FENSTEROK]", kValue = "[RE]", kPosition = "[FPOS]",
                           kPicture = "[PG2]", kNewWindow = "[NDF]", kNewCommand = "[NPfad]";

// Expects key in upper case already; wanted is raised here because names such as [NPfad] are
// written in mixed case.
bool Is(const std::string& key, std::string_view wanted) {
  return key == AsciiUpperCase(wanted);
}

std::string PathArgument(DosFile& file) {
  std::string text = file.ReadText();
  if (text.size() > kMaxPathLength) throw RuntimeError(kErrBadFileName, "reply argument too long");
  return text;
}

// A number of a reply as a screen coordinate: held to 16 bits before it is rounded.
int16_t Coordinate(float value) {
  return static_cast<int16_t>(Nearest(std::clamp(value, -32768.0f, 32767.0f)));
}

// The comparison is exact, so only -1 itself keeps refA; -1.5 is stored.
void SetValue(SharedState& st, int w, float value) {
  if (value != kUnchanged) st.windows.refA[w] = value;
}

// Keeps window w inside the right and top edges of the screen.
void KeepInside(SharedState& st, int w) {
  // The right and top edges win over the left and bottom ones: at width 100 an x of 600 becomes
  // 540, while a width of 700 gives x = -60.
  WindowTable& t = st.windows;
  if (t.x[w] + t.width[w] > 640) t.x[w] = static_cast<int16_t>(640 - t.width[w]);
  if (t.y[w] + t.height[w] > 480) t.y[w] = static_cast<int16_t>(480 - t.height[w]);
}

void Resize(Shell& shell, int w, DosFile& file) {
  SharedState& st = shell.state;
  // All three arguments are read before the window changes, so a missing one throws with the old
  // size intact.
  const float clientWidth = file.ReadNumber();
  const float clientHeight = file.ReadNumber();
  const float value = file.ReadNumber();
  const int border = BorderWidth(shell);
  // The inverse of the client size in GeometryRecord: sending back the width and height just read
  // keeps the window's size. The lower limit of 1 holds for the whole window, frame included.
  st.windows.width[w] = Coordinate(std::max(1.0f, clientWidth + 2 * border));
  st.windows.height[w] = Coordinate(std::max(1.0f, TitleBarHeight(shell) + clientHeight + border));
  KeepInside(st, w);
  SetValue(st, w, value);
}

void Move(Shell& shell, int w, DosFile& file) {
  SharedState& st = shell.state;
  const float x = file.ReadNumber();
  const float y = file.ReadNumber();
  const float value = file.ReadNumber();
  // A coordinate outside the range is skipped on its own: x = -5 with y = 100 moves the window
  // only vertically.
  if (x >= 0 && x < 640) st.windows.x[w] = Coordinate(x);
  if (y >= 0 && y < 480) st.windows.y[w] = Coordinate(y);
  KeepInside(st, w);
  SetValue(st, w, value);
}

void DrawPicture(Shell& shell, int w, DosFile& file) {
  SharedState& st = shell.state;
  st.scratchPath = PathArgument(file);
  st.sys(sysImageX) = file.ReadNumber();
  st.sys(sysImageY) = file.ReadNumber();
  SetValue(st, w, file.ReadNumber());
  // The picture goes onto the 16-colour screen that is shown.
  const Pg2Decoded decoded = DecodePg2(shell.machine.fs().ReadAll(st.scratchPath));
  if (!decoded.error.empty()) throw RuntimeError(kErrReadPastEnd, decoded.error);
  Vga16Picture(shell, decoded.picture, Coordinate(st.sys(sysImageX)),
               Coordinate(st.sys(sysImageY)));
  st.sys(sysImageX) = 0;
  st.sys(sysImageY) = 0;
}

// The reply file, refused when it is too large to be a reply.
DosFile OpenReply(const Shell& shell) {
  const DosFs& fs = shell.machine.fs();
  std::error_code error;
  // The error_code overload does not throw for a missing file; the size test is then skipped and
  // Open is left to deal with it.
  const std::uintmax_t size = std::filesystem::file_size(fs.HostPath(kDosWindowFile), error);
  if (!error && size > kMaxReplyBytes) throw RuntimeError(kErrReadPastEnd, "reply too long");
  return fs.Open(kDosWindowFile, OpenMode::Input);
}

}  // namespace

void LeaveCompatibilityScreen(Shell& shell) {
  // Both values are set before StartDisplay, so that the desktop comes back under its own cursor
  // mode and with drawing enabled.
  shell.state.sys(sysCursorMode) = kCursorShown;
  shell.state.sys(sysDrawSuspended) = 0;
  StartDisplay(shell);  // with the desktop background
}

ReplyOutcome ActOnReply(Shell& shell, int w) {
  SharedState& st = shell.state;
  DosFile file = OpenReply(shell);
  std::string key = AsciiUpperCase(file.ReadText());
  // A host program may have written the key in UTF-8.
  if (!Is(key, kSize) && Is(AsciiUpperCase(Utf8ToCp437(key)), kSize)) key = AsciiUpperCase(kSize);
  if (Is(key, kEnde)) {
    file.Close();
    // Drawing is suspended because the 16-colour screen is still up while the window closes; the
    // caller lifts this through LeaveCompatibilityScreen on Ended.
    st.sys(sysDrawSuspended) = 1;
    CloseWindow(shell, w);
    st.currentWindow = 0;
    return ReplyOutcome::Ended;
  }
  if (Is(key, kDir)) {
    const std::string folder = PathArgument(file);
    file.Close();
    PlacePointer(shell, 200, 200);
    // The desktop returns first, so that the file manager opens on it; Left tells the loop not to
    // leave a second time.
    LeaveCompatibilityScreen(shell);
    // Its title names the folder as well, as such a window has always kept it.
    OpenWindow(shell, {.kind = kKindFileManager,
                       .x = 160,
                       .y = 160,
                       .width = 435,
                       .height = 300,
                       .refA = AskerRef(w),
                       .title = folder,
                       .startFolder = folder});
    return ReplyOutcome::Left;
  }
  if (Is(key, kSize)) {
    Resize(shell, w, file);
    return ReplyOutcome::Redraw;
  }
  if (Is(key, kMessage)) {
    const std::string text = file.ReadText();
    const float value = file.ReadNumber();
    file.Close();
    SetValue(st, w, value);
    if (value == kCloseToo) {
      st.sys(sysDrawSuspended) = 1;
      CloseWindow(shell, w);
      st.currentWindow = 0;
    }
    LeaveCompatibilityScreen(shell);
    OpenWindow(shell, MessageSpec(text));
    return ReplyOutcome::Left;
  }
  if (Is(key, kValue)) {
    st.windows.refA[w] = file.ReadNumber();
  } else if (Is(key, kPosition)) {
    Move(shell, w, file);
    return ReplyOutcome::Redraw;
  } else if (Is(key, kPicture)) {
    DrawPicture(shell, w, file);
  } else if (Is(key, kNewWindow)) {
    const std::string command = PathArgument(file);
    OpenWindow(shell, {.kind = kKindDosWindow,
                       .width = 300,
                       .height = 200,
                       .refA = IconRef(st.selectedIcon),
                       .content = command});
  } else if (Is(key, kNewCommand)) {
    // Takes effect at the next click into the window, when RunOnce passes content to the command
    // interpreter.
    st.windows.content[w] = PathArgument(file);
  }
  return ReplyOutcome::Stay;
}

}  // namespace verox
