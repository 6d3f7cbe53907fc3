// The explorer frame of a browse call, on real windows: layout, commands, check marks, how the
// browse ends and what it leaves in the state file; it first shows only at its remembered place
// (or maximised), and a window it cannot make ends the browse as cancelled at once.
#include "ScratchFolder.h"
#include "ViewWatch.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <memory>

namespace {
// WM_COMMAND ids that the frame handles; the tests post or send them to the frame as its menus and
// buttons would.
constexpr int kAccept = 32795, kCancel = 32796, kSortByName = 32799, kSortByDate = 32788, kSortBySize = 32789;
constexpr int kAppExit = 0xE141, kViewToolbar = 0xE800, kViewStatusBar = 0xE801, kEditPaste = 0xE125;

// Builds a state file in the layout the browse reads and writes back: three sections, each line
// ended by CRLF and each section by a blank line. The picture sizes are always 0 and the splitter
// always 150, so only the sort key, the window size and the remembered place vary.
std::string StateFile(int sort, int width, int height, const std::string &path = "", const std::string &name = "",
                      const std::string &shellPath = "") {
  std::ostringstream ini;
  ini << "[CurrentPath]\r\nPath=" << path << "\r\nName=" << name << "\r\nShellPath=" << shellPath << "\r\n\r\n"
      << "[Size]\r\nSplitterSize=150\r\nWindowWidth=" << width << "\r\nWindowHeight=" << height << "\r\n\r\n"
      << "[View]\r\nPictureWidth=0\r\nPictureHeight=0\r\nSort=" << sort << "\r\n\r\n";
  return ini.str();
}

// The marker starts with CRLF so that a key matches only at the start of a line: "\r\nPath=" does
// not match inside "ShellPath=". A key that is absent gives "<missing>", which no stored value
// equals. When the value is the last text with no CRLF after it, find gives npos and substr takes
// the rest of the text.
std::string IniValue(const std::string &ini, const std::string &key) {
  const std::string marker = "\r\n" + key + "=";
  const size_t at = ini.find(marker);
  if (at == std::string::npos) return "<missing>";
  const size_t start = at + marker.size();
  return ini.substr(start, ini.find("\r\n", start) - start);
}

// Posted, not sent, so the command waits in the queue until the frame's modal loop takes it.
void Command(HWND frame, int id) { PostMessageA(frame, WM_COMMAND, id, 0); }

using ExplorerFrame = BrowseTest;

std::vector<std::string> Texts(const std::vector<HWND> &windows) {
  std::vector<std::string> texts;
  for (HWND window : windows) texts.push_back(WindowText(window));
  return texts;
}

// The frame as it first shows; then F6, the frame's accelerator for the next pane, pressed in
// the left pane inside the modal loop; the menu prompts in the status bar; and the View menu's
// commands, which hide the top tool bar and the status bar.
void LookAtTheFrame(HWND frame) {
  EXPECT_EQ(WindowText(frame), "ombra3");
  const std::vector<HWND> bars = ToolBars(frame);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(ToolBarIds(bars[0]), (std::vector<int>{32771, 0, 32774, 0, 32775, 0, 32782, 0, 32804, 32790, 32805}));
  EXPECT_EQ(ToolBarIds(bars[1]), (std::vector<int>{kAccept, 0, kCancel}));
  EXPECT_EQ(Texts(Children(bars[0], "STATIC")), (std::vector<std::string>{"Search:", " Layer name:"}));
  const std::vector<HWND> captions = Children(bars[1], "STATIC");
  EXPECT_EQ(Texts(captions), (std::vector<std::string>{"Insert", "Close"}));
  for (size_t i = 0; i < captions.size(); ++i) {  // each centred over its button and narrower than it
    RECT caption, button;
    GetWindowRect(captions[i], &caption);
    // TB_GETITEMRECT takes a button index, not an id. The bar holds Insert, a zero-id item and
    // Close, so i = 0 reads index 0 and i = 1 reads index 2.
    SendMessageA(bars[1], TB_GETITEMRECT, 2 * i, reinterpret_cast<LPARAM>(&button));
    // The button rectangle is in the bar's client coordinates. It is mapped to the screen so it
    // can be compared with the caption's window rectangle.
    MapWindowPoints(bars[1], nullptr, reinterpret_cast<POINT *>(&button), 2);
    EXPECT_NEAR((caption.left + caption.right) / 2, (button.left + button.right) / 2, 1) << "caption " << i;
    EXPECT_LT(caption.right - caption.left, button.right - button.left) << "caption " << i;
  }
  EXPECT_FALSE(SendMessageA(bars[1], TB_ISBUTTONENABLED, kAccept, 0)) << "nothing is chosen yet";
  HWND status = FindWindowExA(frame, nullptr, STATUSCLASSNAMEA, nullptr);
  EXPECT_EQ(SendMessageA(status, SB_GETPARTS, 0, 0), 4);
  EXPECT_EQ(StatusText(frame), "Ready");

  // The F6 check needs the focus settled first; otherwise a late focus change could override the
  // key's move.
  WaitForSteadyFocus(frame);
  HWND splitter = GetDlgItem(frame, 0xE900);
  Post(frame, GetDlgItem(splitter, 0xE900), WM_KEYDOWN, VK_F6);
  EXPECT_EQ(FocusOf(frame), GetDlgItem(splitter, 0xE901)) << "F6 moves the focus to the right pane";

  // An item id with MF_STRING shows that item's prompt in the status bar, here the Sort menu's
  // "Sort by name".
  SendMessageA(frame, WM_MENUSELECT, MAKEWPARAM(kSortByName, MF_STRING), reinterpret_cast<LPARAM>(GetSubMenu(GetMenu(frame), 2)));
  EXPECT_EQ(StatusText(frame), "Sort by name");
  // A popup with item 0 has no prompt of its own, so the status text is cleared.
  SendMessageA(frame, WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP), reinterpret_cast<LPARAM>(GetMenu(frame)));
  EXPECT_EQ(StatusText(frame), "");
  // Flags 0xFFFF with a null menu is how Windows reports that the menu closed, which puts "Ready"
  // back.
  SendMessageA(frame, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ(StatusText(frame), "Ready") << "after the menu closes";

  // Sent rather than posted, so both toggles have run before the bars and the menu are read.
  SendMessageA(frame, WM_COMMAND, kViewToolbar, 0);
  SendMessageA(frame, WM_COMMAND, kViewStatusBar, 0);
  HMENU view = GetSubMenu(GetMenu(frame), 1);
  // The check marks are set while the popup is being prepared, so the menu is readied as if it
  // were opening before its state is read.
  SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view), 1);
  const std::vector<bool> shown{IsWindowVisible(bars[0]) != 0, IsWindowVisible(bars[1]) != 0, IsWindowVisible(status) != 0,
                                (GetMenuState(view, kViewToolbar, MF_BYCOMMAND) & MF_CHECKED) != 0,
                                (GetMenuState(view, kViewStatusBar, MF_BYCOMMAND) & MF_CHECKED) != 0};
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false, false})) << "the toggle is the top tool bar's";
}

// The host stays disabled while the frame shows.
TEST_F(ExplorerFrame, LayoutAcceleratorsMenuPromptsAndTheViewMenu) {
  // With no state file, the frame starts from its defaults.
  m_state.Remove();
  HWND host = CreateWindowExA(0, "STATIC", "host", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  devhostSetWindows(host, nullptr);
  // Starts as true so that a watcher that never ran also fails the check below.
  bool hostEnabledDuring = true;
  const BrowseOutcome outcome = Browse(BrowseArgs(L""), [&](HWND frame) {
    hostEnabledDuring = IsWindowEnabled(host);
    LookAtTheFrame(frame);
    Command(frame, kCancel);
  });
  EXPECT_FALSE(hostEnabledDuring);
  // The host is enabled again once the browse returns.
  EXPECT_TRUE(IsWindowEnabled(host));
  devhostSetWindows(nullptr, nullptr);
  DestroyWindow(host);
  ASSERT_TRUE(outcome.watcherFoundFrame);
  EXPECT_EQ(outcome.resultKind, RTNIL);
}

TEST_F(ExplorerFrame, SortMenuChecksTheKeyAndTheSortCommandsSetIt) {
  const struct {
    int remembered, command;
    std::vector<bool> checked;
    const char *saved;
  } rows[] = {{0, 0, {true, false, false}, "0"},           {1, 0, {false, true, false}, "1"},
              {2, 0, {false, false, true}, "2"},           {7, 0, {false, false, false}, "7"},  // kept as it was
              {7, kSortBySize, {false, false, true}, "2"}, {2, kSortByName, {true, false, false}, "0"}};
  for (const auto &row : rows) {
    // Width and height of 0 leave the frame at its default size, so only the sort key matters in
    // this test.
    m_state.Write(StateFile(row.remembered, 0, 0));
    std::vector<bool> checked;
    Browse(BrowseArgs(L""), [&](HWND frame) {
      // Sent, so the sort command has changed the key before the popup is prepared.
      if (row.command) SendMessageA(frame, WM_COMMAND, row.command, 0);
      HMENU sort = GetSubMenu(GetMenu(frame), 2);
      SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sort), 2);
      // The checks are read in the order name, date, size, matching the keys 0, 1 and 2 in the
      // rows. A key of 7 checks none of them.
      for (int id : {kSortByName, kSortByDate, kSortBySize}) checked.push_back(GetMenuState(sort, id, MF_BYCOMMAND) & MF_CHECKED);
      Command(frame, kCancel);
    });
    EXPECT_EQ(checked, row.checked) << "remembered " << row.remembered << ", command " << row.command;
    // A browse that only opens and closes stores the key unchanged, even an out-of-range 7. A sort
    // command stores that command's key.
    EXPECT_EQ(IniValue(m_state.Read(), "Sort"), row.saved);
  }
}

// Every way of ending the browse stores the frame's size, here changed from the remembered one;
// a minimised frame stores the size it is restored to. The drawing of the last browse is chosen
// again, so that accept has a drawing to return.
TEST_F(ExplorerFrame, TheFirstEndMessageDecidesAcceptOrCancel) {
  ScratchFolder scratch("end");
  scratch.File("a.dwg", "");
  // Each row gives the messages the watcher posts and the result kind expected. Where two messages
  // are queued, the first one decides the result and the second finds the browse already ending.
  const std::pair<std::function<void(HWND)>, int> rows[] = {
      {[](HWND frame) { Command(frame, kAccept), PostMessageA(frame, WM_CLOSE, 0, 0); }, RTLB},
      {[](HWND frame) { Command(frame, kCancel), Command(frame, kAccept); }, RTNIL},
      {[](HWND frame) { Command(frame, kAppExit); }, RTNIL},
      {[](HWND frame) { PostMessageA(frame, WM_SYSCOMMAND, SC_CLOSE, 0); }, RTNIL},  // the close box
      {[](HWND frame) { ShowWindow(frame, SW_MINIMIZE), Command(frame, kCancel); }, RTNIL},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    // Rewritten for each row, so every row starts from 900x600 with "a.dwg" remembered.
    m_state.Write(StateFile(0, 900, 600, "", "a.dwg"));
    RECT frameRect{};
    const BrowseOutcome outcome = Browse(BrowseArgs(scratch.Path() + "\\"), [&](HWND frame) {
      // A width of 800 + i gives each row a size that differs from both 900x600 and the previous
      // row's; row 2, for example, stores 802x500. The size read back afterwards is what is
      // compared, so any adjustment the system makes to the size is allowed for.
      SetWindowPos(frame, nullptr, 0, 0, 800 + static_cast<int>(i), 500, SWP_NOMOVE | SWP_NOZORDER);
      GetWindowRect(frame, &frameRect);
      rows[i].first(frame);
    });
    EXPECT_EQ(outcome.resultKind, rows[i].second) << "way " << i;
    const std::string ini = m_state.Read();
    EXPECT_EQ(IniValue(ini, "WindowWidth") + "x" + IniValue(ini, "WindowHeight"),
              std::to_string(frameRect.right - frameRect.left) + "x" + std::to_string(frameRect.bottom - frameRect.top))
        << "way " << i;
  }
}

// Accept returns the drawing the search found for the remembered name, joined to its folder with
// one separator, and the folder's settings; the name is remembered for the next browse.
TEST_F(ExplorerFrame, AcceptReturnsThePathWithTheFolderSettingsOrThreeEmptyTexts) {
  ScratchFolder scratch("accept");
  const std::string folder = scratch.Path();
  scratch.File("plan.dwg", "");
  scratch.File("datains.ini", "[Default Parameters]\r\nLayer=WALLS\r\nLisp command=MYCMD\r\nColor=1\r\n\r\n");
  // A drawing at the root of C: checks that a start of "C:\" and the name are joined with one
  // backslash. No settings file sits next to it, so the three settings come back empty.
  const std::string root = "C:\\lumvex-accept-root.dwg";
  std::ofstream(root.c_str()) << "";
  const struct {
    std::string start, name;
    std::vector<std::wstring> texts;
  } rows[] = {{folder + "\\", "plan.dwg", {std::wstring(folder.begin(), folder.end()) + L"\\plan.dwg", L"WALLS", L"1", L"MYCMD"}},
              {"C:\\", "lumvex-accept-root.dwg", {std::wstring(root.begin(), root.end()), L"", L"", L""}}};
  for (const auto &row : rows) {
    m_state.Write(StateFile(0, 0, 0, "", row.name));
    std::string searchText;
    const BrowseOutcome outcome = Browse(BrowseArgs(row.start), [&](HWND frame) {
      searchText = WindowText(Children(ToolBars(frame)[0], "EDIT")[0]);
      Command(frame, kAccept);
      Command(frame, kCancel);  // ends the browse when accept had nothing to return
    });
    EXPECT_EQ(outcome.resultKind, RTLB);
    EXPECT_EQ(outcome.texts, row.texts);
    // The remembered name's text before its first dot: "plan.dwg" puts "plan" in the search box.
    EXPECT_EQ(searchText, row.name.substr(0, row.name.find('.'))) << "the remembered name's base name goes into the search box";
    EXPECT_EQ(IniValue(m_state.Read(), "Name"), row.name);
  }
  DeleteFileA(root.c_str());
  // After the loop, the last row's start folder is what is remembered as the path.
  EXPECT_EQ(IniValue(m_state.Read(), "Path"), "C:\\");
}

TEST_F(ExplorerFrame, PasteRescansTheFolderAndShowsItInTheTitleAndItsLayerInTheLabel) {
  ScratchFolder source("paste-source");
  const std::string drawing = source.File("door.dwg", "AC1018");
  const std::pair<const char *, const char *> rows[] = {{nullptr, " Layer name: Current"},  // no datains.ini
                                                        {"[Default Parameters]\r\nLayer=WALLS\r\n", " Layer name: WALLS"}};
  for (const auto &[settings, shownLabel] : rows) {
    ScratchFolder target("paste-target");
    const std::string folder = target.Path();
    if (settings) target.File("datains.ini", settings);
    // The folder of the last browse, as the tree names it: the browse opens there.
    m_state.Write(StateFile(0, 0, 0, folder, "", "Desktop\\My Computer\\ (C:)" + folder.substr(2)));
    SetCurrentDirectoryA(folder.c_str());
    PutFileOnClipboard(drawing);
    std::string label, title;
    Browse(BrowseArgs(L""), [&](HWND frame) {
      SendMessageA(frame, WM_COMMAND, kEditPaste, 0);
      const std::vector<HWND> bars = ToolBars(frame);
      // The last static text on the top bar is the layer label. The guard keeps an empty bar list
      // from being indexed.
      if (!bars.empty()) label = WindowText(Children(bars[0], "STATIC").back());
      title = WindowText(frame);
      Command(frame, kCancel);
    });
    // The current directory goes back to the program folder, so later rows and tests do not start
    // inside a scratch folder.
    SetCurrentDirectoryA(StateFileGuard::Narrow(ProgramFolder()).c_str());
    EXPECT_EQ(label, shownLabel);
    EXPECT_EQ(title, folder);
    EXPECT_NE(GetFileAttributesA((folder + "\\door.dwg").c_str()), INVALID_FILE_ATTRIBUTES) << "the drawing was pasted";
  }
}

using HookHandle = std::unique_ptr<HHOOK__, decltype(&UnhookWindowsHookEx)>;
HookHandle HookThisThread(int kind, HOOKPROC hook) {
  return {SetWindowsHookExA(kind, hook, nullptr, GetCurrentThreadId()), UnhookWindowsHookEx};
}

// A global because a hook procedure is a plain callback with no context argument.
std::vector<RECT> g_shownAt;  // the frame's rectangle after each change while it was shown

// WH_CALLWNDPROCRET sees each sent message after the window has handled it. The frame's rectangle
// is therefore recorded after every position change made while it is visible, and changes made
// before it first shows are skipped.
LRESULT CALLBACK RecordFramePlaces(int code, WPARAM wParam, LPARAM lParam) {
  const auto *sent = reinterpret_cast<const CWPRETSTRUCT *>(lParam);
  char name[32] = "";
  if (code == HC_ACTION && sent->message == WM_WINDOWPOSCHANGED && GetClassNameA(sent->hwnd, name, sizeof name) &&
      std::string(name) == "FwFrame128" && IsWindowVisible(sent->hwnd)) {
    RECT rect;
    GetWindowRect(sent->hwnd, &rect);
    g_shownAt.push_back(rect);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::string Size(const RECT &rect) { return std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top); }

using FrameFirstShow = BrowseTest;

TEST_F(FrameFirstShow, ShowsOnlyAtItsRememberedPlaceOrMaximised) {
  // A 600x600 frame fits on the screen. A 5000x5000 frame cannot, so it is shown maximised, and
  // its rectangle then depends on the screen, which is why only the 600 case checks the size.
  for (const int size : {600, 5000}) {
    SCOPED_TRACE(size);
    m_state.Write("[Size]\r\nSplitterSize=150\r\nWindowWidth=" + std::to_string(size) + "\r\nWindowHeight=" + std::to_string(size) +
                  "\r\n\r\n");
    g_shownAt.clear();
    RECT final{};
    bool zoomed = false;
    // The hook is per thread and the frame is created on this thread, where the browse runs.
    const HookHandle hook = HookThisThread(WH_CALLWNDPROCRET, RecordFramePlaces);
    Browse(BrowseArgs(L""), [&](HWND frame) {
      GetWindowRect(frame, &final);
      zoomed = IsZoomed(frame);
      PostMessageA(frame, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(zoomed, size == 5000);
    if (size == 600) {
      EXPECT_EQ(Size(final), "600x600");
    }
    // Without at least one recorded place, the loop below would pass without checking anything.
    ASSERT_FALSE(g_shownAt.empty());
    for (const RECT &rect : g_shownAt) EXPECT_TRUE(EqualRect(&rect, &final)) << Size(rect) << " at " << rect.left << "," << rect.top;
  }
}

// Set before the hook is installed, because RefuseClass has no other way to learn the class.
const char *g_refusedClass = "";

// Refuses the creation of every window of the class g_refusedClass.
LRESULT CALLBACK RefuseClass(int code, WPARAM wParam, LPARAM lParam) {
  char name[64] = "";
  // Returning nonzero for HCBT_CREATEWND stops the window from being created. Class names are
  // compared without case, as Windows compares them.
  if (code == HCBT_CREATEWND && GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name) &&
      lstrcmpiA(name, g_refusedClass) == 0)
    return 1;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

using ExplorerBuildFailure = BrowseTest;

TEST_F(ExplorerBuildFailure, BrowseEndsAsCancelledWithTheHostEnabledAndTheStateUntouched) {
  HWND host = CreateWindowExA(0, "STATIC", "host", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  devhostSetWindows(host, nullptr);
  const std::string remembered =
      "[CurrentPath]\r\nPath=\r\nName=plan.dwg\r\nShellPath=\r\n\r\n[Size]\r\nSplitterSize=150\r\nWindowWidth=700\r\n"
      "WindowHeight=500\r\n\r\n[View]\r\nPictureWidth=80\r\nPictureHeight=60\r\nSort=2\r\n\r\n";

  // One row for each kind of window the frame builds.
  for (const char *refused : {"FwView", TOOLBARCLASSNAMEA, STATUSCLASSNAMEA}) {
    m_state.Write(remembered);
    int resultKind = 0;
    {
      g_refusedClass = refused;
      // Scoped to the block, so the hook is gone before the host and state checks run.
      const HookHandle refuse = HookThisThread(WH_CBT, RefuseClass);
      const WaitingFor waiting(std::string("the browse to return at once without a window of ") + refused);
      EXPECT_TRUE(devhostInvoke(L"Lumvex", BrowseArgs(L"")));
      resultKind = devhostResultKind();
      devhostClearResult();
    }
    EXPECT_EQ(resultKind, RTNIL) << refused;
    EXPECT_TRUE(IsWindowEnabled(host)) << refused;
    // Compared byte for byte, including the picture sizes and sort key that the browse would
    // otherwise rewrite.
    EXPECT_EQ(m_state.Read(), remembered) << refused;
  }
  devhostSetWindows(nullptr, nullptr);
  DestroyWindow(host);
}
}  // namespace
