/*
 * Builds the text a program reads to find its client area, value and pointer, and writes it, or
 * the idle mark, over the DOS window file.
 */
#include "system/dos_window_file.h"

#include "base/number_text.h"
#include "platform/machine.h"
#include "screen/window_frame.h"

namespace verox {

std::string GeometryRecord(const Shell& shell, int w) {
  const SharedState& st = shell.state;
  const WindowTable& t = st.windows;
  const int border = BorderWidth(shell);
  const std::string& title = t.title[w];
  std::string record;
  for (const float value :
       {static_cast<float>(t.x[w] + border), static_cast<float>(t.y[w] + border),
        static_cast<float>(t.width[w] - 2 * border),
        static_cast<float>(t.height[w] - TitleBarHeight(shell) - border), static_cast<float>(w),
        t.refA[w]}) {
    record += FileNumberText(value) + "\r\n";
  }
  // A title of one character gives an empty line. The empty title is handled apart because
  // substr(1) on it would throw std::out_of_range.
  record += (title.empty() ? std::string("---") : title.substr(1)) + "\r\n";
  record += ItemLine().Number(st.mouseX).Number(480 - st.mouseY).str() + "\r\n";
  return record;
}

void WriteGeometryRecord(Shell& shell, int w) {
  shell.machine.fs().WriteAll(kDosWindowFile, GeometryRecord(shell, w));
}

void WriteDosWindowIdle(Shell& shell) {
  shell.machine.fs().WriteAll(kDosWindowFile, std::string(kDosWindowIdle) + "\r\n");
}

}  // namespace verox
