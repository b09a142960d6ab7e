// LoadScene: a scene file checked whole, then taken into the shared state.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/item_reader.h"
#include "base/rounding.h"
#include "base/runtime_error.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/palette.h"
#include "system/scene_file.h"
#include "system/scene_text.h"

namespace verox {
namespace {

constexpr char kCommaStandIn = '\xFA';  // character 250

// A scene file's contents on their way to the shared state: ReadScene fills it and Apply takes it
// over only once the whole file has passed. Slots and rows count from 1 as in the file, so the
// arrays have one element more and leave element 0 unused.
struct Scene {
  int16_t userId = 0;
  std::string userFolder;
  int16_t mouseX = 0, mouseY = 0;
  std::array<float, kSystemValueSlots> values{};
  std::array<std::string, 6> strings;
  WindowTable windows;
  int16_t currentWindow = 0, dragWindow = 0, themeStyle = 0;
  DragPhase dragState = DragPhase::Idle;
  std::array<std::array<int16_t, 4>, 6> palette{};
  int16_t selectedIcon = 0, hotIcon = 0, openFolder = 0, iconCount = 0, mouseReady = 0;
  std::string textOut;
  int16_t focusControl = 0;
  BoundedArray<ControlRecord, kControlSlots + 1> controls;
  BoundedArray<std::string, kControlSlots + 1> controlText;
  std::string cursorBackground;
  BoundedArray<int16_t, kWindowSlots + 1> zOrder;
  TaskSlots tasks;
};

// A control's value is 32 bits (a list scrolled 42 columns holds 42005); the line holds
// it in the number text form, whose 7 digits keep it exactly up to here.
constexpr int kLargestControlValue = 9999999;

// Does not return, so the checks below need no branch after it. SceneUser and TerminalHasUser
// catch the error and turn it into their own result, while LoadScene passes it on.
[[noreturn]] void Damaged(const std::string& what) {
  throw RuntimeError(kErrReadPastEnd, "damaged scene: " + what);
}

// A number item as the shell writes them: sign, digits with at most one point, exponent.
bool IsNumberText(std::string_view text) {
  // Accepts "-12", ".5", "5." and "1.5E+3"; refuses an empty text, a lone sign, "1.2.3", "1E" and
  // anything left over behind the number.
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // At least one digit is needed before the exponent, so "." and "E5" fail here.
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t first = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == first) return false;
  }
  return i == text.size();
}

// The lines of a scene file, each read item by item.
class SceneLines {
 public:
  // Splits the whole file at once; lines_ does not change afterwards, so the references handed out
  // by Whole() stay good as long as this object lives.
  explicit SceneLines(const std::string& bytes) {
    for (ItemReader reader(bytes); !reader.AtEnd();) lines_.push_back(reader.ReadLine());
  }

  // The next line; a file that ends before it is cut short.
  ItemReader& Next() {
    // Items left unread on the current line are dropped when the next one is taken, and the reader
    // returned earlier is replaced.
    if (next_ >= lines_.size()) {
      throw RuntimeError(kErrReadPastEnd, "scene cut short at line " + std::to_string(next_ + 1));
    }
    reader_.emplace(lines_[next_++]);
    return *reader_;
  }
  // The raw line, not split at commas and not decoded, for texts that take up a line of their own.
  // Like Next() it moves on one line, unlike the overload with limits, which reads an item of the
  // current line.
  const std::string& Whole() {
    Next();
    return lines_[next_ - 1];
  }
  // next_ has already moved on, so this is the current line's number counted from 1, as the error
  // texts give it.
  int line() const { return static_cast<int>(next_); }

  // Needs a Next() before it, since there is no reader until then; the same goes for the other
  // item readers.
  float Number() {
    const std::string text = Text(*reader_, false);
    if (!IsNumberText(text)) Damaged("line " + std::to_string(line()) + " holds no number");
    const float value = NumberValue(text);
    // IsNumberText looks at the form only, and "1E99" has a valid one, so the size needs a check
    // of its own.
    if (!std::isfinite(value)) Damaged("line " + std::to_string(line()) + ": number too large");
    return value;
  }
  int Whole(int low, int high) {
    const float value = Number();
    // Half a unit beyond either limit still counts as rounding. With limits 0 and 63, 63.5 passes
    // and the clamp holds it at 63 whichever way it rounds, while 64 is refused. Written as a
    // negated "inside" test, it would refuse a NaN too.
    if (!(value >= low - 0.5f && value <= high + 0.5f))
      Damaged("line " + std::to_string(line()) + ": value out of range");
    return std::clamp(Nearest(value), low, high);
  }
  int16_t Int(int low = -32768, int high = 32767) { return static_cast<int16_t>(Whole(low, high)); }
  std::string Text() { return SceneTextOf(Text(*reader_, true)); }

 private:
  // An empty text may end a line; a missing number is a line cut short.
  static std::string Text(ItemReader& reader, bool mayBeEmpty) {
    if (mayBeEmpty && reader.AtEnd()) return {};
    return reader.ReadText();
  }

  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::optional<ItemReader> reader_;
};

// Each item read moves the reader on, so the statements must keep the order of the fields in the
// line.
void ReadWindows(SceneLines& in, Scene& s) {
  WindowTable& t = s.windows;
  for (int w = 1; w <= kWindowSlots; ++w) {
    in.Next();
    t.x[w] = in.Int();
    t.y[w] = in.Int();
    t.width[w] = in.Int();
    t.height[w] = in.Int();
    t.refA[w] = in.Number();
    t.refB[w] = in.Number();
    t.kind[w] = in.Int(0, kKindDigitalClock);
    t.content[w] = in.Text();
    t.title[w] = in.Text();
    t.shown[w] = in.Int(kClosed, kMinimised);
    // 2 lies between the limits but is no state a window can have, so the range alone does not
    // keep it out.
    if (t.shown[w] == 2) Damaged("window " + std::to_string(w) + " neither shown nor minimised");
  }
}

void ReadControls(SceneLines& in, Scene& s) {
  for (int c = 1; c <= kControlSlots; ++c) {
    in.Next();
    ControlRecord& r = s.controls[c];
    r.order = in.Int();
    r.kind = in.Int();
    // 0 is allowed here, for a control that belongs to no window.
    r.window = in.Int(0, kWindowSlots);
    r.x = in.Int();
    r.y = in.Int();
    r.width = in.Int();
    r.height = in.Int();
    r.value = in.Whole(-kLargestControlValue, kLargestControlValue);
    s.controlText[c] = in.Text();
  }
}

// As many lines as windows, each number in range and none twice: together this makes the order a
// permutation, so no window can be absent from it. With window 3 listed twice, some other window
// would be missing.
void ReadStackingOrder(SceneLines& in, Scene& s) {
  std::array<bool, kWindowSlots + 1> seen{};
  for (int k = 1; k <= kWindowSlots; ++k) {
    in.Next();
    const int w = in.Int(1, kWindowSlots);
    if (seen[w]) Damaged("window " + std::to_string(w) + " twice in the stacking order");
    seen[w] = true;
    s.zOrder[k] = static_cast<int16_t>(w);
  }
}

void ReadTasks(SceneLines& in, Scene& s) {
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    in.Next();
    s.tasks.taskFile[slot] = in.Text();
    s.tasks.taskState[slot] = in.Text();
    const std::string& state = s.tasks.taskState[slot];
    // Digits only; an empty state passes as well.
    if (!std::all_of(state.begin(), state.end(), [](char c) { return c >= '0' && c <= '9'; }))
      Damaged("task " + std::to_string(slot) + " has no state");
  }
}

// Lines 2 to the end, line 1 being read.
void ReadRest(SceneLines& in, Scene& s, bool withTasks) {
  in.Next();
  s.mouseX = in.Int();
  s.mouseY = in.Int();
  for (int slot = 1; slot <= 100; ++slot) {
    in.Next();
    s.values[slot] = in.Number();
  }
  in.Whole();  // the separator line
  for (int slot = 1; slot <= 5; ++slot) {
    std::string text = SceneTextOf(in.Whole());
    std::replace(text.begin(), text.end(), ',', kCommaStandIn);
    s.strings[slot] = std::move(text);
  }
  ReadWindows(in, s);
  in.Next();
  s.currentWindow = in.Int(0, kWindowSlots);
  in.Next();
  // The limits are checked before the cast, so no number outside 0 to 2 becomes a DragPhase.
  s.dragState = static_cast<DragPhase>(in.Int(0, 2));
  s.dragWindow = in.Int(0, kWindowSlots);
  s.themeStyle = in.Int(1, 8);
  for (int row = 1; row <= 5; ++row) {
    in.Next();
    for (int column = 1; column <= 3; ++column) s.palette[row][column] = in.Int(0, 63);
  }
  in.Next();
  // Declarators are evaluated from left to right, so the three items come in file order; as
  // arguments of one call they would have no fixed order.
  const int16_t selected = in.Int(0), hot = in.Int(0), folder = in.Int(0);
  in.Next();
  s.iconCount = in.Int(0);
  // The icon count stands on the line after the three icon numbers, so they wait in locals until
  // it is known. 0 passes even with no icons.
  if (selected > s.iconCount || hot > s.iconCount || folder > s.iconCount)
    Damaged("an icon beyond the icon count");
  s.selectedIcon = selected;
  s.hotIcon = hot;
  s.openFolder = folder;
  in.Next();
  s.mouseReady = in.Int();
  in.Next();
  in.Number();  // kept for the layout
  in.Next();
  s.textOut = in.Text();
  in.Next();
  s.focusControl = in.Int(0, kControlSlots);
  ReadControls(in, s);
  in.Next();
  s.cursorBackground = in.Text();
  ReadStackingOrder(in, s);
  // Reading stops here without a test for the end of the file, so further lines are ignored.
  if (withTasks) ReadTasks(in, s);
}

// Moves the texts and tables out of s, which is used up afterwards. Without withTasks the live
// task slots stay, as a terminal's file has none.
void Apply(Shell& shell, Scene& s, bool withTasks) {
  SharedState& st = shell.state;
  st.userId = s.userId;
  st.userFolder = std::move(s.userFolder);
  st.mouseX = s.mouseX;
  st.mouseY = s.mouseY;
  for (int slot = 1; slot <= 100; ++slot) st.systemValues.AtNumber(slot) = s.values[slot];
  for (int slot = 1; slot <= 5; ++slot) {
    st.systemStrings.AtNumber(slot) = std::move(s.strings[slot]);
  }
  st.windows = std::move(s.windows);
  st.currentWindow = s.currentWindow;
  st.dragState = s.dragState;
  st.dragWindow = s.dragWindow;
  st.themeStyle = s.themeStyle;
  for (int row = 1; row <= 5; ++row) st.palette[row] = s.palette[row];
  st.selectedIcon = s.selectedIcon;
  st.hotIcon = s.hotIcon;
  st.openFolder = s.openFolder;
  st.iconCount = s.iconCount;
  st.mouseReady = s.mouseReady == 1;
  st.textOut = std::move(s.textOut);
  st.focusControl = s.focusControl;
  st.controls = s.controls;
  st.controlText = std::move(s.controlText);
  st.cursor.background = std::move(s.cursorBackground);
  st.zOrder = s.zOrder;
  if (withTasks) st.tasks = std::move(s.tasks);
}

// Scene file n read whole and checked; `empty` when it is the empty scene.
Scene ReadScene(const DosFs& fs, int n, bool& empty) {
  SceneLines in(fs.ReadAll(SceneFilePath(n)));
  Scene scene;
  in.Next();
  scene.userId = in.Int();
  scene.userFolder = in.Text();
  empty = scene.userId == -1 && scene.userFolder == "anmeld";
  if (!empty) ReadRest(in, scene, n == 0);
  return scene;
}

}  // namespace

std::optional<int> SceneUser(const DosFs& fs, int n) {
  try {
    bool empty = false;
    return ReadScene(fs, n, empty).userId;
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

void LoadScene(Shell& shell, int n) {
  SharedState& st = shell.state;
  bool empty = false;
  Scene scene = ReadScene(shell.machine.fs(), n, empty);
  // Returns before any redraw, so the screen and the other state stay as they are; IsEmptyScene
  // tells the caller what was read.
  if (empty) {
    st.userId = scene.userId;
    st.userFolder = scene.userFolder;
    return;
  }
  const bool withTasks = n == 0;
  Apply(shell, scene, withTasks);

  int running = 0;
  // Counted from the slots because the system values have just come from the file, while for a
  // terminal the slots are still the live ones.
  for (int slot = 1; slot <= kTaskSlots; ++slot) running += !st.tasks.taskFile[slot].empty();
  st.sys(sysTaskCount) = static_cast<float>(running);
  // The icon records are read again from the user's files; a terminal's scene starts with
  // empty ones, with room for new icons as at a login.
  const std::size_t records = static_cast<std::size_t>(st.iconCount) + 11;
  // Five icons give 16 records: element 0, the five and ten to spare. The desktop keeps its
  // records when there are enough of them.
  if (n >= 1 || st.icons.size() < records) {
    st.icons.Recreate(records);
    st.iconTarget.Recreate(records);
  }
  // The error is held back until the theme colours are set and the desktop is drawn, then thrown
  // at the end, so the caller gets it with the scene already in place.
  std::optional<RuntimeError> iconError;
  try {
    shell.services.reloadIcons(shell);
  } catch (const RuntimeError& error) {
    iconError = error;  // an icon file that cannot be read costs that icon only
  }
  if (n >= 1) {
    for (int row = 1; row <= 5; ++row) {
      // Rows 1 to 5 go to palette entries 250 to 254.
      SetColour(shell, 249 + row,
                {static_cast<uint8_t>(st.palette[row][1]), static_cast<uint8_t>(st.palette[row][2]),
                 static_cast<uint8_t>(st.palette[row][3])});
    }
  }
  DrawBackground(shell);
  if (iconError) throw *iconError;
}

bool TerminalHasUser(const Shell& shell, int n) {
  try {
    SceneLines in(shell.machine.fs().ReadAll(SceneFilePath(n)));
    in.Next();
    const int user = in.Int();
    // The folder is read only for user -1: any other number counts as a user without it, and so
    // does -1 with a folder other than "anmeld". Damage in later lines does not matter, unlike in
    // SceneUser.
    return !(user == -1 && in.Text() == "anmeld");
  } catch (const RuntimeError&) {
    return false;  // a missing or damaged file holds no one
  }
}

}  // namespace verox
