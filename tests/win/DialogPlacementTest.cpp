// The host's colour dialog and its alerts open near their owner and inside the work area,
// wherever the owner lies: a person can always reach their title bar and their buttons.
#include "ExplorerHarness.h"

#include <gtest/gtest.h>

namespace {
// Reads where the dialog opened and closes it with the button from a thread of its own, as a person would.
std::thread CloseWhenShown(RECT &at, const char *className, const char *title, int button) {
  return std::thread([&at, className, title, button] {
    if (HWND dialog = WaitForWindow(className, title, 10000)) {
      GetWindowRect(dialog, &at);
      PostMessageA(dialog, WM_COMMAND, button, 0);
    }
  });
}

TEST(HostDialogs, TheColourDialogAndAlertsOpenInsideTheWorkAreaNearTheirOwner) {
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  // Owners in the corners, one past the top left corner, and last one the dialog fits centred on.
  const RECT owners[] = {{work.left, work.top, work.left + 200, work.top + 100},
                         {work.right - 200, work.bottom - 100, work.right, work.bottom},
                         {work.left - 150, work.top - 80, work.left + 50, work.top + 20},
                         {work.left + 100, work.top + 100, work.right - 100, work.bottom - 100}};
  for (const RECT &owner : owners) {
    HWND window = CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE | WS_CAPTION, owner.left, owner.top,
                                  owner.right - owner.left, owner.bottom - owner.top, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    RECT shown[2]{}, inside{};
    SetActiveWindow(window);
    std::thread colours = CloseWhenShown(shown[0], "DevhostSelectColor", "Select Color", IDCANCEL);
    int color = 7;
    EXPECT_FALSE(acedSetColorDialog(color, false, 7));
    colours.join();
    SetActiveWindow(window);
    std::thread alert = CloseWhenShown(shown[1], "#32770", "AutoCAD Message", IDOK);
    acedAlert(L"Name of layer is empty");
    alert.join();
    DestroyWindow(window);
    for (const RECT &at : shown)
      EXPECT_TRUE(IntersectRect(&inside, &at, &work) && EqualRect(&inside, &at)) << "out of the work area, or of reach";
    if (&owner == &owners[3]) {
      EXPECT_NEAR((shown[0].left + shown[0].right) / 2, (owner.left + owner.right) / 2, 1);
      EXPECT_NEAR((shown[0].top + shown[0].bottom) / 2, (owner.top + owner.bottom) / 2, 1);
    }
  }
}
}  // namespace
