// The top tool bar, dragged by its gripper with real input, docks on any side of the frame
// beside the panes and the bottom bar, keeps its search box working there, stays put when let go
// away from every side, and opens on the same side in the next browse of the same host.
#include "ExplorerHarness.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

namespace {
constexpr int kAccept = 32795, kCancel = 32796;

std::wstring Wide(const std::string &text) { return std::wstring(text.begin(), text.end()); }

RECT ScreenRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

template <typename Condition>
bool WaitUntil(const std::string &what, Condition done) {
  const WaitingFor waiting(what);
  for (int waited = 0; !done(); waited += 10) {
    if (waited > 5000) return ADD_FAILURE() << "gave up waiting for " << what, false;
    Sleep(10);
  }
  return true;
}

HWND CaptureOf(HWND frame) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(frame, nullptr), &info);
  return info.hwndCapture;
}

void MouseInput(DWORD flags, POINT at = POINT{}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = (at.x * 65536 + GetSystemMetrics(SM_CXSCREEN) / 2) / GetSystemMetrics(SM_CXSCREEN);
  input.mi.dy = (at.y * 65536 + GetSystemMetrics(SM_CYSCREEN) / 2) / GetSystemMetrics(SM_CYSCREEN);
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

void MouseTo(POINT at) {
  MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, at);
  WaitUntil("the pointer to reach its point", [&] {
    POINT now{};
    GetCursorPos(&now);
    return abs(now.x - at.x) <= 1 && abs(now.y - at.y) <= 1;
  });
}

// Presses the left button at `from`, moves to `to` in steps and lets go, as a person drags;
// done once the frame's thread has handled the release.
void Drag(HWND frame, POINT from, POINT to) {
  MouseTo(from);
  MouseInput(MOUSEEVENTF_LEFTDOWN);
  if (!WaitUntil("the frame to take the pointer", [&] { return CaptureOf(frame) != nullptr; })) {
    MouseInput(MOUSEEVENTF_LEFTUP);
    return;
  }
  for (int step = 1; step <= 6; ++step)
    MouseTo(POINT{from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6});
  MouseInput(MOUSEEVENTF_LEFTUP);
  WaitUntil("the frame to let the pointer go", [&] { return CaptureOf(frame) == nullptr; });
  SendMessageA(frame, WM_NULL, 0, 0);
}

void Click(HWND frame, POINT at) { Drag(frame, at, at); }

struct FrameParts {
  HWND top, bottom, status, panes;
};

// The top bar is the one that holds the search box.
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

// Everything the user needs on the top bar lies inside it, and no part of the frame covers another.
void ExpectLaidOutWithoutOverlap(HWND frame, const std::string &side) {
  const FrameParts parts = PartsOf(frame);
  const RECT bar = ScreenRect(parts.top);
  for (HWND control : {FindWindowExA(parts.top, nullptr, "Edit", nullptr), FindWindowExA(parts.top, nullptr, "Static", nullptr)}) {
    RECT rect = ScreenRect(control), inside{};
    IntersectRect(&inside, &rect, &bar);
    EXPECT_TRUE(EqualRect(&inside, &rect)) << "a control of the bar is cut off on the " << side;
  }
  const HWND all[] = {parts.top, parts.bottom, parts.status, parts.panes};
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = i + 1; j < 4; ++j) {
      const RECT a = ScreenRect(all[i]), b = ScreenRect(all[j]);
      RECT common{};
      EXPECT_FALSE(IntersectRect(&common, &a, &b)) << "parts " << i << " and " << j << " overlap on the " << side;
    }
  const RECT search = ScreenRect(FindWindowExA(parts.top, nullptr, "Edit", nullptr));
  EXPECT_GE(search.right - search.left, 100) << "the search box is squeezed on the " << side;
}

// The caption box under the tile of `name` in the view, with its text selected when marked.
bool TileMarked(HWND frame, const std::string &name) {
  for (HWND edit : Children(GetDlgItem(GetDlgItem(frame, 0xE900), 0xE901), "Edit")) {
    if (WindowText(edit) != name) continue;
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return end > start;
  }
  return false;
}

class TopBarDock : public BrowseTest {
 protected:
  ScratchFolder m_folder{"topbardock"};
};

TEST_F(TopBarDock, DraggedByItsGripperItDocksOnEverySideAndKeepsItForTheNextBrowse) {
  for (const char *name : {"a.dwg", "plan.dwg", "plan2.dwg"}) m_folder.File(name, "");
  const std::string layer = "EXTERIOR WALLS LOAD-BEARING-LEVEL-2";
  m_folder.File("datains.ini", ("[Default Parameters]\r\nLayer=" + layer + "\r\n").c_str());
  m_state.Write("[Size]\r\nSplitterSize=150\r\nWindowWidth=1000\r\nWindowHeight=700\r\n");
  const std::wstring start = Wide(m_folder.Path() + "\\");
  const struct {
    const char *droppedAt, *expected;
  } rows[] = {{"right", "right"}, {"bottom", "bottom"}, {"top", "top"}, {"left", "left"}, {"middle", "left"}};
  std::string title;
  bool marked = false;
  const BrowseOutcome first = Browse(BrowseArgs(start.c_str()), [&](HWND frame) {
    if (SideOf(frame) != "top") {
      ADD_FAILURE() << "the bar does not start at the top";
      return (void)PostMessageA(frame, WM_COMMAND, kCancel, 0);
    }
    for (const auto &row : rows) {
      const RECT area = DockArea(frame);
      const POINT centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
      const std::string at = row.droppedAt;
      POINT to = centre;
      if (at == "left") to.x = area.left + 4;
      if (at == "right") to.x = area.right - 5;
      if (at == "top") to.y = area.top + 4;
      if (at == "bottom") to.y = area.bottom - 5;
      Drag(frame, Gripper(PartsOf(frame).top), to);
      EXPECT_EQ(SideOf(frame), row.expected) << "dropped at the " << at;
      ExpectLaidOutWithoutOverlap(frame, row.expected);
    }
    // On its side the bar's search box still finds a drawing as the user types.
    HWND box = FindWindowExA(PartsOf(frame).top, nullptr, "Edit", nullptr);
    const RECT boxRect = ScreenRect(box);
    Click(frame, POINT{(boxRect.left + boxRect.right) / 2, (boxRect.top + boxRect.bottom) / 2});
    for (char key : std::string("plan2")) PostMessageA(box, WM_CHAR, key, 0);
    const std::string found = m_folder.Path() + "\\plan2.dwg";
    WaitUntil("the search to choose plan2.dwg", [&] { return WindowText(frame) == found; });
    title = WindowText(frame);
    marked = TileMarked(frame, "plan2.dwg");
    PostMessageA(frame, WM_COMMAND, kAccept, 0);
  });
  ASSERT_TRUE(first.watcherFoundFrame);
  EXPECT_TRUE(marked) << "the found drawing's tile is not marked";
  ASSERT_EQ(first.texts.size(), 4u) << "title " << title;
  EXPECT_EQ(first.texts[0], Wide(m_folder.Path() + "\\plan2.dwg"));
  EXPECT_EQ(first.texts[1], Wide(layer));

  std::string reopenedOn, backOn;
  Browse(BrowseArgs(start.c_str()), [&](HWND frame) {
    reopenedOn = SideOf(frame);
    ExpectLaidOutWithoutOverlap(frame, reopenedOn);
    const RECT area = DockArea(frame);
    Drag(frame, Gripper(PartsOf(frame).top), POINT{(area.left + area.right) / 2, area.top + 4});
    backOn = SideOf(frame);
    PostMessageA(frame, WM_COMMAND, kCancel, 0);
  });
  EXPECT_EQ(reopenedOn, "left") << "the next browse opens with the bar where the user left it";
  EXPECT_EQ(backOn, "top");
  EXPECT_EQ(m_state.Read().find("Dock"), std::string::npos) << "the side is the host's to keep, not the state file's";
}

}  // namespace
