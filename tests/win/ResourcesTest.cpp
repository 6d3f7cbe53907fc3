// The module's resources as its code and a person rely on them: the accelerators, and the dialogs'
// texts at their font, the folder settings' Tab order, and the about box's release and icon.
#include "LumvexVersion.h"
#include "ModuleHarness.h"
#include "res/resource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The module mapped for its resources only, as a resource editor or a caller of LoadString
// would see it; nothing of its code runs.
HMODULE Module() {
  static const HMODULE module = LoadLibraryExW((ProgramFolder() + L"Lumvex1.arx").c_str(), nullptr,
                                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  return module;
}

TEST(Accelerators, FrameTableMapsEveryKeyToItsCommand) {
  HACCEL table = LoadAcceleratorsW(Module(), MAKEINTRESOURCEW(IDR_MAINFRAME));
  ASSERT_TRUE(table);
  std::vector<ACCEL> entries(CopyAcceleratorTableW(table, nullptr, 0));
  CopyAcceleratorTableW(table, entries.data(), static_cast<int>(entries.size()));

  using Key = std::tuple<int, int, int>;  // modifiers, virtual key, command
  std::set<Key> actual;
  for (const ACCEL &a : entries) {
    EXPECT_TRUE(a.fVirt & FVIRTKEY) << "key " << a.key << " is a virtual key";
    actual.insert({a.fVirt & (FSHIFT | FCONTROL | FALT), a.key, a.cmd});
  }
  const std::set<Key> expected = {
      {FCONTROL, 'C', ID_EDIT_COPY},      {FCONTROL, VK_INSERT, ID_EDIT_COPY},   {FCONTROL, 'V', ID_EDIT_PASTE},
      {FSHIFT, VK_INSERT, ID_EDIT_PASTE}, {FCONTROL, 'X', ID_EDIT_CUT},          {FSHIFT, VK_DELETE, ID_EDIT_CUT},
      {FCONTROL, 'A', ID_MARK_ALL},       {0, VK_DELETE, ID_CLEAR_FOCUSED_EDIT}, {0, VK_F6, ID_NEXT_PANE},
      {FSHIFT, VK_F6, ID_PREV_PANE},      {FCONTROL, 'O', ID_FILE_OPEN},         {FCONTROL, 'P', ID_FILE_PRINT},
      {FCONTROL, 'N', ID_FILE_NEW},       {FCONTROL, 'S', ID_FILE_SAVE},         {FCONTROL, 'Z', ID_EDIT_UNDO},
      {FALT, VK_BACK, ID_EDIT_UNDO},
  };
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(entries.size(), expected.size());
  DestroyAcceleratorTable(table);
}

// A dialog of the module as the dialog manager builds it from the template, hidden.
struct DialogWindow {
  explicit DialogWindow(int id)
      : hwnd(CreateDialogParamW(
            Module(), MAKEINTRESOURCEW(id), nullptr, [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0)) {}
  ~DialogWindow() {
    if (hwnd) DestroyWindow(hwnd);
  }
  const HWND hwnd;
};

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = L"";
  GetClassNameW(window, name, 64);
  return name;
}

bool IsIcon(HWND control) {
  return ClassOf(control) == L"Static" && (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

// The room a control leaves for its text: a check box's box and a button's edges take their part.
int TextRoom(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  if (ClassOf(control) != L"Button") return client.right;
  const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
  const bool box = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
  return client.right - (box ? GetSystemMetrics(SM_CXMENUCHECK) + 4 : 2 * GetSystemMetrics(SM_CXEDGE));
}

// The about box also names the release, from the same version as the module's resource, and
// shows its icon; Tab walks the folder settings in the order of their layout from the check box.
TEST(Dialogs, EveryTextFitsItsControlAtTheDialogFontTheAboutBoxNamesTheReleaseAndTheTabOrder) {
  std::vector<std::wstring> aboutTexts;
  for (int id : {IDD_ABOUTBOX, IDD_FOLDER_SETTINGS}) {
    DialogWindow dialog(id);
    ASSERT_TRUE(dialog.hwnd) << "dialog " << id;
    const auto font = reinterpret_cast<HFONT>(SendMessageW(dialog.hwnd, WM_GETFONT, 0, 0));
    for (HWND control = GetWindow(dialog.hwnd, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
      wchar_t buffer[256] = L"";
      GetWindowTextW(control, buffer, 256);
      const std::wstring text = buffer;
      if (id == IDD_ABOUTBOX) aboutTexts.push_back(IsIcon(control) ? L"(icon)" : text);
      const std::wstring kind = ClassOf(control);
      if (text.empty() || IsIcon(control) || (kind != L"Static" && kind != L"Button")) continue;
      HDC dc = GetDC(control);
      const HGDIOBJ old = SelectObject(dc, font);
      RECT needed{0, 0, 0, 0};
      DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_SINGLELINE);
      SelectObject(dc, old);
      ReleaseDC(control, dc);
      RECT client{};
      GetClientRect(control, &client);
      const std::string shown(text.begin(), text.end());
      EXPECT_LE(needed.right, TextRoom(control)) << "dialog " << id << ": \"" << shown << "\" is clipped";
      EXPECT_LE(needed.bottom, client.bottom) << "dialog " << id << ": \"" << shown << "\" is cut at the bottom";
    }
    if (id == IDD_ABOUTBOX) continue;
    std::vector<int> order;
    HWND first = GetNextDlgTabItem(dialog.hwnd, nullptr, FALSE);
    for (HWND at = first; at && order.size() < 10; at = GetNextDlgTabItem(dialog.hwnd, at, FALSE)) {
      order.push_back(GetDlgCtrlID(at));
      if (GetNextDlgTabItem(dialog.hwnd, at, FALSE) == first) break;
    }
    EXPECT_EQ(order,
              (std::vector<int>{IDC_USE_CURRENT_LAYER, IDC_LAYER_NAME, IDC_COLOR_SWATCH, IDC_LISP_COMMAND, IDOK, IDCANCEL}));
    EXPECT_EQ(SendDlgItemMessageW(dialog.hwnd, IDOK, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
  }
  for (const wchar_t *shown : {L"Version " LUMVEX_VERSION_WIDE, L"(icon)"})
    EXPECT_NE(std::find(aboutTexts.begin(), aboutTexts.end(), shown), aboutTexts.end()) << shown;
}

}  // namespace
