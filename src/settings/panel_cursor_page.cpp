// Page 31, the mouse cursor: a cursor made from a picture of the user's choice, or the
// default one again. The cursor converter writes the user's cursor.cur from the picture;
// the new cursor is read in and shown at once.

#include "base/command_words.h"
#include "base/runtime_error.h"
#include "platform/machine.h"
#include "screen/cursor.h"
#include "settings/panel_pages.h"
#include "settings/panel_rows.h"

namespace verox {
namespace {

constexpr const char* kConverter = "C:\\VEROX\\PG2CUR.EXE ";
constexpr const char* kDefaultCursor = "C:\\VEROX\\DATEN\\ICONS\\CURSORS\\3D.PG2";

void ConvertCursor(Shell& shell, const std::string& picture) {
  // The path is one word of the converter's command line and must stay one.
  if (HasCommandCharacters(picture, kOneWord)) {
    throw RuntimeError(kErrBadFileName, "the cursor picture's name would change the command");
  }
  const int status = shell.machine.comspec().Run(kConverter + picture);
  HideCursor(shell);
  LoadCursorImage(shell);
  shell.state.sys(sysCursorRedraw) = 1;
  ShowCursor(shell);
  if (status != 0) ShowPanelMessage(shell, "No cursor could be made;of this picture.");
}

void ReloadDefault(Shell& shell, const PanelPlace&, const PanelRow&) {
  ConvertCursor(shell, kDefaultCursor);
}

constexpr PanelRow kRows[] = {
    {.kind = PanelRowKind::Button,
     .x = 270,
     .y = 330,
     .label = "Load custom cursor file",
     .action = ChooseFile,
     .argument = "PG2"},
    {.kind = PanelRowKind::Button,
     .x = 270,
     .y = 270,
     .label = "Reload default cursor",
     .action = ReloadDefault},
};

void DrawCursorPage(Shell& shell, const PanelPlace& place) {
  DrawPanelRows(shell, place, kRows);
}

void CursorStep(Shell& shell, const PanelPlace& place) {
  ClickPanelRows(shell, place, kRows);
}

bool TakeCursorPicture(Shell& shell, const PanelPlace&, const std::string& path) {
  ConvertCursor(shell, path);
  return true;
}

}  // namespace

const PanelPage kCursorPage = {
    .number = 31, .draw = DrawCursorPage, .step = CursorStep, .returnedFile = TakeCursorPicture};

}  // namespace verox
