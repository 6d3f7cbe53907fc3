// Which drawing a browse call returns and which files it touches, on real windows: a watcher
// thread chooses as a person would (a click, the search, the remembered drawing), then presses Insert.
#include "ScratchFolder.h"
#include "TreeWatch.h"
#include "ViewWatch.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

namespace {
constexpr int kAccept = 32795, kCancel = 32796, kMarkAll = 32793, kPaste = 0xE125;
constexpr UINT kBackgroundPaste = 2;

// What the person sees of the choice: the title, Insert enabled or not, the marked tiles.
using Choice = std::tuple<std::string, bool, std::vector<std::string>>;

Choice Shown(HWND frame) {
  Choice choice{WindowText(frame), SendMessageA(ToolBars(frame)[1], TB_ISBUTTONENABLED, kAccept, 0) != 0, {}};
  for (const Tile &tile : Tiles(ViewOf(frame)))
    if (tile.marked) std::get<2>(choice).push_back(tile.name);
  return choice;
}

void Click(HWND box, HWND window, UINT down, WPARAM buttons) {
  PostMessageA(window, down, buttons, 0);
  PostMessageA(window, down + 1, 0, 0);
  Sync(box);
}

// Clicks the Insert button as the mouse does; a disabled one does nothing, and the browse is
// then closed.
void PressInsertThenClose(HWND frame) {
  if (ToolBars(frame).size() != 2) return;  // the browse has ended already
  HWND bar = ToolBars(frame)[1];
  RECT button{};
  SendMessageA(bar, TB_GETRECT, kAccept, reinterpret_cast<LPARAM>(&button));
  const LPARAM centre = MAKELPARAM((button.left + button.right) / 2, (button.top + button.bottom) / 2);
  PostMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  PostMessageA(bar, WM_LBUTTONUP, 0, centre);
  PostMessageA(frame, WM_COMMAND, kCancel, 0);
}

class ChosenDrawing : public BrowseTest {
 protected:
  // Browses the scratch folder, written with "/" as LISP programs write it, with `remembered` as
  // the drawing of the last browse; the watcher gets the frame and its search box, and Insert is
  // pressed after it.
  std::wstring Run(const std::string &remembered, const std::function<void(HWND frame, HWND box)> &watcher) {
    m_state.Write("[CurrentPath]\r\nPath=\r\nName=" + remembered +
                  "\r\nShellPath=\r\n\r\n[Size]\r\nSplitterSize=120\r\nWindowWidth=1000\r\nWindowHeight=700\r\n\r\n"
                  "[View]\r\nPictureWidth=0\r\nPictureHeight=0\r\nSort=0\r\n");
    std::string start = Folder() + "\\";
    std::replace(start.begin(), start.end(), '\\', '/');
    const BrowseOutcome outcome = Browse(BrowseArgs(start), [&](HWND frame) {
      HWND box = Children(ToolBars(frame)[0], "Edit")[0];
      if (!Sync(box)) return;
      watcher(frame, box);
      PressInsertThenClose(frame);
    });
    EXPECT_TRUE(outcome.watcherFoundFrame);
    return outcome.resultKind == RTNIL ? L"nil" : outcome.texts.empty() ? L"<nothing>" : outcome.texts[0];
  }
  std::string Folder() const { return m_folder.Path(); }
  std::wstring Returned(const std::string &name) const { return std::filesystem::path(Folder() + "\\" + name).wstring(); }
  bool OnDisk(const std::string &name) const { return GetFileAttributesA(m_folder.File(name).c_str()) != INVALID_FILE_ATTRIBUTES; }

  ScratchFolder m_folder{"chosen"};
};

// The remembered drawing is chosen when the search finds it.
TEST_F(ChosenDrawing, ClickSearchOrTheRememberedNameThenInsertReturnsTheDrawingMarkedAndNamedInTheTitle) {
  for (const char *name : {"a.dwg", "plan.dwg", "plan2.dwg"}) m_folder.File(name, "");
  // The remembered drawing, the one clicked, the text typed; the drawing chosen, or none.
  const std::array<std::string, 4> rows[] = {{"", "plan.dwg", "", "plan.dwg"},   {"", "", "plan.dwg", "plan.dwg"},
                                             {"", "", "PLAN2", "plan2.dwg"},     {"", "a.dwg", "plx", ""},
                                             {"plan2.dwg", "", "", "plan2.dwg"}, {"gone.dwg", "", "", ""}};
  for (const auto &[remembered, clicked, typed, chosen] : rows) {
    Choice shown{};
    const std::wstring returned = Run(remembered, [&, clicked = clicked, typed = typed](HWND frame, HWND box) {
      if (!clicked.empty()) Click(box, TileNamed(ViewOf(frame), clicked).hwnd, WM_LBUTTONDOWN, MK_LBUTTON);
      if (!typed.empty()) SendMessageA(box, WM_SETTEXT, 0, LPARAM(typed.c_str()));
      // End requests posted to any window but the host dialog are not the explorer's.
      for (HWND other : {frame, ViewOf(frame), box}) PostMessageA(other, WM_APP, 2, 0);
      PostThreadMessageA(GetWindowThreadProcessId(frame, nullptr), WM_APP, 2, 0);
      if (Sync(box)) shown = Shown(frame);
    });
    const Choice expected = chosen.empty() ? Choice{Folder(), false, {}} : Choice{Folder() + "\\" + chosen, true, {chosen}};
    EXPECT_EQ(shown, expected) << remembered << clicked << typed;
    EXPECT_EQ(returned, chosen.empty() ? L"nil" : Returned(chosen)) << remembered << clicked << typed;
  }
}

// After a delete too: ThumbView's refused delete, which reads the folder again the same way.
TEST_F(ChosenDrawing, AfterRenameOrPasteNothingIsChosenUntilTheUserChoosesAgain) {
  const ScratchFolder elsewhere("chosen-paste");
  const std::string pasted = elsewhere.File("new.dwg", "");
  const std::pair<std::string, std::vector<std::string>> rows[] = {{"rename", {"a.dwg", "plan3.dwg"}},
                                                                   {"paste", {"a.dwg", "new.dwg", "plan.dwg"}}};
  for (const auto &[action, left] : rows) {  // and the files left on disk
    for (const char *name : {"a.dwg", "plan.dwg"}) m_folder.File(name, "");
    Choice shown{};
    const std::wstring returned = Run("", [&, action = action](HWND frame, HWND box) {
      const Tile plan = TileNamed(ViewOf(frame), "plan.dwg");
      Click(box, plan.hwnd, WM_LBUTTONDOWN, MK_LBUTTON);
      if (action == "rename") {
        Click(box, plan.caption, WM_LBUTTONDBLCLK, MK_LBUTTON);
        SendMessageA(plan.caption, WM_SETTEXT, 0, LPARAM("plan3.dwg"));
        PostMessageA(plan.caption, WM_KEYDOWN, VK_RETURN, 0);
      } else {
        PutFileOnClipboard(pasted);
        PostMessageA(frame, WM_COMMAND, kPaste, 0);
      }
      if (Sync(box)) shown = Shown(frame);
    });
    EXPECT_EQ(shown, (Choice{Folder(), false, {}})) << action;
    EXPECT_EQ(returned, L"nil") << action;
    std::vector<std::string> onDisk;
    for (const char *name : {"a.dwg", "new.dwg", "plan.dwg", "plan3.dwg"})
      if (OnDisk(name)) onDisk.push_back(name), DeleteFileA(m_folder.File(name).c_str());
    EXPECT_EQ(onDisk, left) << action;
  }
}

// My Computer has no file-system folder: nothing is shown, nothing chosen, nothing pasted.
TEST_F(ChosenDrawing, WhereNoFolderIsShownPasteIsDisabledAndPastesNothing) {
  m_folder.File("a.dwg", "");
  const ScratchFolder elsewhere("chosen-nofolder");
  PutFileOnClipboard(elsewhere.File("new.dwg", ""));
  Choice shown{};
  UINT pasteState = 0;
  const std::wstring returned = Run("a.dwg", [&](HWND frame, HWND box) {
    HWND tree = FindTree(frame);
    HTREEITEM computer = ChildNamed(tree, TreeNext(tree, nullptr, TVGN_ROOT), "My Computer");
    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(computer));
    PostMessageA(frame, WM_COMMAND, kPaste, 0);
    std::thread menu([&] {
      HWND popup = WaitForWindow("#32768", nullptr, 5000);
      pasteState = GetMenuState(reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0)), kBackgroundPaste, MF_BYCOMMAND);
      PostMessageA(popup, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    Click(box, ViewOf(frame), WM_RBUTTONDOWN, MK_RBUTTON);
    menu.join();
    if (Sync(box)) shown = Shown(frame);
  });
  EXPECT_EQ(shown, (Choice{"Desktop\\My Computer", false, {}}));
  EXPECT_TRUE(pasteState & MF_GRAYED) << "the view's Paste";
  EXPECT_FALSE(OnDisk("new.dwg"));
  EXPECT_EQ(returned, L"nil");
}

// Under code page 1252 "план.dwg" and "日本.dwg" read "????.dwg" and "??.dwg", and "plān.dwg"
// reads "plan.dwg", another file: they are left out, and the status bar says how many.
TEST_F(ChosenDrawing, NamesTheCodePageCannotHoldAreLeftOutAndCounted) {
  ASSERT_EQ(GetACP(), 1252u);
  const std::wstring folder = std::filesystem::path(Folder()).wstring() + L"\\";
  const std::wstring unheld[] = {L"\u043f\u043b\u0430\u043d.dwg", L"\u65e5\u672c.dwg", L"pl\u0101n.dwg"};
  for (const std::wstring &name : unheld) CloseHandle(CreateFileW((folder + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
  for (const char *name : {"a.dwg", "plan.dwg"}) m_folder.File(name, "");
  std::vector<std::string> names;
  std::string status;
  Run("", [&](HWND frame, HWND) {
    for (const Tile &tile : Tiles(ViewOf(frame))) names.push_back(tile.name);
    status = StatusText(frame);
    PostMessageA(frame, WM_COMMAND, kMarkAll, 0);
    ChooseFromContextMenu(frame, ViewOf(frame), 'D', IDYES);
  });
  EXPECT_EQ(names, (std::vector<std::string>{"a.dwg", "plan.dwg"}));
  EXPECT_EQ(status, "3 drawings are not shown: their names have characters that this system's code page cannot hold");
  EXPECT_FALSE(OnDisk("a.dwg"));
  EXPECT_FALSE(OnDisk("plan.dwg"));
  for (const std::wstring &name : unheld)
    EXPECT_NE(GetFileAttributesW((folder + name).c_str()), INVALID_FILE_ATTRIBUTES) << "a file left out is never touched";
}
}  // namespace
