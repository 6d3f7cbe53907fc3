// The bottom bar looks the way it acts, read back from the screen: its captions show again after the
// frame was squeezed and enlarged by its size grip, and the accept caption is drawn enabled with its button.
#include "ExplorerHarness.h"
#include "PointerInput.h"
#include "ScratchFolder.h"
#include "ScreenPixels.h"
#include "res/resource.h"

#include <gtest/gtest.h>

namespace {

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
