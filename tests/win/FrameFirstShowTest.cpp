// The explorer frame shows only at its remembered place and size (or maximised), never first at its
// default place; when a window it needs cannot be made, the browse ends as cancelled at once.
#include "ExplorerHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Filled by RecordFramePlaces and cleared before each size is tried, so it only ever holds one
// browse's rectangles.
std::vector<RECT> g_shownAt;  // the frame's rectangle after each change while it was shown

// Runs after each message sent to a window of this thread. It records the screen rectangle after
// every WM_WINDOWPOSCHANGED to a visible FwFrame128 window, so moves made while the frame is still
// hidden are not counted.
LRESULT CALLBACK RecordFramePlaces(int code, WPARAM wParam, LPARAM lParam) {
  const auto *sent = reinterpret_cast<const CWPRETSTRUCT *>(lParam);
  char name[32] = "";
  // GetClassNameA returns 0 on failure, and the comparison is then skipped.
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
  // A 600 square is expected to come up restored at exactly 600x600. A 5000 square is expected to
  // come up maximised.
  for (const int size : {600, 5000}) {
    SCOPED_TRACE(size);
    m_state.Write("[Size]\r\nSplitterSize=150\r\nWindowWidth=" + std::to_string(size) + "\r\nWindowHeight=" + std::to_string(size) +
                  "\r\n\r\n");
    g_shownAt.clear();
    RECT final{};
    bool zoomed = false;
    // The hook sees only this thread's windows, and it is removed once Browse returns and before
    // the next size is tried.
    const HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, RecordFramePlaces, nullptr, GetCurrentThreadId());
    Browse(BrowseArgs(L""), [&](HWND frame) {
      GetWindowRect(frame, &final);
      zoomed = IsZoomed(frame);
      PostMessageA(frame, WM_CLOSE, 0, 0);
    });
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(zoomed, size == 5000);
    if (size == 600) {
      EXPECT_EQ(Size(final), "600x600");
    }
    ASSERT_FALSE(g_shownAt.empty());
    // A recorded rectangle that differs from the final one means the frame was visible somewhere
    // else first.
    for (const RECT &rect : g_shownAt) EXPECT_TRUE(EqualRect(&rect, &final)) << Size(rect) << " at " << rect.left << "," << rect.top;
  }
}

// Refuses on this thread the creation of every window of one class.
class RefusedWindowClass {
 public:
  // s_className is shared by every instance, so the most recently constructed one decides the
  // refused class for all live hooks.
  explicit RefusedWindowClass(const char *className) : m_hook(nullptr) {
    s_className = className;
    m_hook = SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId());
  }
  ~RefusedWindowClass() { UnhookWindowsHookEx(m_hook); }
  RefusedWindowClass(const RefusedWindowClass &) = delete;
  RefusedWindowClass &operator=(const RefusedWindowClass &) = delete;

 private:
  // A nonzero return for HCBT_CREATEWND makes the window's creation fail. The class names are
  // compared without regard to case.
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    char name[64] = "";
    if (code == HCBT_CREATEWND && GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name) &&
        lstrcmpiA(name, s_className) == 0)
      return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline const char *s_className = nullptr;
  HHOOK m_hook;
};

using ExplorerBuildFailure = BrowseTest;

TEST_F(ExplorerBuildFailure, BrowseEndsAsCancelledWithTheHostEnabledAndTheStateUntouched) {
  HWND host = CreateWindowExA(0, "STATIC", "host", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  devhostSetWindows(host, nullptr);
  const std::string remembered =
      "[CurrentPath]\r\nPath=\r\nName=plan.dwg\r\nShellPath=\r\n\r\n[Size]\r\nSplitterSize=150\r\nWindowWidth=700\r\n"
      "WindowHeight=500\r\n\r\n[View]\r\nPictureWidth=80\r\nPictureHeight=60\r\nSort=2\r\n\r\n";

  // A pane view, a tool bar, the status bar.
  for (const char *refused : {"FwView", TOOLBARCLASSNAMEA, STATUSCLASSNAMEA}) {
    // The state is rewritten on each round, so the final check compares against the same text
    // every time.
    m_state.Write(remembered);
    int resultKind = 0;
    {
      // The inner scope removes the hook before the result is checked and before the next class is
      // refused.
      RefusedWindowClass refuse(refused);
      const WaitingFor waiting(std::string("the browse to return at once without a window of ") + refused);
      EXPECT_TRUE(devhostInvoke(L"Lumvex", BrowseArgs(L"")));
      resultKind = devhostResultKind();
      devhostClearResult();
    }
    EXPECT_EQ(resultKind, RTNIL) << refused;
    EXPECT_TRUE(IsWindowEnabled(host)) << refused;
    EXPECT_EQ(m_state.Read(), remembered) << refused;
  }
  devhostSetWindows(nullptr, nullptr);
  DestroyWindow(host);
}
}  // namespace
