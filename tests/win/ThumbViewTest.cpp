// The thumbnail view of a browse call on real windows, acted on by a watcher thread as a person
// would: the ring of tiles, scrolling, picture sizes, marks, both menus, search, rename, tooltip.
#include "ScratchFolder.h"
#include "ViewWatch.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <tuple>

namespace {
constexpr int kIncrease = 32774, kDecrease = 32775, kMarkAll = 32793, kCopy = 57634, kCancel = 32796, kSortByName = 32799;

int CaptionHeight() {
  TEXTMETRICA metrics{};
  HDC screen = GetDC(nullptr);
  GetTextMetricsA(screen, &metrics);
  ReleaseDC(nullptr, screen);
  return metrics.tmHeight + 2 + GetSystemMetrics(SM_CYEDGE);
}

// Captions of the tiles inside the client area, or of all tiles; indexes of the marked ones.
std::vector<std::string> Names(HWND view, bool visibleOnly = true) {
  RECT client;
  GetClientRect(view, &client);
  std::vector<std::string> names;
  for (const Tile &t : Tiles(view))
    if (!visibleOnly || (t.rect.bottom > 0 && t.rect.top < client.bottom)) names.push_back(t.name);
  return names;
}
std::vector<int> Marked(HWND view) {
  std::vector<int> marked;
  const std::vector<Tile> tiles = Tiles(view);
  for (size_t i = 0; i < tiles.size(); ++i)
    if (tiles[i].marked) marked.push_back(static_cast<int>(i));
  return marked;
}

// d000.dwg ... (numbers of `digits` digits) for `count` records from `first`.
std::vector<std::string> Drawings(int first, int count, int records, int digits = 3) {
  std::vector<std::string> names;
  char name[16];
  for (int i = first; i < std::min(records, first + count); ++i) {
    std::snprintf(name, sizeof name, "d%0*d.dwg", digits, i);
    names.push_back(name);
  }
  return names;
}

void SizeView(HWND frame, int width, int height) {
  RECT client, window;
  GetClientRect(ViewOf(frame), &client);
  GetWindowRect(frame, &window);
  SetWindowPos(frame, nullptr, 0, 0, window.right - window.left + width - client.right,
               window.bottom - window.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER);
}

class ThumbView : public BrowseTest {
 protected:
  // Browses the scratch folder, or the one given, with the picture size; the view is width x height.
  BrowseOutcome Run(int width, int height, const std::function<void(HWND frame, HWND view)> &watcher, int pictureWidth = 0,
                    int pictureHeight = 0, bool cancel = true, std::string folder = {}) {
    m_state.Write("[Size]\r\nSplitterSize=120\r\nWindowWidth=1000\r\nWindowHeight=700\r\n\r\n[View]\r\nPictureWidth=" +
                  std::to_string(pictureWidth) + "\r\nPictureHeight=" + std::to_string(pictureHeight) + "\r\nSort=0\r\n");
    folder = (folder.empty() ? Folder() : folder) + "\\";
    return Browse(BrowseArgs(folder), [&](HWND frame) {
      SizeView(frame, width, height);
      WaitForSteadyFocus(frame);
      Sync(SearchBox(frame));
      watcher(frame, ViewOf(frame));
      if (cancel) PostMessageA(frame, WM_COMMAND, kCancel, 0);
    });
  }
  std::string Folder() const { return m_folder.Path(); }
  void MakeDrawings(int count) {
    for (const std::string &name : Drawings(0, count, count)) m_folder.File(name, "");
  }

  ScratchFolder m_folder{"thumbview"};
  const int m_step = 143 + CaptionHeight();
};

// What the browse's thread is sent while a test watches it: tiles created in the view, focus lost
// by the search box, the view shown or hidden.
struct SentRecord {
  static inline HWND view, box;
  static inline int tilesCreated, boxFocusLost, viewShownOrHidden;
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT &sent = *reinterpret_cast<CWPSTRUCT *>(lParam);
    char name[16] = "";
    tilesCreated += sent.message == WM_CREATE && GetParent(sent.hwnd) == view && GetClassNameA(sent.hwnd, name, sizeof name) &&
                    std::string(name) == "FwWnd";
    boxFocusLost += sent.message == WM_KILLFOCUS && sent.hwnd == box;
    viewShownOrHidden += sent.message == WM_SHOWWINDOW && sent.hwnd == view;
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
};

// A typed search then builds the ring once, in place, and the search box keeps the focus.
TEST_F(ThumbView, KeysWheelAndScrollBarKeepEveryVisibleRowFilledAndATypedSearchBuildsTheRingOnce) {
  constexpr WPARAM kWheelDown = 0xFF88u << 16, kWheelUp = WHEEL_DELTA << 16, kThumbAt330 = 330 << 16 | SB_THUMBPOSITION;
  const std::vector<std::array<WPARAM, 3>> cases{
      {WM_KEYDOWN, VK_DOWN, 0},  {WM_KEYDOWN, VK_UP, 0},          {WM_KEYDOWN, VK_UP, 0},        {WM_KEYDOWN, VK_NEXT, 16},
      {WM_KEYDOWN, VK_PRIOR, 0}, {WM_KEYDOWN, VK_END, 104},       {WM_KEYDOWN, VK_DOWN, 104},    {WM_KEYDOWN, VK_PRIOR, 88},
      {WM_KEYDOWN, VK_HOME, 0},  {WM_KEYDOWN, VK_DOWN, 0},        {WM_KEYDOWN, VK_DOWN, 0},      {WM_KEYDOWN, VK_DOWN, 0},
      {WM_KEYDOWN, VK_DOWN, 4},  {WM_KEYDOWN, VK_UP, 4},          {WM_KEYDOWN, VK_RIGHT, 4},     {WM_KEYDOWN, VK_HOME, 0},
      {WM_MOUSEWHEEL, kWheelDown, 12}, {WM_MOUSEWHEEL, kWheelUp, 0}, {WM_VSCROLL, SB_BOTTOM, 104},
      {WM_VSCROLL, SB_TOP, 0},   {WM_VSCROLL, kThumbAt330, 8},    {WM_VSCROLL, SB_PAGEDOWN, 24}, {WM_VSCROLL, SB_PAGEUP, 8}};
  MakeDrawings(120);
  Run(4 * 178 + 20, 4 * m_step, [&](HWND frame, HWND view) {
    for (const auto &[message, wParam, firstRecord] : cases) {
      Post(frame, view, static_cast<UINT>(message), wParam);
      EXPECT_EQ(Names(view), Drawings(static_cast<int>(firstRecord), 16, 120)) << message << " " << wParam;
      EXPECT_LE(Tiles(view).size(), 24u);
    }
    SendMessageA(SearchBox(frame), WM_SETTEXT, 0, LPARAM("d119"));  // the last row at the top
    EXPECT_EQ(Names(view), Drawings(116, 4, 120));
    // The ring has wrapped several times: a click marks the drawing the tile shows.
    Post(frame, TileNamed(view, "d117.dwg").hwnd, WM_LBUTTONDOWN, MK_LBUTTON);
    SendMessageA(frame, WM_COMMAND, kCopy, 0);
    EXPECT_EQ(ClipboardPaths(), std::vector<std::string>{Folder() + "\\d117.dwg"});

    // The click gives the box the keyboard and empties it. On a busy machine the X server's late
    // activation of the new frame can still give the keyboard to the active pane: the box is
    // clicked again then.
    for (int click = 0; click < 5 && (click == 0 || FocusOf(frame) != SearchBox(frame)); ++click) {
      Post(frame, SearchBox(frame), WM_LBUTTONDOWN, MK_LBUTTON);
      Post(frame, SearchBox(frame), WM_LBUTTONUP, 0);
    }
    ASSERT_EQ(FocusOf(frame), SearchBox(frame));
    SentRecord::view = view;
    SentRecord::box = SearchBox(frame);
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, SentRecord::Hook, nullptr, GetWindowThreadProcessId(frame, nullptr));
    for (const auto &[key, first] : std::vector<std::pair<WPARAM, int>>{{'d', 0}, {'1', 100}, {'1', 108}}) {
      SentRecord::tilesCreated = SentRecord::boxFocusLost = SentRecord::viewShownOrHidden = 0;
      Post(frame, SearchBox(frame), WM_CHAR, key);
      EXPECT_EQ(Names(view), Drawings(first, 16, 120)) << char(key);
      EXPECT_EQ(SentRecord::tilesCreated, std::min(24, 120 - first)) << char(key);
      EXPECT_EQ(SentRecord::boxFocusLost, 0) << char(key);
      EXPECT_EQ(SentRecord::viewShownOrHidden, 0) << char(key);
      EXPECT_EQ(FocusOf(frame), SearchBox(frame)) << char(key);
    }
    UnhookWindowsHookEx(hook);
  });
}

TEST_F(ThumbView, WhenEveryRowFitsNoneIsLeftAboveTheTop) {
  MakeDrawings(12);  // 3 rows of 4
  Run(4 * 178 + 20, 2 * m_step, [&](HWND frame, HWND view) {
    Post(frame, view, WM_KEYDOWN, VK_END);
    ASSERT_EQ(Names(view), Drawings(4, 8, 12));
    SizeView(frame, 4 * 178 + 20, 3 * m_step + 10);
    EXPECT_EQ(Names(view), Drawings(0, 12, 12));
    SendMessageA(SearchBox(frame), WM_SETTEXT, 0, LPARAM("d011"));
    EXPECT_EQ(Names(view), Drawings(0, 12, 12));
  });
}

// Line steps from the top row `top` (in rows of `columns`), each followed by a look at the
// captions: every row in view filled with the drawings that belong there, the top one at the top.
void StepAndCheck(HWND frame, HWND view, WPARAM code, int steps, int &top, int columns, int records, int rowsInView) {
  const int lastTop = (records + columns - 1) / columns - 1;
  for (int i = 0; i < steps; ++i) {
    Post(frame, view, WM_VSCROLL, code);
    top = std::clamp(top + (code == SB_LINEDOWN ? 1 : -1), 0, lastTop);
    ASSERT_EQ(Names(view), Drawings(top * columns, rowsInView * columns, records)) << "top row " << top;
    const std::vector<Tile> tiles = Tiles(view);
    ASSERT_TRUE(std::any_of(tiles.begin(), tiles.end(), [&](const Tile &t) { return t.rect.top == 0; })) << "top row " << top;
  }
}

// 1000 rows of 160 pixels: the scroll bar's range is capped, and wraps.
TEST_F(ThumbView, TheScrollBarWrapsAtTheCappedRangeAndRowsStayFilledAcrossTheWrapAfterEndPageDownAndAColumnChange) {
  MakeDrawings(1000);
  int top = 0;
  Run(
      100, 4 * 160,
      [&](HWND frame, HWND view) {
        for (int i = 0; i < 199; ++i) SendMessageA(view, WM_VSCROLL, SB_LINEDOWN, 0);
        EXPECT_EQ(GetScrollPos(view, SB_VERT), 31840);
        SendMessageA(view, WM_VSCROLL, SB_LINEDOWN, 0);
        EXPECT_EQ(GetScrollPos(view, SB_VERT), 160);
        EXPECT_EQ(Names(view), Drawings(200, 4, 1000));
        SizeView(frame, 100, 4 * 160 + 30);  // part of a fifth row shows
        Post(frame, view, WM_KEYDOWN, VK_END);
        top = 996;
        StepAndCheck(frame, view, SB_LINEUP, 4, top, 1, 1000, 5);  // across the wrap at the first steps
        Post(frame, view, WM_KEYDOWN, VK_HOME);
        for (int i = 0; i < 50; ++i) Post(frame, view, WM_KEYDOWN, VK_NEXT);
        top = 200;  // beyond the wrap of the capped range
        ASSERT_EQ(Names(view), Drawings(200, 5, 1000));
        StepAndCheck(frame, view, SB_LINEDOWN, 3, top, 1, 1000, 5);
        StepAndCheck(frame, view, SB_LINEUP, 6, top, 1, 1000, 5);
      },
      100, 160 - CaptionHeight());
  Run(
      5 * 178 + 20, 4 * 160 + 30,
      [&](HWND frame, HWND view) {
        Post(frame, view, WM_KEYDOWN, VK_END);        // 200 rows of 5: the range is not capped
        SizeView(frame, 4 * 178 + 20, 4 * 160 + 30);  // 250 rows of 4: it is
        Sync(SearchBox(frame));
        top = 5 * 196 / 4;
        ASSERT_EQ(Names(view), Drawings(top * 4, 20, 1000));
        StepAndCheck(frame, view, SB_LINEUP, 50, top, 4, 1000, 5);
        StepAndCheck(frame, view, SB_LINEDOWN, 3, top, 4, 1000, 5);
      },
      173, 160 - CaptionHeight());
}

TEST_F(ThumbView, AStateFilePictureSizeTheViewCannotShowIsNotTaken) {
  MakeDrawings(3);
  for (const auto &[stored, shown] : std::vector<std::pair<int, int>>{{-CaptionHeight(), 143}, {-20, 143}, {100000, 4096}})
    Run(
        4 * 178 + 20, 400,
        [&, shown = shown](HWND, HWND view) { EXPECT_EQ(Tiles(view)[0].rect.bottom - Tiles(view)[0].rect.top, shown); }, 173,
        stored);
}

TEST_F(ThumbView, PictureSizesStepAndKeepTheTopRowsFirstDrawing) {
  const std::vector<std::array<int, 3>> steps{
      {kIncrease, 216, 179}, {kIncrease, 270, 224}, {kIncrease, 338, 280}, {kIncrease, 423, 350}, {kIncrease, 423, 350},
      {kDecrease, 338, 280}, {kDecrease, 270, 224}, {kDecrease, 216, 179}, {kDecrease, 173, 143}, {kDecrease, 138, 114},
      {kDecrease, 110, 91},  {kDecrease, 88, 73},   {kDecrease, 70, 58},   {kDecrease, 56, 46},   {kDecrease, 45, 37},
      {kDecrease, 36, 30},   {kDecrease, 29, 24},   {kDecrease, 23, 19},   {kDecrease, 23, 19}};
  MakeDrawings(30);
  Run(4 * 178 + 20, 400, [&](HWND frame, HWND view) {
    SendMessageA(SearchBox(frame), WM_SETTEXT, 0, LPARAM("d010"));
    for (const auto &[command, width, height] : steps) {
      const std::string first = Tiles(view)[0].name;
      SendMessageA(frame, WM_COMMAND, command, 0);
      const std::vector<Tile> tiles = Tiles(view);
      EXPECT_EQ(tiles[0].rect.right - tiles[0].rect.left, width);
      EXPECT_EQ(tiles[0].rect.bottom - tiles[0].rect.top, height);
      EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(), [&](const Tile &t) { return t.rect.top == 0 && t.name == first; }));
    }
  });
}

TEST_F(ThumbView, ClicksMarkDrawingsAndBothMenusActOnTheMarks) {
  // The tile; the buttons of a left click on it, or the key that chooses from its menu instead;
  // then the marks, Insert enabled or not, and the title after the folder (null: unchanged).
  const std::vector<std::tuple<int, WPARAM, WPARAM, std::vector<int>, bool, const char *>> cases{
      {0, MK_LBUTTON, 0, {0}, true, "\\d000.dwg"},
      {1, MK_LBUTTON | MK_CONTROL, 0, {0, 1}, true, "\\d001.dwg"},
      {1, MK_LBUTTON | MK_CONTROL, 0, {0}, false, ""},
      {2, MK_LBUTTON | MK_SHIFT, 0, {0}, false, nullptr},
      {2, MK_LBUTTON, 0, {2}, true, "\\d002.dwg"},
      {3, 0, 'C', {2, 3}, true, "\\d003.dwg"},
      {4, 0, 'D', {}, false, ""}};  // refused, rescanned
  MakeDrawings(6);
  const ScratchFolder elsewhere("thumbview-other");
  const std::string other = elsewhere.File("new.dwg", "");
  std::vector<std::string> copiedFromMenu;
  Run(4 * 178 + 20, 400, [&](HWND frame, HWND view) {
    std::string shownTitle = WindowText(frame);
    for (const auto &[tile, buttons, menu, marked, accept, title] : cases) {
      if (menu)
        ChooseFromContextMenu(frame, Tiles(view)[tile].hwnd, menu, menu == 'D' ? IDNO : 0);
      else
        Post(frame, Tiles(view)[tile].hwnd, WM_LBUTTONDOWN, buttons);
      if (title) shownTitle = Folder() + title;
      EXPECT_EQ(Marked(view), marked) << tile;
      EXPECT_EQ(SendMessageA(ToolBars(frame)[1], TB_ISBUTTONENABLED, 32795, 0) != 0, accept) << tile;
      EXPECT_EQ(WindowText(frame), shownTitle) << tile;
      if (menu == 'C') copiedFromMenu = ClipboardPaths();
    }
    PutFileOnClipboard(other);
    ChooseFromContextMenu(frame, view, 'P', 0, MAKELPARAM(4 * 178 + 10, 5));  // the background's &Paste
    EXPECT_EQ(Names(view, false).back(), "new.dwg");
  });
  EXPECT_EQ(copiedFromMenu, (std::vector<std::string>{Folder() + "\\d002.dwg", Folder() + "\\d003.dwg"}));
  EXPECT_NE(GetFileAttributesA(m_folder.File("d004.dwg").c_str()), INVALID_FILE_ATTRIBUTES) << "the refused delete";
}

// The text the view's tooltip gives for a tile: the tooltip is the window of the view's thread
// that knows the tile.
std::string TooltipOf(HWND frame, HWND tile) {
  char buffer[256] = "";
  TTTOOLINFOA tool{sizeof tool, 0, tile, reinterpret_cast<UINT_PTR>(tile), {}, nullptr, buffer, 0, nullptr};
  const auto ask = [](HWND tip, LPARAM tool) {
    SendMessageA(tip, TTM_GETTEXTA, 256, tool);
    return BOOL(!*reinterpret_cast<TTTOOLINFOA *>(tool)->lpszText);
  };
  EnumThreadWindows(GetWindowThreadProcessId(frame, nullptr), ask, reinterpret_cast<LPARAM>(&tool));
  return buffer;
}

TEST_F(ThumbView, SearchFindsByPrefixClickingTheBoxEmptiesItAndTheTooltipNamesSizeAndDate) {
  for (const char *name : {"Plan.dwg", "plot.dwg"}) m_folder.File(name, "");
  const std::string file = m_folder.File("a.dwg", "12345");
  SYSTEMTIME local{2026, 3, 0, 7, 9, 5, 8, 0}, utc;
  FILETIME written;
  TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc);
  SystemTimeToFileTime(&utc, &written);
  HANDLE handle = CreateFileA(file.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  SetFileTime(handle, nullptr, nullptr, &written);
  CloseHandle(handle);
  Run(4 * 178 + 20, 400, [&](HWND frame, HWND view) {
    const std::vector<Tile> tiles = Tiles(view);  // room for 4 columns: 3 tiles in one row
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[2].rect.left * 1000 + tiles[2].rect.top, 356 * 1000);
    const std::string tooltip = "a.dwg" + std::string(15, ' ') + "Size=5" + std::string(14, ' ') + "07/03/2026;09.05.08";
    EXPECT_EQ(TooltipOf(frame, tiles[0].hwnd), tooltip);
    SendMessageA(SearchBox(frame), WM_SETTEXT, 0, LPARAM("pl"));  // the first of two in the order
    EXPECT_EQ(Marked(view), std::vector<int>{1});
    Post(frame, SearchBox(frame), WM_LBUTTONDOWN, MK_LBUTTON);
    EXPECT_EQ(WindowText(SearchBox(frame)), "");
    EXPECT_EQ(WindowText(frame), Folder() + "\\plan.dwg");
  });
}

// A double click on a caption box starts its rename, as a person's click, release and second click.
void StartRename(HWND frame, HWND caption) {
  PostMessageA(caption, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  PostMessageA(caption, WM_LBUTTONUP, 0, 0);
  Post(frame, caption, WM_LBUTTONDBLCLK, MK_LBUTTON);
}
bool ReadOnly(HWND edit) { return (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) != 0; }

// A rename takes only a plain file name and says which rule a refused one breaks. A rename given
// up (Escape, Tab, Page Up, which rebuilds every tile, a click on another tile) leaves the file
// and shows its name. No rename is then left to take an Enter: it accepts the drawing clicked,
// returned as a nested list.
TEST_F(ThumbView, ARenameTakesOnlyAPlainFileNameAndEditingKeysMoveTheCaretOfACaptionBeingRenamed) {
  const std::string outside = Folder().substr(Folder().rfind('\\') + 1) + ".dwg";  // a name no other run leaves
  const char *separator = "cannot contain \\, / or :";
  // Each rule once (every name of each rule: PlainFileNameTest), both ways a name could lead out of the folder.
  const std::vector<std::pair<std::string, const char *>> refused{
      {"", "empty"},          {"..\\" + outside, separator},        {"c:" + outside, separator},
      {"con.dwg", "name devices"}, {"plan.", "end with a dot or a space"}, {"a<b.dwg", "control characters or any of"},
      {"d005.dwg", "\"d005.dwg\" is already in this folder"},      {"good.dwg", nullptr}};
  MakeDrawings(12);
  std::vector<std::string> renamed = Drawings(0, 12, 12);
  renamed.erase(renamed.begin() + 4);
  renamed.push_back("good.dwg");
  const auto renameAndGiveUp = [&](HWND frame, HWND view) {
    bool fromMenu = false;
    for (const auto &[typed, rule] : refused) {
      HWND caption = TileNamed(view, "d004.dwg").caption;
      if ((fromMenu = !fromMenu))  // every other rename from the tile menu
        ChooseFromContextMenu(frame, TileNamed(view, "d004.dwg").hwnd, 'R');
      else
        StartRename(frame, caption);
      SendMessageA(caption, WM_SETTEXT, 0, LPARAM(typed.c_str()));
      PostMessageA(caption, WM_KEYDOWN, VK_RETURN, 0);
      if (!rule) break;
      // The refusal's message box: its text, then OK, and the box gone and the focus given on inside
      // the frame before the next click. Refusing an existing name, the box's own loop runs a sort
      // that builds every tile anew.
      const bool rebuilt = typed == "d005.dwg";
      HWND box = WaitForWindow("#32770", "Rename", 10000);
      if (!box) break;
      if (rebuilt) SendMessageA(frame, WM_COMMAND, kSortByName, 0);
      std::string message;
      for (HWND child : Children(box, "Static")) message += WindowText(child);
      SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
      for (int waited = 0; waited < 5000 && (IsWindow(box) || !FocusOf(frame)); waited += 10) Sleep(10);
      Sync(SearchBox(frame));
      EXPECT_NE(message.find("\"d004.dwg\" was not renamed."), std::string::npos) << typed << ": " << message;
      EXPECT_NE(message.find(rule), std::string::npos) << typed << ": " << message;
      EXPECT_EQ(Names(view, false), Drawings(0, 12, 12)) << typed;
      EXPECT_TRUE(rebuilt ? !IsWindow(caption) : ReadOnly(caption)) << typed;
    }
    Sync(SearchBox(frame));
    EXPECT_EQ(Names(view, false), renamed);

    HWND caption = Tiles(view)[4].caption;  // d005.dwg
    StartRename(frame, caption);
    // The rename starts with the name selected, not ".dwg"; then the keys move the caret.
    const std::vector<std::array<DWORD, 3>> carets{{0, 0, 4}, {VK_HOME, 0, 0}, {VK_END, 8, 8}, {VK_LEFT, 7, 7}, {VK_RIGHT, 8, 8}};
    for (const auto &[key, from, to] : carets) {
      if (key) Post(frame, caption, WM_KEYDOWN, key);
      EXPECT_EQ(SendMessageA(caption, EM_GETSEL, 0, 0), MAKELRESULT(from, to)) << key;
      EXPECT_TRUE(IsWindow(caption) && !ReadOnly(caption)) << key;
    }
    SendMessageA(caption, EM_SETSEL, 0, 4);
    Post(frame, caption, WM_KEYDOWN, VK_DELETE);  // the frame's Delete clears the selected text
    EXPECT_EQ(WindowText(caption), ".dwg");
    for (const WPARAM key : {VK_ESCAPE, VK_TAB, VK_PRIOR}) {
      if (key != VK_ESCAPE) {
        caption = Tiles(view)[4].caption;
        StartRename(frame, caption);
        EXPECT_FALSE(ReadOnly(caption)) << key;
        SendMessageA(caption, WM_SETTEXT, 0, LPARAM("x.dwg"));
      }
      Post(frame, caption, WM_KEYDOWN, key);
      EXPECT_EQ(Names(view, false), renamed) << key;
    }
    caption = Tiles(view)[0].caption;
    StartRename(frame, caption);
    SendMessageA(caption, EM_SETSEL, 0, 4);  // "d000" of d000.dwg
    Post(frame, Tiles(view)[1].hwnd, WM_LBUTTONDOWN, MK_LBUTTON);
    EXPECT_EQ(WindowText(caption), "d000.dwg");
    EXPECT_TRUE(ReadOnly(caption));
    EXPECT_EQ(Marked(view), std::vector<int>{1});
    PostMessageA(caption, WM_KEYDOWN, VK_RETURN, 0);
  };
  const BrowseOutcome outcome = Run(4 * 178 + 20, 400, renameAndGiveUp, 0, 0, false);
  const std::string chosen = Folder() + "\\d001.dwg";
  EXPECT_EQ(outcome.kinds, (std::vector<int>{RTSTR, RTLB, RTSTR, RTSTR, RTSTR, RTLE}));
  EXPECT_EQ(outcome.texts, (std::vector<std::wstring>{std::wstring(chosen.begin(), chosen.end()), L"", L"", L""}));
  EXPECT_EQ(FilesIn(Folder()), renamed);
  EXPECT_EQ(GetFileAttributesA((Folder() + "\\..\\" + outside).c_str()), INVALID_FILE_ATTRIBUTES);
}

// A caption box the ring reuses for another drawing starts clean; then, from the top, what is
// marked shows its mark through the ring's turns and the tile menu's Delete takes exactly that.
TEST_F(ThumbView, AReusedCaptionBoxStartsCleanAndDeleteTakesExactlyWhatIsVisiblyMarked) {
  MakeDrawings(40);  // 4 columns, 2 visible rows: a ring of 16 slots, d016 takes the slot of d000
  Run(4 * 178 + 20, 2 * m_step, [&](HWND frame, HWND view) {
    HWND first = Tiles(view)[0].caption;
    StartRename(frame, first);
    SendMessageA(first, WM_SETTEXT, 0, LPARAM("typed.dwg"));
    Post(frame, first, WM_KEYDOWN, VK_ESCAPE);
    for (int i = 0; i < 3; ++i) Post(frame, view, WM_VSCROLL, SB_LINEDOWN);
    ASSERT_EQ(Names(view), Drawings(12, 8, 40));
    HWND reused = TileNamed(view, "d016.dwg").caption;
    PostMessageA(reused, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    Post(frame, reused, WM_LBUTTONUP, 0);
    Post(frame, view, WM_VSCROLL, SB_LINEUP);  // the view takes the focus from the caption
    EXPECT_EQ(Names(view, false), Drawings(8, 16, 40));
    StartRename(frame, Tiles(view)[8].caption);
    SendMessageA(Tiles(view)[8].caption, WM_SETTEXT, 0, LPARAM("moved.dwg"));
    Post(frame, Tiles(view)[8].caption, WM_KEYDOWN, VK_RETURN);

    Post(frame, view, WM_KEYDOWN, VK_HOME);
    SendMessageA(frame, WM_COMMAND, kMarkAll, 0);
    EXPECT_EQ(Marked(view).size(), Tiles(view).size()) << "every caption of the ring shows its mark";
    Post(frame, Tiles(view)[1].hwnd, WM_LBUTTONDOWN, MK_LBUTTON);
    Post(frame, Tiles(view)[2].hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL);
    PostMessageA(Tiles(view)[2].caption, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    Post(frame, Tiles(view)[2].caption, WM_LBUTTONUP, 0);
    EXPECT_EQ(Marked(view), (std::vector<int>{1, 2}));
    for (const WPARAM code : {SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_LINEUP})
      Post(frame, view, WM_VSCROLL, code);
    EXPECT_EQ(Marked(view), (std::vector<int>{1, 2}));
    ChooseFromContextMenu(frame, Tiles(view)[2].hwnd, 'D', IDYES);
  });
  std::vector<std::string> expected = Drawings(0, 40, 40);
  expected[16] = "moved.dwg";
  expected.erase(expected.begin() + 1, expected.begin() + 3);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FilesIn(Folder()), expected);
  for (const char *name : {"d001.dwg", "d002.dwg"}) RemoveFromTrash(name);
}

TEST_F(ThumbView, TheThumbJumpsToItsRowOfAHundredThousandAndTheLineKeysGoOnFromThere) {
  constexpr int kRecords = 100000, kLastTop = kRecords / 4 - 4;
  const auto drawings = [](int first, int count) { return Drawings(first, count, kRecords, 6); };
  Run(
      4 * 178 + 20, 4 * m_step,
      [&](HWND frame, HWND view) {
        SCROLLINFO bar{sizeof bar, SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(view, SB_VERT, &bar);
        const int limit = bar.nMax - static_cast<int>(bar.nPage) + 1, middle = limit / 2;
        const int row = static_cast<int>(static_cast<long long>(middle) * kLastTop / limit);
        // While dragged the thumb names its row and leaves the tiles; let go, the rows are built there.
        Post(frame, view, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, middle));
        EXPECT_EQ(StatusText(frame), drawings(row * 4, 1)[0]);
        EXPECT_EQ(Names(view), drawings(0, 16));
        Post(frame, view, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, middle));
        ASSERT_EQ(Names(view), drawings(row * 4, 16));
        EXPECT_NEAR(GetScrollPos(view, SB_VERT), middle, m_step);
        // Down and back up past the row of the jump, every visible row filled in its place.
        const std::vector<std::pair<WPARAM, int>> steps{{SB_LINEDOWN, 1}, {SB_LINEDOWN, 2}, {SB_LINEUP, 1},  {SB_LINEUP, 0},
                                                        {SB_LINEUP, -1},  {SB_LINEUP, -2},  {SB_LINEUP, -3}, {SB_LINEDOWN, -2}};
        for (const auto &[step, offset] : steps) {
          Post(frame, view, WM_VSCROLL, step);
          EXPECT_EQ(Names(view), drawings((row + offset) * 4, 16)) << offset;
        }
        // The thumb let go at the end of its track shows the last rows.
        Post(frame, view, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, limit));
        EXPECT_EQ(Names(view), drawings(kLastTop * 4, 16));
        Post(frame, view, WM_VSCROLL, SB_LINEUP);
        EXPECT_EQ(Names(view), drawings((kLastTop - 1) * 4, 16));
      },
      0, 0, true, "Z:\\tmp\\lumvex-test-view-100k");  // made by the build, empty drawings
}
}  // namespace
