// SaveScene: the scene file of the shared state, in the line layout of scene_file.h.

#include <algorithm>

#include "base/number_text.h"
#include "platform/machine.h"
#include "system/scene_file.h"
#include "system/scene_text.h"

namespace verox {
namespace {

constexpr char kCommaStandIn = '\xFA';  // character 250

// Collects the file in one string and ends each line with CR LF. The reader finds values by their
// position, so the calls made on this class define the layout.
class SceneWriter {
 public:
  void Line(const std::string& line) {
    text_ += line;
    text_ += "\r\n";
  }
  void Numbers(std::initializer_list<float> values) {
    ItemLine line;
    for (const float value : values) line.Number(value);
    Line(line.str());
  }
  std::string& text() { return text_; }

 private:
  std::string text_;
};

}  // namespace

// The sign of n plays no part in the path: 3 and -3 both give task3.dat, so an empty scene lands
// in the file of the task it stands for. 0 is the saved scene.
std::string SceneFilePath(int n) {
  if (n == 0) return std::string(kSavedSceneFile);
  return "C:\\VEROX\\DATEN\\SYSTEM\\task" + std::to_string(n < 0 ? -n : n) + ".dat";
}

// A negative n writes the empty scene: user -1 in "anmeld", zeros for the system values and blank
// system strings. Everything after those strings still comes from the live state, whatever n is.
std::string SceneFileText(Shell& shell, int n) {
  SharedState& st = shell.state;
  const bool empty = n <= -1;
  SceneWriter out;
  if (empty) {
    out.Line("-1,anmeld");
  } else {
    out.Line(ItemLine().Number(st.userId).Text(SceneItem(st.userFolder)).str());
  }
  // The casts are needed because a braced list of floats does not accept integer variables.
  out.Numbers({static_cast<float>(st.mouseX), static_cast<float>(st.mouseY)});
  for (int slot = 1; slot <= 100; ++slot) {
    if (empty) {
      out.Line("0");
    } else {
      out.Numbers({st.systemValues.AtNumber(slot)});
    }
  }
  out.Line(std::string(25, '-'));
  for (int slot = 1; slot <= 5; ++slot) {
    std::string& text = st.systemStrings.AtNumber(slot);
    if (empty) {
      out.Line("");
      continue;
    }
    // The swap is made in the shared string itself and has to come before SceneLine, which escapes
    // "%" and control characters but lets a comma through.
    std::replace(text.begin(), text.end(), ',', kCommaStandIn);
    out.Line(SceneLine(text));
  }
  const WindowTable& t = st.windows;
  // Free slots get their line too, so the lines after the table stay at the same place however
  // many windows are open.
  for (int w = 1; w <= kWindowSlots; ++w) {
    out.Line(ItemLine()
                 .Number(t.x[w])
                 .Number(t.y[w])
                 .Number(t.width[w])
                 .Number(t.height[w])
                 .Number(t.refA[w])
                 .Number(t.refB[w])
                 .Number(t.kind[w])
                 .Text(SceneItem(t.content[w]))
                 .Text(SceneItem(t.title[w]))
                 .Number(t.shown[w])
                 .str());
  }
  out.Numbers({static_cast<float>(st.currentWindow)});
  out.Numbers({static_cast<float>(st.dragState), static_cast<float>(st.dragWindow),
               static_cast<float>(st.themeStyle)});
  for (int row = 1; row <= 5; ++row) {
    out.Numbers({static_cast<float>(st.palette[row][1]), static_cast<float>(st.palette[row][2]),
                 static_cast<float>(st.palette[row][3])});
  }
  out.Numbers({static_cast<float>(st.selectedIcon), static_cast<float>(st.hotIcon),
               static_cast<float>(st.openFolder)});
  out.Numbers({static_cast<float>(st.iconCount)});
  out.Numbers({st.mouseReady ? 1.0f : 0.0f});
  out.Numbers({0});
  out.Line(SceneItem(st.textOut));
  out.Numbers({static_cast<float>(st.focusControl)});
  for (int c = 1; c <= kControlSlots; ++c) {
    const ControlRecord& r = st.controls[c];
    // A password typed into a masked text box never goes into a file.
    const bool masked = r.kind == kControlTextBox && r.value == kTextBoxMasked;
    // A masked box keeps its last item, only empty, so the line has as many items as any other
    // control's.
    out.Line(ItemLine()
                 .Number(r.order)
                 .Number(r.kind)
                 .Number(r.window)
                 .Number(r.x)
                 .Number(r.y)
                 .Number(r.width)
                 .Number(r.height)
                 .Number(r.value)
                 .Text(masked ? std::string() : SceneItem(st.controlText[c]))
                 .str());
  }
  out.Line(SceneItem(st.cursor.background));
  for (int k = 1; k <= kWindowSlots; ++k) out.Numbers({static_cast<float>(st.zOrder[k])});
  // Only the saved scene carries the task table, and it comes last, so the lines before it lie
  // alike in both sorts of file.
  if (n == 0) {
    for (int slot = 1; slot <= kTaskSlots; ++slot) {
      out.Line(ItemLine()
                   .Text(SceneItem(st.tasks.taskFile[slot]))
                   .Text(SceneItem(st.tasks.taskState[slot]))
                   .str());
    }
  }
  // text() returns a reference, so without the move the whole text would be copied.
  return std::move(out.text());
}

void SaveScene(Shell& shell, int n) {
  shell.machine.fs().WriteAll(SceneFilePath(n), SceneFileText(shell, n));
}

// Both marks of the first line written for a negative n must match; a user number of -1 alone is
// not enough.
bool IsEmptyScene(const SharedState& state) {
  return state.userId == -1 && state.userFolder == "anmeld";
}

}  // namespace verox
