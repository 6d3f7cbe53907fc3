// The frame's tool bars with real input, read back from the screen: the top bar, dragged by its
// gripper, docks on any side, keeps its search box working and keeps its side for the next browse;
// the bottom bar's captions show again after a squeeze by the size grip, the accept caption enabled
// with its button.
#include "PointerInput.h"
#include "ScratchFolder.h"
#include "ScreenPixels.h"
#include "ViewWatch.h"
#include "res/resource.h"

#include <gtest/gtest.h>

namespace {
RECT ScreenRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// The top bar is the one that holds the search box; then the bottom bar, the status bar, the panes.
struct FrameParts {
  HWND top, bottom, status, panes;
};

FrameParts PartsOf(HWND frame) {
  FrameParts parts{};
  for (HWND bar : Children(frame, TOOLBARCLASSNAMEA))
    (FindWindowExA(bar, nullptr, "Edit", nullptr) ? parts.top : parts.bottom) = bar;
  parts.status = FindWindowExA(frame, nullptr, STATUSCLASSNAMEA, nullptr);
  parts.panes = GetDlgItem(frame, 0xE900);
  return parts;
}

// Where the frame gives its bars room: the client area above the status bar, on the screen.
RECT DockArea(HWND frame) {
  RECT area{};
  GetClientRect(frame, &area);
  MapWindowPoints(frame, nullptr, reinterpret_cast<POINT *>(&area), 2);
  area.bottom = ScreenRect(PartsOf(frame).status).top;
  return area;
}

// The middle of the gripper: the strip between the bar's edge and its buttons.
POINT Gripper(HWND bar) {
  const RECT window = ScreenRect(bar);
  RECT client{};
  GetClientRect(bar, &client);
  MapWindowPoints(bar, nullptr, reinterpret_cast<POINT *>(&client), 2);
  if (client.left - window.left > client.top - window.top)
    return POINT{(window.left + client.left) / 2, (window.top + window.bottom) / 2};
  return POINT{(window.left + window.right) / 2, (window.top + client.top) / 2};
}

// The side of the panes the top bar lies on, against the frame's edge there; "" when none.
std::string SideOf(HWND frame) {
  const FrameParts parts = PartsOf(frame);
  const RECT area = DockArea(frame), bar = ScreenRect(parts.top), panes = ScreenRect(parts.panes);
  const bool horizontal = bar.right - bar.left > bar.bottom - bar.top;
  const bool fullWidth = bar.left == area.left && bar.right == area.right;
  if (horizontal && fullWidth && bar.top == area.top && bar.bottom <= panes.top) return "top";
  if (horizontal && fullWidth && bar.top >= panes.bottom && bar.bottom <= area.bottom) return "bottom";
  if (!horizontal && bar.left == area.left && bar.right <= panes.left) return "left";
  if (!horizontal && bar.right == area.right && bar.left >= panes.right) return "right";
  return "";
}

// The search box, wide enough to use, and the layer label lie inside the top bar, and no part
// of the frame covers another.
void ExpectLaidOutWithoutOverlap(HWND frame, const std::string &side) {
  const FrameParts parts = PartsOf(frame);
  const RECT bar = ScreenRect(parts.top);
  for (const char *kind : {"Edit", "Static"}) {
    RECT rect = ScreenRect(FindWindowExA(parts.top, nullptr, kind, nullptr)), inside{};
    IntersectRect(&inside, &rect, &bar);
    EXPECT_TRUE(EqualRect(&inside, &rect)) << kind << " is cut off on the " << side;
    EXPECT_TRUE(kind[0] != 'E' || rect.right - rect.left >= 100) << "the search box is squeezed on the " << side;
  }
  const HWND all[] = {parts.top, parts.bottom, parts.status, parts.panes};
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = i + 1; j < 4; ++j) {
      const RECT a = ScreenRect(all[i]), b = ScreenRect(all[j]);
      RECT common{};
      EXPECT_FALSE(IntersectRect(&common, &a, &b)) << "parts " << i << " and " << j << " overlap on the " << side;
    }
}

using TopBarDock = BrowseTest;

TEST_F(TopBarDock, DraggedByItsGripperItDocksOnEverySideAndKeepsItForTheNextBrowse) {
  ScratchFolder folder("topbardock");
  for (const char *name : {"a.dwg", "plan.dwg", "plan2.dwg"}) folder.File(name, "");
  const std::string layer = "EXTERIOR WALLS LOAD-BEARING-LEVEL-2";
  folder.File("datains.ini", ("[Default Parameters]\r\nLayer=" + layer + "\r\n").c_str());
  m_state.Write("[Size]\r\nSplitterSize=150\r\nWindowWidth=1000\r\nWindowHeight=700\r\n");
  const std::string start = folder.Path() + "\\", found = start + "plan2.dwg";
  // Dropped at the middle, away from every side, the bar stays where it was.
  const std::pair<const char *, const char *> rows[] = {
      {"right", "right"}, {"bottom", "bottom"}, {"top", "top"}, {"left", "left"}, {"middle", "left"}};
  bool marked = false;
  const BrowseOutcome first = Browse(BrowseArgs(start), [&](HWND frame) {
    EXPECT_EQ(SideOf(frame), "top");
    for (const auto &[droppedAt, expected] : rows) {
      const RECT area = DockArea(frame);
      const std::string at = droppedAt;
      POINT to{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
      if (at == "left") to.x = area.left + 4;
      if (at == "right") to.x = area.right - 5;
      if (at == "top") to.y = area.top + 4;
      if (at == "bottom") to.y = area.bottom - 5;
      // Under a busy X server a press or a release is now and then lost: a drag that left the bar
      // where it was, when it was to move, is made again.
      for (int tries = 0; tries < 3; ++tries) {
        TryDrag(frame, Gripper(PartsOf(frame).top), to);
        if (SideOf(frame) == expected) break;
      }
      EXPECT_EQ(SideOf(frame), expected) << "dropped at the " << at;
      ExpectLaidOutWithoutOverlap(frame, expected);
    }
    // On its side the bar's search box still finds a drawing as the user types.
    HWND box = FindWindowExA(PartsOf(frame).top, nullptr, "Edit", nullptr);
    for (char key : std::string("plan2")) PostMessageA(box, WM_CHAR, key, 0);
    WaitUntil("the search to choose plan2.dwg", [&] { return WindowText(frame) == found; });
    marked = TileNamed(ViewOf(frame), "plan2.dwg").marked;
    PostMessageA(frame, WM_COMMAND, ID_BROWSE_ACCEPT, 0);
  });
  ASSERT_TRUE(first.watcherFoundFrame);
  EXPECT_TRUE(marked) << "the found drawing's tile is not marked";
  ASSERT_EQ(first.texts.size(), 4u);
  EXPECT_EQ(first.texts[0], std::wstring(found.begin(), found.end()));
  EXPECT_EQ(first.texts[1], std::wstring(layer.begin(), layer.end()));

  std::string reopenedOn;
  Browse(BrowseArgs(start), [&](HWND frame) {
    reopenedOn = SideOf(frame);
    ExpectLaidOutWithoutOverlap(frame, reopenedOn);
    PostMessageA(frame, WM_COMMAND, ID_BROWSE_CANCEL, 0);
  });
  EXPECT_EQ(reopenedOn, "left") << "the next browse opens with the bar where the user left it";
  EXPECT_EQ(m_state.Read().find("Dock"), std::string::npos) << "the side is the host's to keep, not the state file's";
}

// Dark pixels inside the window on the screen: the captions' letters and the buttons' pictures.
int InkOn(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  int ink = 0;
  for (DWORD pixel : ScreenPixels(rect)) ink += (pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16) < 200;
  return ink;
}

// The ink once the frame's thread has painted what it was asked to (or what it shows after 10 s).
int SettledInk(HWND frame, HWND bar, int wanted) {
  int ink = 0;
  for (int waited = 0; waited < 10000; waited += 50) {
    SendMessageA(frame, WM_NULL, 0, 0);
    ink = InkOn(bar);
    if (ink >= wanted) break;
    Sleep(50);
  }
  return ink;
}

class BottomBar : public BrowseTest {};

TEST_F(BottomBar, ShowsItsCaptionsAgainAfterTheFrameWasSqueezedAndEnlarged) {
  m_state.Write("[Size]\r\nSplitterSize=200\r\nWindowWidth=900\r\nWindowHeight=600\r\n");
  Browse(BrowseArgs(L""), [](HWND frame) {
    const std::vector<HWND> bars = ToolBars(frame);
    ASSERT_EQ(bars.size(), 2u);
    HWND bottom = bars[1];
    // The buttons take their first states once the frame is idle (Insert starts enabled, then
    // greys): the ink is taken when three reads in a row agree.
    int shown = SettledInk(frame, bottom, 1);
    for (int same = 0, waited = 0; same < 3 && waited < 10000; waited += 100) {
      Sleep(100);
      SendMessageA(frame, WM_NULL, 0, 0);
      const int now = InkOn(bottom);
      same = now == shown ? same + 1 : 0;
      shown = now;
    }
    ASSERT_GT(shown, 20) << "the bar's captions never showed";
    SetWindowPos(frame, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Its size grip, the lower right corner, dragged as far in as it goes and back out.
    for (const int way : {-1, 1}) {
      RECT rect{};
      GetWindowRect(frame, &rect);
      Drag(frame, POINT{rect.right - 2, rect.bottom - 2}, POINT{rect.right - 2 + way * 800, rect.bottom - 2 + way * 560});
    }
    EXPECT_GE(SettledInk(frame, bottom, shown), shown) << "the bar is blank after the frame grew again";
    PostMessageA(frame, WM_COMMAND, ID_BROWSE_CANCEL, 0);
  });
}

TEST_F(BottomBar, TheAcceptCaptionIsDrawnEnabledWhenTheRememberedDrawingIsFoundAtTheStart) {
  const ScratchFolder folder("bottombar");
  folder.File("a.dwg", "");
  m_state.Write("[CurrentPath]\r\nPath=\r\nName=a.dwg\r\nShellPath=\r\n\r\n[Size]\r\nSplitterSize=200\r\n"
                "WindowWidth=900\r\nWindowHeight=600\r\n");
  Browse(BrowseArgs(folder.Path() + "\\"), [](HWND frame) {
    HWND bottom = ToolBars(frame).at(1);
    ASSERT_TRUE(SendMessageA(bottom, TB_ISBUTTONENABLED, ID_BROWSE_ACCEPT, 0)) << "the remembered drawing was not found";
    HWND caption = FindWindowExA(bottom, nullptr, "Static", nullptr);  // the accept caption comes first
    ASSERT_TRUE(caption);
    EXPECT_TRUE(IsWindowEnabled(caption));
    EXPECT_GT(SettledInk(frame, caption, 20), 20) << "the caption reads as disabled";
    PostMessageA(frame, WM_COMMAND, ID_BROWSE_CANCEL, 0);
  });
}
}  // namespace
