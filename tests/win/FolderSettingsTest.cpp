// The folder settings dialog, opened from the tree's menu in a browse call and answered by a
// watcher: what it shows and writes for the folder's "datains.ini", its alerts, the browse result;
// and where the host's colour dialog and alerts that it opens are placed.
#include "ScratchFolder.h"
#include "TreeWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <functional>
#include <tuple>

namespace {
constexpr int kLayer = 1017, kUseCurrent = 1081, kSwatch = 200, kCommand = 201, kAccept = 32795;

COLORREF SwatchColor(HWND dialog) {
  HWND swatch = GetDlgItem(dialog, kSwatch);
  RedrawWindow(swatch, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT client;
  GetClientRect(swatch, &client);
  HDC dc = GetDC(swatch);
  const COLORREF color = GetPixel(dc, client.right / 2, client.bottom / 2);
  ReleaseDC(swatch, dc);
  return color;
}

// Clicks the swatch and answers the host's colour dialog with `index`, or cancels it with 0.
void PickColor(HWND dialog, int index) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(kSwatch, STN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, kSwatch)));
  HWND colors = WaitForWindow("DevhostSelectColor", "Select Color", 5000);
  ASSERT_NE(colors, nullptr);
  if (index) SetDlgItemTextA(colors, 100, std::to_string(index).c_str());
  SendMessageA(colors, WM_COMMAND, index ? IDOK : IDCANCEL, 0);
  for (int i = 0; i < 100 && IsWindow(colors); ++i) Sleep(20);
}

struct Shown {
  bool checked = false, layerEnabled = false, swatchEnabled = false, openAfterAccept = false;
  std::string layer, command;
  COLORREF swatch = CLR_INVALID;
  auto Fields() const { return std::tie(checked, layerEnabled, swatchEnabled, openAfterAccept, layer, command, swatch); }
};

struct Case {
  const char *name;
  const char *file;  // the folder's "datains.ini" before, or null
  bool lockedWhileOpen;  // another program holds the file open, sharing nothing, while the dialog is open
  std::function<void(HWND dialog)> act;
  Shown expected;
  std::optional<std::string> after;   // the file afterwards, none when there is no file
  const wchar_t *alert;               // the alert shown, or null
  std::wstring layer, color, command;  // what the browse returns
};

const char kWallsWithOther[] =
    "[Other]\r\nKey=kept\r\n\r\n[Default Parameters]\r\nLayer=WALLS\r\nLisp command=\r\nColor=1\r\n\r\n";
const char kGreenCommand[] = "[Default Parameters]\r\nLayer=\r\nLisp command=GO\r\nColor=3\r\n\r\n";
const std::string kLongest(2047 - std::strlen("Lisp command="), 'x');

void Click(HWND dialog, int id) { SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

class FolderSettings : public BrowseTest {};

// What the dialog shows for the folder's file, what accepting leaves on disk, and what the
// browse then returns: an untouched value stays as the file had it, a command as long as the
// loader reads back, and nothing lost when the settings go or the file cannot be written.
TEST_F(FolderSettings, DialogRulesAndTheBrowseResult) {
  const COLORREF white = RGB(255, 255, 255), red = RGB(255, 0, 0), green = RGB(0, 255, 0);
  std::thread answerer;
  const Case cases[] = {
      {"no file, accepted at once", nullptr, false, nullptr, {true, false, false, false, "", "", white}, std::nullopt, nullptr,
       L"", L"", L""},
      {"WALLS in colour 1; colour 3 cancelled, then taken", kWallsWithOther, false,
       [&](HWND d) {
         PickColor(d, 0);
         EXPECT_EQ(SwatchColor(d), red) << "cancelled";
         PickColor(d, 3);
         EXPECT_EQ(SwatchColor(d), green) << "accepted";
         SetDlgItemTextA(d, kCommand, "MYCMD");
       },
       {false, true, true, false, "WALLS", "", red},
       "[Other]\r\nKey=kept\r\n\r\n[Default Parameters]\r\nLayer=WALLS\r\nLisp command=MYCMD\r\nColor=3\r\n\r\n", nullptr,
       L"WALLS", L"3", L"MYCMD"},
      {"a layer without a colour keeps it missing", "[Default Parameters]\r\nLayer=WALLS\r\n", false,
       [](HWND d) { SetDlgItemTextA(d, kCommand, "X"); }, {false, true, true, false, "WALLS", "", white},
       "[Default Parameters]\r\nLayer=WALLS\r\nLisp command=X\r\n\r\n", nullptr, L"WALLS", L"", L"X"},
      {"the current layer keeps the file's colour", kGreenCommand, false, nullptr, {true, false, false, false, "", "GO", green},
       kGreenCommand, nullptr, L"", L"3", L"GO"},
      {"an empty layer refused by an alert owned by the dialog, which it keeps disabled", nullptr, false,
       [&](HWND d) {
         Click(d, kUseCurrent);
         devhostSetBatchMode(false);  // the alert as a message box, answered from a thread of its own
         answerer = std::thread([d] {
           HWND alert = WaitForWindow("#32770", "AutoCAD Message", 5000);
           EXPECT_EQ(GetWindow(alert, GW_OWNER), d);
           EXPECT_FALSE(IsWindowEnabled(d));
           SendMessageA(GetDlgItem(alert, IDOK), BM_CLICK, 0, 0);
         });
       },
       {true, false, false, true, "", "", white}, std::nullopt, L"Name of layer is empty", L"", L"", L""},
      {"current layer and no command remove the section, other sections stay", kWallsWithOther, false,
       [](HWND d) { Click(d, kUseCurrent); }, {false, true, true, false, "WALLS", "", red}, "[Other]\r\nKey=kept\r\n\r\n",
       nullptr, L"", L"", L""},
      {"a pasted command longer than a line takes stops where the loader reads", kWallsWithOther, false,
       [](HWND d) {
         SendDlgItemMessageA(d, kCommand, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(std::string(3000, 'x').c_str()));
       },
       {false, true, true, false, "WALLS", "", red},
       "[Other]\r\nKey=kept\r\n\r\n[Default Parameters]\r\nLayer=WALLS\r\nLisp command=" + kLongest + "\r\nColor=1\r\n\r\n",
       nullptr, L"WALLS", L"1", std::wstring(kLongest.begin(), kLongest.end())},
      {"a file that cannot be written stays, and so does the dialog", kWallsWithOther, true,
       [](HWND d) { SetDlgItemTextA(d, kCommand, "LOST"); }, {false, true, true, true, "WALLS", "", red}, kWallsWithOther,
       L"The folder settings could not be saved", L"WALLS", L"1", L""},
  };
  for (const Case &c : cases) {
    const ScratchFolder scratch("settings");
    const std::string settings = scratch.File("datains.ini", c.file);
    Shown shown;
    devhostSetBatchMode(true);
    devhostClearEvents();
    const BrowseOutcome outcome = Browse(BrowseArgs(scratch.Path() + "\\"), [&](HWND frame) {
      HWND dialog = OpenFolderSettings(FindTree(frame));
      if (!dialog) return PostMessageA(frame, WM_CLOSE, 0, 0), void();
      shown = Shown{IsDlgButtonChecked(dialog, kUseCurrent) == BST_CHECKED, IsWindowEnabled(GetDlgItem(dialog, kLayer)) != 0,
                    IsWindowEnabled(GetDlgItem(dialog, kSwatch)) != 0, false, WindowText(GetDlgItem(dialog, kLayer)),
                    WindowText(GetDlgItem(dialog, kCommand)), SwatchColor(dialog)};
      if (c.act) c.act(dialog);
      HANDLE lock = c.lockedWhileOpen ? CreateFileA(settings.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                                      : INVALID_HANDLE_VALUE;
      SendMessageA(dialog, WM_COMMAND, IDOK, 0);
      for (int i = 0; i < 50 && IsWindow(dialog); ++i) Sleep(20);
      shown.openAfterAccept = IsWindow(dialog);
      if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
      if (shown.openAfterAccept) SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      PostMessageA(frame, WM_COMMAND, kAccept, 0);
    });
    if (answerer.joinable()) answerer.join();
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(outcome.watcherFoundFrame);
    EXPECT_EQ(shown.Fields(), c.expected.Fields());
    std::vector<HostEvent> alerts, events = HostEvents();
    std::copy_if(events.begin(), events.end(), std::back_inserter(alerts), [](const HostEvent &e) { return e.kind == kDevhostAlert; });
    EXPECT_EQ(alerts, c.alert ? std::vector<HostEvent>{Alerted(c.alert)} : std::vector<HostEvent>{});
    EXPECT_EQ(outcome.texts, (std::vector<std::wstring>{outcome.texts.empty() ? L"" : outcome.texts[0], c.layer, c.color, c.command}));
    const bool exists = GetFileAttributesA(settings.c_str()) != INVALID_FILE_ATTRIBUTES;
    EXPECT_EQ(exists ? std::optional<std::string>(Content(settings)) : std::nullopt, c.after);
  }
}

// A folder whose path leaves no room for "\datains.ini" is told so, and no file is touched. Its
// path is too long for a start folder: the watcher opens the tree down to it.
TEST_F(FolderSettings, AFolderPathTooLongForItsSettingsFileIsToldNotIgnored) {
  const ScratchFolder scratch("long");
  std::string folder = scratch.Path();
  std::vector<std::string> names;
  while (folder.size() < 250) {
    // A name never leaves room for just the separator: the next one would be empty.
    const size_t room = 250 - folder.size() - 1;
    const size_t length = std::min<size_t>(40, room);
    names.emplace_back(room - length == 1 ? length - 1 : length, 'd');
    folder += "\\" + names.back();
    CreateDirectoryA(folder.c_str(), nullptr);
  }
  ASSERT_EQ(folder.size(), 250u);
  HWND dialog = nullptr;
  Browse(BrowseArgs(scratch.Path() + "\\"), [&](HWND frame) {
    HWND tree = FindTree(frame);
    HTREEITEM item = TreeNext(tree, nullptr, TVGN_CARET);
    for (const std::string &name : names) {
      SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
      item = ChildNamed(tree, item, name);
    }
    if (!item || !ChooseFolderSettings(tree, item)) return PostMessageA(frame, WM_CLOSE, 0, 0), void();
    SendMessageA(tree, WM_NULL, 0, 0);  // answered once the menu's handler is done or in its dialog
    dialog = FindWindowA("#32770", "Folder settings");
    if (dialog) SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    PostMessageA(frame, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(dialog, nullptr);
  const std::vector<HostEvent> events = HostEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), Alerted(L"The folder's path is too long for its settings file")),
            events.end());
  EXPECT_EQ(GetFileAttributesA((folder + "\\datains.ini").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Presses the keys in turn and lets them go the other way round, as a hand does (Shift, then F10);
// they go to the window with the keyboard focus.
void Press(std::initializer_list<BYTE> keys) {
  for (BYTE key : keys) keybd_event(key, 0, 0, 0);
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) keybd_event(*key, 0, KEYEVENTF_KEYUP, 0);
}

// The menu is for the row under the cursor wherever on the row the click is (its button, its
// indent), and from the keyboard (the context-menu key, Shift+F10) for the row with the caret.
TEST_F(FolderSettings, TheMenuIsForTheRowClickedOrForTheCaret) {
  const ScratchFolder scratch("rows");
  for (const char *folder : {"b", "c", "c\\sub"}) CreateDirectoryA((scratch.Path() + "\\" + folder).c_str(), nullptr);
  auto select = [](HWND tree, HTREEITEM row) { SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(row)); };
  const struct {
    const char *name, *row;
    std::function<bool(HWND tree, HTREEITEM row)> open;
  } cases[] = {
      {"a right click on the row's button", "c",
       [](HWND tree, HTREEITEM row) {
         RECT text{};
         std::memcpy(&text, &row, sizeof row);
         SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&text));
         const int indent = static_cast<int>(SendMessageA(tree, TVM_GETINDENT, 0, 0));
         return ChooseFolderSettings(tree, row, text.left - GetSystemMetrics(SM_CXSMICON) - indent / 2);
       }},
      {"a right click on the row's indent", "b", [](HWND tree, HTREEITEM row) { return ChooseFolderSettings(tree, row, 1); }},
      {"the context-menu key", "b", [&](HWND tree, HTREEITEM row) { return select(tree, row), Press({VK_APPS}), ChooseFromMenu(); }},
      {"Shift+F10", "c", [&](HWND tree, HTREEITEM row) { return select(tree, row), Press({VK_SHIFT, VK_F10}), ChooseFromMenu(); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Browse(BrowseArgs(scratch.Path() + "\\"), [&](HWND frame) {
      HWND tree = FindTree(frame);
      const HTREEITEM row = ChildNamed(tree, TreeNext(tree, nullptr, TVGN_CARET), c.row);
      if (row && c.open(tree, row)) {
        if (HWND dialog = WaitForWindow("#32770", "Folder settings", 5000)) {
          SetDlgItemTextA(dialog, kCommand, "X");
          SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        }
      }
      PostMessageA(frame, WM_CLOSE, 0, 0);
    });
    for (const char *folder : {"", "b\\", "c\\"}) {
      const std::string file = scratch.Path() + "\\" + folder + "datains.ini";
      EXPECT_EQ(GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES, folder == std::string(c.row) + "\\") << file;
      DeleteFileA(file.c_str());
    }
  }
}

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
  devhostSetBatchMode(false);  // alerts as message boxes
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
