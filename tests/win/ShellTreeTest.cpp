// The folder tree of a browse call: its single root, the walk to the start folder or along the
// remembered path, the current directory, the shell's order, buttons, icons and scroll position.
#include "ScratchFolder.h"
#include "TreeWatch.h"

#include <gtest/gtest.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <fstream>

namespace {
using ShellTree = BrowseTest;

std::string CurrentDirectory() {
  char directory[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, directory);
  return directory;
}

// The system's small-icon index of a path as the shell gives it, or of any folder (generic).
int OwnIcon(const std::string &path) {
  IShellFolder *desktop = nullptr;
  SHGetDesktopFolder(&desktop);
  std::wstring wide(path.begin(), path.end());
  LPITEMIDLIST list = nullptr;
  desktop->ParseDisplayName(nullptr, nullptr, wide.data(), nullptr, &list, nullptr);
  desktop->Release();
  SHFILEINFOA info{};
  SHGetFileInfoA(reinterpret_cast<LPCSTR>(list), 0, &info, sizeof info, SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
  CoTaskMemFree(list);
  return info.iIcon;
}

bool OnScreen(HWND tree, HTREEITEM item) {
  RECT row{}, client{};
  std::memcpy(&row, &item, sizeof item);  // TVM_GETITEMRECT takes the item in the rectangle
  GetClientRect(tree, &client);
  return SendMessageA(tree, TVM_GETITEMRECT, FALSE, reinterpret_cast<LPARAM>(&row)) && row.bottom > 0 && row.top < client.bottom;
}

// The children of `parent` on screen and off it; each shows its own icon or still the generic one.
struct IconRows {
  int ownOnScreen = 0, genericOnScreen = 0, ownOffScreen = 0, genericOffScreen = 0;
  std::string wrong;  // a row with neither icon
};

// Read once no row on screen shows the generic icon any more.
IconRows UntilOwnIconsOnScreen(HWND tree, HTREEITEM parent, const std::string &folder, int generic) {
  const WaitingFor waiting("the rows on screen to show their own icons");
  for (int waited = 0;; waited += 50) {
    IconRows rows;
    for (HTREEITEM item = TreeNext(tree, parent, TVGN_CHILD); item; item = TreeNext(tree, item, TVGN_NEXT)) {
      TVITEMA query{};
      query.mask = TVIF_IMAGE;
      query.hItem = item;
      SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
      const std::string name = ItemText(tree, item);
      const bool onScreen = OnScreen(tree, item);
      if (query.iImage == OwnIcon(folder + "\\" + name))
        ++(onScreen ? rows.ownOnScreen : rows.ownOffScreen);
      else if (query.iImage == generic)
        ++(onScreen ? rows.genericOnScreen : rows.genericOffScreen);
      else
        rows.wrong = name + " shows icon " + std::to_string(query.iImage);
    }
    if (rows.genericOnScreen == 0 || waited >= 20000) return rows;
    Sleep(50);
  }
}

// Folders with icons of their own (desktop.ini): a load shows the generic folder icon, and then
// the rows on screen get their own icons, and only they. Pending icons harm nothing when their
// rows are scrolled away, collapsed or deleted, or the explorer closes. A drag of the splitter
// resizes the tree's pane: the tree stays where the person scrolled it, even with the folder
// shown out of sight.
TEST_F(ShellTree, RowsOnScreenGetTheirOwnIconsAfterALoadAndOnlyTheyAndResizingKeepsTheScrollPosition) {
  m_state.Write("[Size]\r\nSplitterSize=260\r\nWindowWidth=1000\r\nWindowHeight=700\r\n");
  const ScratchFolder scratch("icons");
  const std::string plans = scratch.Path() + "\\Plans";
  CreateDirectoryA(plans.c_str(), nullptr);
  for (int i = 0; i < 80; ++i) {
    const std::string folder = plans + "\\f" + std::to_string(10 + i);
    CreateDirectoryA(folder.c_str(), nullptr);
    std::ofstream(folder + "\\desktop.ini", std::ios::binary) << "[.ShellClassInfo]\r\nIconFile=shell32.dll\r\nIconIndex=8\r\n";
  }
  SHFILEINFOA info{};  // the generic folder icon
  SHGetFileInfoA("folder", FILE_ATTRIBUTE_DIRECTORY, &info, sizeof info,
                 SHGFI_USEFILEATTRIBUTES | SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
  const int generic = info.iIcon;
  ASSERT_NE(OwnIcon(plans + "\\f10"), generic) << "the shell shows no icon of its own for these folders";

  IconRows loaded, scrolled;
  std::string afterResize;
  const BrowseOutcome outcome = Browse(BrowseArgs(plans + "\\"), [&](HWND frame) {
    HWND tree = FindTree(frame);
    HTREEITEM caret = TreeNext(tree, nullptr, TVGN_CARET);
    loaded = UntilOwnIconsOnScreen(tree, caret, plans, generic);

    auto scrollTo = [&](const char *name) {
      SendMessageA(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(ChildNamed(tree, caret, name)));
    };
    scrollTo("f40");
    SendMessageA(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(caret));
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(caret));
    scrollTo("f60");
    SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(ChildNamed(tree, caret, "f70")));
    scrolled = UntilOwnIconsOnScreen(tree, caret, plans, generic);

    scrollTo("f30");
    RECT pane;
    GetClientRect(GetParent(tree), &pane);
    SetWindowPos(GetParent(tree), nullptr, 0, 0, pane.right + 40, pane.bottom, SWP_NOMOVE | SWP_NOZORDER);
    afterResize = ItemText(tree, TreeNext(tree, nullptr, TVGN_FIRSTVISIBLE));
    PostMessageA(frame, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(loaded.wrong, "");
  EXPECT_GT(loaded.ownOnScreen, 10);
  EXPECT_EQ(loaded.genericOnScreen, 0);
  EXPECT_EQ(loaded.ownOffScreen, 0) << "only the rows on screen are looked up";
  EXPECT_GT(loaded.genericOffScreen, 10);
  EXPECT_EQ(scrolled.wrong, "");
  EXPECT_EQ(scrolled.genericOnScreen, 0);
  EXPECT_GT(scrolled.ownOnScreen + scrolled.ownOffScreen, loaded.ownOnScreen) << "the rows scrolled to got theirs too";
  EXPECT_EQ(afterResize, "f30") << "the pane's resize kept the tree where it was scrolled";
  EXPECT_EQ(outcome.resultKind, RTNIL) << "closed with icons pending, the browse ends as cancelled";
}

TEST_F(ShellTree, TheDesktopIsTheSingleRootTheTreeOpensAlongTheStartFolderInAnyCaseThenAlongTheRememberedPath) {
  m_state.Remove();
  const ScratchFolder scratch("tree");
  const std::string plans = scratch.Path() + "\\Plans";
  CreateDirectoryA(plans.c_str(), nullptr);
  for (const char *name : {"b", "A", "C"}) CreateDirectoryA((plans + "\\" + name).c_str(), nullptr);
  std::string upper = plans + "\\";
  CharUpperA(upper.data());

  for (const std::string &start : {upper, std::string()}) {
    std::string selected, current, highlighted, emptyButton = "?";
    std::vector<std::string> roots, children;
    Browse(BrowseArgs(start), [&](HWND frame) {
      HWND tree = FindTree(frame);
      roots = ChildTexts(tree, nullptr);
      HTREEITEM caret = TreeNext(tree, nullptr, TVGN_CARET);
      selected = ItemText(tree, caret);
      current = CurrentDirectory();
      children = ChildTexts(tree, caret);
      SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(ChildNamed(tree, caret, "b")));
      highlighted = ItemText(tree, TreeNext(tree, nullptr, TVGN_DROPHILITE));
      SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(caret));
      HTREEITEM empty = ChildNamed(tree, caret, "A");
      SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(empty));
      TVITEMA button{};
      button.mask = TVIF_CHILDREN;
      button.hItem = empty;
      SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&button));
      emptyButton = std::to_string(button.cChildren);
      PostMessageA(frame, WM_CLOSE, 0, 0);
    });
    const char *how = start.empty() ? "remembered path" : "start folder";
    EXPECT_EQ(roots, std::vector<std::string>{"Desktop"}) << how;
    EXPECT_EQ(selected, "Plans") << how;
    EXPECT_STRCASEEQ(current.c_str(), plans.c_str()) << how;
    EXPECT_EQ(children, (std::vector<std::string>{"A", "b", "C"})) << how << ": the shell's order";
    EXPECT_EQ(highlighted, "b") << how << ": the highlight follows the folder chosen";
    EXPECT_EQ(emptyButton, "0") << how << ": a fixed-drive folder found empty";
  }
}

// Where the walk along labels stops short, the folder opens by the ids the shell parses for it:
// hidden folders, which the tree does not list, and a remembered path whose labels are gone.
TEST_F(ShellTree, FoldersTheLabelsDoNotReachOpenByTheirIds) {
  const ScratchFolder scratch("ids");
  for (const char *folder : {"Plans", ".archive", ".archive\\.old"})
    CreateDirectoryA((scratch.Path() + "\\" + folder).c_str(), nullptr);
  const struct {
    const char *name;
    std::string start, state, selected, folder;
  } cases[] = {
      {"a hidden start folder", scratch.Path() + "\\.archive\\", "", ".archive", ".archive"},
      {"a hidden folder in a hidden one, given with a file name", scratch.Path() + "\\.archive\\.old\\plan.dwg", "", ".old",
       ".archive\\.old"},
      {"a remembered path whose labels are gone", "",
       "[CurrentPath]\r\nPath=" + scratch.Path() + "\\Plans\r\nShellPath=Desktop\\Gone\\Plans\r\n", "Plans", "Plans"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    m_state.Write(c.state);
    std::string selected, current;
    Browse(BrowseArgs(c.start), [&](HWND frame) {
      HWND tree = FindTree(frame);
      selected = ItemText(tree, TreeNext(tree, nullptr, TVGN_CARET));
      current = CurrentDirectory();
      PostMessageA(frame, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(selected, c.selected);
    EXPECT_STRCASEEQ(current.c_str(), (scratch.Path() + "\\" + c.folder).c_str());
  }
}

}  // namespace
