// print, line, box, 3dbox, pset, point and pg2: each appends its record to the task's
// graphics list and draws when the task window is open and shown. A record that cannot
// hold the values (outside -99 to 999, a text over 255 characters) is script error 19,
// and nothing is drawn.

#include "base/number_text.h"
#include "screen/cursor.h"
#include "screen/primitives.h"
#include "script/graphics_list.h"
#include "script/operands.h"
#include "script/script_drawing.h"
#include "script/statement_handlers.h"
#include "script/variables.h"

namespace verox {
namespace {

bool PointerInWindow(const Shell& shell, int window) {
  const SharedState& st = shell.state;
  const WindowTable& t = st.windows;
  return st.mouseX >= t.x[window] && st.mouseX <= t.x[window] + t.width[window] &&
         st.mouseY >= t.y[window] && st.mouseY <= t.y[window] + t.height[window];
}

// Draws with the cursor hidden where it could be drawn over: the pointer inside the task
// window, which is the current window or the desktop is.
template <typename Draw>
void DrawHidingCursor(Step& step, bool hide, Draw draw) {
  if (!IsDrawable(step.shell, step.window)) return;
  if (hide) HideCursor(step.shell);
  draw();
  if (hide) ShowCursor(step.shell);
}

bool HidesForShapes(const Step& step) {
  const int current = step.shell.state.currentWindow;
  return PointerInWindow(step.shell, step.window) && (current == step.window || current == 0);
}

void Shape(Step& step, const Operands& o, char letter) {
  const int x1 = IntegerOf(o[0].text), y1 = IntegerOf(o[1].text), x2 = IntegerOf(o[2].text),
            y2 = IntegerOf(o[3].text), colour = IntegerOf(o[4].text);
  AppendRecord(GraphicsList(step), ShapeRecord(letter, x1, y1, x2, y2, colour));
  DrawHidingCursor(step, HidesForShapes(step), [&] {
    DrawScriptShape(step.shell, step.window, letter, x1, y1, x2, y2, colour);
  });
}

}  // namespace

void RunPrint(Step& step, const Operands& o) {
  const int x = IntegerOf(o[1].text), y = std::max(IntegerOf(o[2].text), 0);
  const int colour2 = IntegerOf(o[3].text), colour1 = IntegerOf(o[4].text);
  AppendRecord(GraphicsList(step), TextRecord(o[0].text, x, y, colour1, colour2));
  DrawHidingCursor(step, HidesForShapes(step), [&] {
    DrawScriptText(step.shell, step.window, o[0].text, x, y, colour1, colour2);
  });
}

void RunLine(Step& step, const Operands& o) {
  Shape(step, o, 'L');
}
void RunBox(Step& step, const Operands& o) {
  Shape(step, o, 'B');
}
void Run3dBox(Step& step, const Operands& o) {
  Shape(step, o, '3');
}

void RunPset(Step& step, const Operands& o) {
  const int x = IntegerOf(o[0].text), y = IntegerOf(o[1].text), colour = IntegerOf(o[2].text);
  AppendRecord(GraphicsList(step), PointRecord(x, y, colour));
  DrawHidingCursor(step, step.shell.state.currentWindow == step.window,
                   [&] { DrawScriptPoint(step.shell, step.window, x, y, colour); });
}

void RunPoint(Step& step, const Operands& o) {
  const WindowTable& t = step.shell.state.windows;
  const int colour = GetPixel(step.shell, t.x[step.window] + IntegerOf(o[1].text),
                              t.y[step.window] + IntegerOf(o[2].text));
  SetVariable(step, o[0].entry, NumberText(static_cast<float>(colour)));
}

void RunPg2(Step& step, const Operands& o) {
  const int x = IntegerOf(o[1].text), y = IntegerOf(o[2].text);
  AppendRecord(GraphicsList(step), PictureRecord(o[0].text, x, y));
  DrawHidingCursor(step, HidesForShapes(step),
                   [&] { DrawScriptPicture(step.shell, step.window, o[0].text, x, y); });
}

}  // namespace verox
