#pragma once
// The shell's shared state: every table, column, slot and global that the procedures of
// the shell read and write. Procedures ask each other for work by setting values here;
// the main loop or a window's handler notices them on a later cycle.
//
// Screen positions are kept with the origin at the lower-left corner, y growing upwards.
// Tables count their slots from 1; slot 0 of the window columns is the desktop. Every
// index is checked: one outside a table's bounds raises run-time error 9.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/bounded.h"
#include "base/fixed_text.h"
#include "platform/line_cache.h"
#include "platform/registers.h"

namespace verox {

constexpr int kWindowSlots = 16;
constexpr int kControlSlots = 10;
constexpr int kTaskSlots = 20;
constexpr int kSystemValueSlots = 101;
constexpr int kSystemStringSlots = 31;
constexpr int kTerminals = 4;  // terminals 1 to 4, switched with F1 to F4

enum WindowKind : int16_t {
  kKindFree = 0,
  kKindIconProperties = 1,
  kKindControlPanel = 2,
  kKindDesktopMenu = 3,
  kKindFileManager = 5,
  kKindScriptWindow = 6,
  kKindMessage = 7,
  kKindIconMenu = 8,
  kKindFolder = 9,
  kKindSystemMenu = 10,
  kKindColourSelection = 11,
  kKindDosWindow = 12,
  kKindWindowManager = 13,
  kKindScriptManager = 14,
  kKindInputDialog = 15,
  kKindIconPicture = 16,
  kKindDigitalClock = 17,
};

// `shown` values of a window.
enum WindowShown : int16_t { kClosed = 0, kOpen = 1, kMinimised = 3 };

// Seventeen parallel columns, slot 0 the desktop, slots 1 to 16 windows.
struct WindowTable {
  BoundedArray<int16_t, kWindowSlots + 1> kind;
  BoundedArray<int16_t, kWindowSlots + 1> x;
  BoundedArray<int16_t, kWindowSlots + 1> y;
  BoundedArray<int16_t, kWindowSlots + 1> width;
  BoundedArray<int16_t, kWindowSlots + 1> height;
  BoundedArray<int16_t, kWindowSlots + 1> shown;
  BoundedArray<float, kWindowSlots + 1> refA;
  BoundedArray<float, kWindowSlots + 1> refB;
  BoundedArray<std::string, kWindowSlots + 1> content;
  BoundedArray<std::string, kWindowSlots + 1> title;
};

// The one table of the names of `SystemValues` and `SystemStrings` slots. The tables are
// addressed by these names only (NamedSlots); the numbers stand for the layout of the
// files that keep the slots by number (scenes), whose codecs alone count through them.
enum SystemValue : int {
  sysAbortTask = 0,
  sysScriptWindowTask = 1,  // the task that opened a script window last
  sysIconMenuLines = 2,
  sysNewWindowValue = 3,  // cleared whenever a window opens
  sysImageDraw = 4,
  sysImageX = 5,
  sysImageY = 6,
  sysLastWindow = 7,
  sysCloseRequest = 9,
  sysCursorMode = 11,
  sysLogOff = 12,
  sysDragging = 14,
  sysImageColour = 15,
  sysMinimisedList = 16,
  sysPrevClick = 17,
  sysDrawSuspended = 19,
  sysTaskCount = 20,
  sysOtherWindow = 21,
  sysBarRedraw = 22,
  sysPrevMouseX = 23,
  sysPrevMouseY = 24,
  // The desktop's double click: 1 after a first press, 1 while a double click waits to
  // be acted on, the timer at the first press.
  sysFirstClick = 25,
  sysDoubleClick = 26,
  sysFirstClickTime = 27,
  sysKeptWithWallpaper = 28,  // read and written with the configuration, no other use
  sysSmallText = 29,
  sysAutostart = 30,
  sysConfigurableIconMenu = 31,
  sysQuickstart = 32,
  sysHelpTexts = 35,
  sysTtyPassword = 36,
  sysIdleSince = 37,
  sysScreensaver = 38,
  sysPreviewCategory = 39,  // the category the panel's main page previews (-2: none yet)
  sysDragOffsetX = 40,
  sysTextStyle = 42,
  sysSimpleBackground = 43,  // the simple background switch of the Plex frame
  sysTaskEnded = 44,
  sysStatementLine = 45,  // the line of the statement being executed
  sysHideIcons = 47,
  sysErrorTextMode = 50,
  sysStepWindow = 51,  // the window the script step draws into
  sysBackLit = 52,     // 1 while the control panel's back button is lit
  sysCursorRedraw = 53,
  sysLabelWindow = 54,
  sysPlexColour = 55,
  sysKeptWithFrameStyle = 56,  // read and written with the configuration, no other use
  sysLastTimer = 76,
  sysCycleSum = 77,
  sysCycleCount = 78,
  sysColourCursor = 79,
  sysColourTime = 80,
  sysColourA = 81,
  sysColourB = 82,
  sysHoverClose = 87,
  sysHoverOther = 88,
  sysWallpaper = 98,
  sysBackgroundCacheValid = 99,
};

enum SystemString : int {
  // Texts of the window opened last, all three emptied whenever a window opens; the
  // icon menu leaves its entry list in the second.
  strNewWindowText = 1,
  strIconMenuEntries = 2,
  strNewWindowArgument = 3,
  strStatementLower = 4,  // the script statement being executed, in lower case
  strQuickSecondLast = 7,
  strQuickLast = 8,
  strWallpaper = 9,
  strScreensaverCommand = 13,
  strCopyOperations = 14,
  strWindowOutline = 14,  // while a window is dragged: the pixels under its outline
  strVariableName = 15,   // the name field and the value of the variable looked up last
  strVariableValue = 16,
  strStatement = 17,  // the script statement being executed, as typed
  strFirstOperand = 20,
};

// The slot of operand k (0 for the first) of the script statement being executed.
inline SystemString OperandString(int k) {
  return static_cast<SystemString>(strFirstOperand + k);
}

// The x and y of a removed icon.
inline constexpr int16_t kRemovedIconPosition = -100;
// The target of a folder icon, whose folder window shows the icons that lie in it.
inline constexpr const char* kFolderTarget = "Ordner";

struct IconRecord {
  int16_t x = 0;  // -100 marks a removed icon
  int16_t y = 0;
  int16_t folder = 0;  // 0 = on the desktop, else the folder icon whose window shows it
  FixedText<32> label;
  FixedText<100> image;
  FixedText<3> flags;  // "T" text mode or "G" graphics mode, then two kept characters

  // Removed (by the icon menu's Delete, say) while a window of it may still be open.
  bool IsRemoved() const { return x == kRemovedIconPosition && y == kRemovedIconPosition; }
};

enum ControlKind : int16_t {
  kControlTextBox = 1,
  kControlButton = 2,
  kControlSelector = 3,
  kControlFoldersAndFiles = 4,
  kControlFiles = 5,
  kControlFolders = 6,
  kControlCheckBox = 7,
};

// The value of a text box that shows "*" for each character of its text (a password).
inline constexpr int16_t kTextBoxMasked = 1;

struct ControlRecord {
  int16_t kind = 0;
  int16_t x = 0;  // lower-left corner relative to the owning window
  int16_t y = 0;
  int16_t width = 0;
  int16_t height = 0;
  int16_t window = 0;
  int16_t order = 0;  // 0 = free slot; else number within the window and tab order
  // A list's value is 1000 x the columns scrolled away + the chosen entry: a list of 398
  // entries scrolls 42 columns, beyond what 16 bits hold.
  int32_t value = 0;
  bool operator==(const ControlRecord&) const = default;
};

struct TaskSlots {
  BoundedArray<std::string, kTaskSlots + 1> taskFile;
  BoundedArray<std::string, kTaskSlots + 1> taskState;
};

// `focusMode`, as the configuration keeps it.
enum class FocusMode { FollowsMouse = 1, OnClick = 2 };

// `clickState`: the clicks handled in this cycle, both cleared at the start of each cycle.
struct Clicks {
  bool left = false;
  bool right = false;
};

// The left button's presses as the mouse driver counted them: how many since the start,
// and where the last one went down (shell coordinates). A drag starts from that place,
// whatever the pointer did since, and once a press at most (a drag cancelled with Esc
// does not start again while the button stays down).
struct ButtonPress {
  int32_t count = 0;
  int16_t x = 0;
  int16_t y = 0;
  bool dragged = false;
};

// `dragState`: what a drag of an icon or a window is doing.
enum class DragPhase : int16_t {
  Idle = 0,
  Dragging = 1,
  DropPending = 2,  // the button was released: the drop is to be made
};

// The shell's cursor: mode, image and the screen block under it.
enum CursorMode : int {
  kCursorDriver = 0,
  kCursorShown = 1,
  kCursorHidden = 2,
  kCursorToShow = 3,
};

// The machine-code routines of the bridge, loaded from their files, and the register
// block of the video calls.
struct BridgeRoutines {
  std::string machineCode = std::string(57, ' ');  // the mouse routine
  std::array<uint8_t, 62> dosRoutine{};
  Registers registerBlock;
  // The bytes of the video routine file last found complete: a file kept unchanged by
  // the drives need not be checked again at every call.
  std::shared_ptr<const std::string> checkedVideoRoutine;
};

// A rectangle of screen pixels, both edges included.
struct ScreenRect {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
};

// While `on`, the screen primitives put pixels only inside `rects` (none: nowhere): what a
// script draws goes only where its window can be seen.
struct ScreenClip {
  bool on = false;
  std::vector<ScreenRect> rects;
};

// The display: the bank the video window shows, the theme's decoration bitmap, the clip of
// the drawing under way.
struct DisplayState {
  int16_t currentBank = 0;
  std::array<uint8_t, 552> themeBitmap{};
  ScreenClip clip;
};

// The shell-drawn cursor: the screen block under it, where that block was taken from and
// where the cursor was drawn.
struct CursorBlock {
  std::string background;
  int16_t blockX = 0;
  int16_t blockY = 0;
  int16_t lastX = 0;
  int16_t lastY = 0;
};

// The dashed outline of a drag: the pointer position it was drawn at last; the screen
// pixels under an icon's square (four strips of 24: bottom, top, left, right; empty while
// no square is on the screen); the edges of a window outline, whose pixels
// SystemStrings(14) keeps.
struct DragOutline {
  int16_t lastX = 0;
  int16_t lastY = 0;
  std::string iconPixels;
  std::array<int16_t, 4> windowEdges{};  // left, bottom, right, top
};

struct SharedState {
  SharedState() {
    for (int k = 1; k <= kWindowSlots; ++k) zOrder[k] = static_cast<int16_t>(k);
  }

  WindowTable windows;
  // zOrder(1) is the front-most window, zOrder(16) the back-most; a permutation of 1-16.
  BoundedArray<int16_t, kWindowSlots + 1> zOrder;
  NamedSlots<float, SystemValue, kSystemValueSlots> systemValues;
  NamedSlots<std::string, SystemString, kSystemStringSlots> systemStrings;
  BoundedVector<IconRecord> icons;
  BoundedVector<std::string> iconTarget;
  BoundedArray<ControlRecord, kControlSlots + 1> controls;
  BoundedArray<std::string, kControlSlots + 1> controlText;
  int16_t focusControl = 0;
  TaskSlots tasks;
  int16_t currentTask = 0;
  // What the script interpreter keeps beside the tasks' files: the lines of script files
  // (read again when a file changes), what each task's last step left (script/task_memory.h),
  // the driver calls under way, the graphics lists that a window found damaged, and a
  // watcher of every statement executed (for script authors; empty in the shell).
  struct ScriptMemory {
    LineCache lines;
    std::shared_ptr<struct TaskMemories> memories;
    BoundedArray<bool, kTaskSlots + 1> inDriverCall;
    BoundedArray<bool, kTaskSlots + 1> damagedList;
    std::function<void(int slot, int line, const std::string& statement)> trace;
  } script;
  // Palette rows 0-5, columns 0-3: rows 1-5 hold red, green, blue (columns 1-3) of the
  // theme colours 250-254.
  std::array<std::array<int16_t, 4>, 6> palette{};

  int16_t mouseX = 320;
  int16_t mouseY = 240;
  Clicks clickState;
  ButtonPress leftPress;
  // Per window slot, the press count when it opened: a press counts for the window only
  // when it came later, so a button held since before is no click in it.
  BoundedArray<int32_t, kWindowSlots + 1> openedAtPress;
  int16_t currentWindow = 0;
  int16_t selectedIcon = 0;
  int16_t hotIcon = 0;
  int16_t openFolder = 0;
  DragPhase dragState = DragPhase::Idle;
  int16_t dragWindow = 0;
  int16_t dragIcon = 0;
  int16_t iconCount = 0;
  int16_t userId = 0;
  int16_t themeStyle = 5;
  bool mouseReady = false;  // the mouse driver has been set up
  std::string lastKey;
  bool keyThisCycle = false;  // a key was read in this cycle, also one a text box took
  std::string textOut;
  BoundedArray<int16_t, 3> textPos;
  BoundedArray<int16_t, 3> textColour;
  std::string userFolder;
  std::string fontFile;
  std::string cursorImage;
  std::string scratchPath;
  int16_t focusMode = static_cast<int16_t>(FocusMode::OnClick);
  std::string clipboard;
  int16_t currentTty = 1;
  // The terminal last switched away from (0: none yet): where a login given up with Esc
  // goes back to while that terminal has a user.
  int16_t ttyLeft = 0;

  BridgeRoutines bridge;
  DisplayState display;
  CursorBlock cursor;
  DragOutline dragOutline;

  float& sys(SystemValue slot) { return systemValues[slot]; }
  float sys(SystemValue slot) const { return systemValues[slot]; }
};

// A left click that began in this cycle: the button held now was up in the cycle before.
// What acts once per click, and not in every cycle the button is held, asks this.
inline bool LeftPressBegan(const SharedState& state) {
  return state.clickState.left && state.sys(sysPrevClick) == 0;
}

// Window slot w free: every field of it 0 or empty, as a scene saves a free slot.
void ClearWindowSlot(WindowTable& windows, int w);

// Slots 1-16 free, all controls and their texts empty, no icon selected or under the mouse,
// no folder open, no text box focused, nothing dragged. Nothing of the windows before (of
// another terminal, at a login there) stays in the tables, to be saved with a new scene.
void ClearWindowsAndControls(SharedState& state);

// Stores the record in the first free control slot and empties its text; nothing when
// all ten are taken. Returns the slot, or 0.
int AddControl(SharedState& state, const ControlRecord& record);

// The first slot whose window and order match; 0 when there is none.
int FindControl(const SharedState& state, int window, int order);

void RemoveControlsOfWindow(SharedState& state, int window);

// Moves window `slot` to the front of zOrder, the windows before it one place back.
void BringToFront(SharedState& state, int slot);

// Re-creates the user-dependent tables at a login: all system values 0, all system
// strings empty, the icon table sized for `iconCount` plus ten new icons.
void RecreateUserTables(SharedState& state, int iconCount);

// The value `userFolder` takes for a user: "c:\verox\daten\user\u" + number + "\".
std::string UserFolder(int userId);

}  // namespace verox
