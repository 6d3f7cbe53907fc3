// The framework's status bar on a real window: its panes and the key indicators, with an
// indicator text from this program's resources.
#include "fw/StatusBar.h"
#include "fw/FrameWnd.h"
#include "fw/WinApp.h"
#include "FwTestWindows.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace {
// The parent: disables the commands it is told to.
class Parent : public fwtest::TopWindow {
 public:
  BOOL OnCmdMsg(UINT id, int code, fw::CCmdUI *cmdUI) override {
    if (code == fw::CN_UPDATE_COMMAND_UI) {
      for (UINT disabled : disabledCommands)
        if (id == disabled) {
          cmdUI->Enable(FALSE);
          return TRUE;
        }
    }
    return FALSE;
  }

  std::vector<UINT> disabledCommands;
};

class StatusBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::AfxSetResourceHandle(GetModuleHandleA(nullptr));
    ASSERT_TRUE(parent.Create());
    ASSERT_TRUE(bar.Create(&parent));
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    ASSERT_TRUE(bar.SetIndicators(indicators, 4));
    const int height = bar.CalcFixedLayout(TRUE, TRUE).cy;
    bar.MoveWindow(RECT{0, 400 - height, 600, 400});
  }
  std::string Shown(int index) const {
    char text[256] = "";
    bar.SendMessage(SB_GETTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
  }
  static void SetToggles(bool caps, bool num, bool scroll) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CAPITAL] = caps ? 1 : 0;
    keys[VK_NUMLOCK] = num ? 1 : 0;
    keys[VK_SCROLL] = scroll ? 1 : 0;
    SetKeyboardState(keys);
  }

  Parent parent;
  fw::CStatusBar bar;
};

TEST_F(StatusBarTest, PanesFollowTheIndicatorsAndKeyIndicatorsShowOnlyWhileTheirKeyIsOn) {
  ASSERT_EQ(4, bar.GetCount());
  EXPECT_EQ(2, bar.CommandToIndex(ID_INDICATOR_NUM));
  bar.SetMessagePaneText("Scroll to begin");
  EXPECT_EQ("Scroll to begin", Shown(0));
  EXPECT_EQ("Scroll to begin", bar.GetPaneText(0));

  // CAP is not in this program's strings: the usual word; NUMLK is, and is kept while hidden.
  SetToggles(true, false, false);
  bar.OnUpdateCmdUI(&parent);
  EXPECT_EQ((std::vector<std::string>{"CAP", "", ""}), (std::vector<std::string>{Shown(1), Shown(2), Shown(3)}));
  EXPECT_EQ("NUMLK", bar.GetPaneText(2));
  SetToggles(false, true, true);
  bar.OnUpdateCmdUI(&parent);
  EXPECT_EQ((std::vector<std::string>{"", "NUMLK", "SCRL"}), (std::vector<std::string>{Shown(1), Shown(2), Shown(3)}));

  // An update handler of the frame decides instead of the key.
  parent.disabledCommands = {ID_INDICATOR_NUM};
  bar.OnUpdateCmdUI(&parent);
  EXPECT_EQ("", Shown(2));
  SetToggles(false, false, false);
}

}  // namespace
