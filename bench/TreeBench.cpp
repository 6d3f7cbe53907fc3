// Expanding a folder of 1,000 sub-folders in the explorer's tree, measured through a browse call
// of the loaded module, against the least any tree could do with the same folder:
//   tree_expand_1k_ms    median of the explorer's expansion, loading animation and all, from the
//                        expansion until the children are painted
//   tree_expand_bare_ms  median of the same sub-folders enumerated through the shell (names
//                        only), inserted into a plain tree control of the same size with its
//                        redrawing off, then redrawing on and one paint
//   tree_expand_ratio    median over the rounds of the first over the second, each round taking
//                        the two one after the other, so that a busy machine weighs on both
// Prints one figure a line: name value unit.
#include "BenchClock.h"
#include "TreeWatch.h"

#include <ole2.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <cstdio>
#include <cstring>

namespace {
constexpr int kFolders = 1000;
constexpr int kRounds = 12;  // even: each goes first as often
const char kBareClass[] = "LumvexBareTreeBench";
// The explorer at the size a person works with: a tree pane of some 35 rows.
const char kExplorerSize[] = "[Size]\r\nSplitterSize=260\r\nWindowWidth=1000\r\nWindowHeight=700\r\n";

// <temp>\lumvex-tree-bench\big with its sub-folders, made once.
std::string MakeBenchFolder() {
  char temp[MAX_PATH] = "";
  GetTempPathA(MAX_PATH, temp);
  const std::string parent = std::string(temp) + "lumvex-tree-bench";
  const std::string big = parent + "\\big";
  if (GetFileAttributesA((parent + "\\complete").c_str()) == INVALID_FILE_ATTRIBUTES) {
    CreateDirectoryA(parent.c_str(), nullptr);
    CreateDirectoryA(big.c_str(), nullptr);
    for (int i = 0; i < kFolders; ++i) CreateDirectoryA((big + "\\folder " + std::to_string(1000 + i)).c_str(), nullptr);
    CloseHandle(CreateFileA((parent + "\\complete").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  }
  return parent;
}

LPITEMIDLIST ParseFolder(const std::string &folder) {
  IShellFolder *desktop = nullptr;
  LPITEMIDLIST list = nullptr;
  if (FAILED(SHGetDesktopFolder(&desktop))) return nullptr;
  std::wstring wide(folder.begin(), folder.end());
  desktop->ParseDisplayName(nullptr, nullptr, wide.data(), nullptr, &list, nullptr);
  desktop->Release();
  return list;
}

// A plain tree control, with the explorer tree's style, over the part of the screen where the
// explorer shows the expanded folder and its children: both paint as many rows. It is made and
// destroyed around its own measurement, so that neither covers the other's painting.
class BareTree {
 public:
  explicit BareTree(const RECT &screen) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kBareClass;
    RegisterClassA(&windowClass);
    m_window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kBareClass, "", WS_POPUP | WS_VISIBLE, screen.left, screen.top,
                               screen.right - screen.left, screen.bottom - screen.top, nullptr, nullptr, nullptr, nullptr);
    m_tree = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 0, 0,
                             screen.right - screen.left, screen.bottom - screen.top, m_window, nullptr, nullptr, nullptr);
    UpdateWindow(m_window);
  }
  ~BareTree() { DestroyWindow(m_window); }
  BareTree(const BareTree &) = delete;
  BareTree &operator=(const BareTree &) = delete;

  // Fills and paints the folder's children under an item of its name; -1 when they are not all there.
  double ExpandMs(LPCITEMIDLIST folderList) {
    HTREEITEM parent = Insert(TVI_ROOT, "big");
    UpdateWindow(m_tree);
    const double start = NowMs();
    IShellFolder *desktop = nullptr, *folder = nullptr;
    SHGetDesktopFolder(&desktop);
    desktop->BindToObject(folderList, nullptr, IID_IShellFolder, reinterpret_cast<void **>(&folder));
    SendMessageA(m_tree, WM_SETREDRAW, FALSE, 0);
    IEnumIDList *children = nullptr;
    if (folder && folder->EnumObjects(m_tree, SHCONTF_FOLDERS, &children) == S_OK && children) {
      LPITEMIDLIST child = nullptr;
      while (children->Next(1, &child, nullptr) == S_OK) {
        STRRET name{};
        char text[MAX_PATH] = "";
        if (SUCCEEDED(folder->GetDisplayNameOf(child, SHGDN_INFOLDER, &name))) StrRetToBufA(&name, child, text, MAX_PATH);
        Insert(parent, text);
        CoTaskMemFree(child);
      }
      children->Release();
    }
    SendMessageA(m_tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
    SendMessageA(m_tree, WM_SETREDRAW, TRUE, 0);
    UpdateWindow(m_tree);
    const double elapsed = NowMs() - start;
    if (folder) folder->Release();
    desktop->Release();
    int count = 0;
    for (HTREEITEM child = TreeNext(m_tree, parent, TVGN_CHILD); child; child = TreeNext(m_tree, child, TVGN_NEXT)) ++count;
    return count == kFolders ? elapsed : -1;
  }

 private:
  HTREEITEM Insert(HTREEITEM parent, const char *text) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char *>(text);
    return reinterpret_cast<HTREEITEM>(SendMessageA(m_tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
  }

  HWND m_window = nullptr;
  HWND m_tree = nullptr;
};

// Waits until the tree's thread, back in its message loop, has painted what the expansion left
// unpainted, as it does after a click. An update asked from here would race with that paint and
// send the tree a second one; a busy poll would take the processor and the window server from it.
void UntilPainted(HWND tree) {
  while (GetUpdateRect(tree, nullptr, FALSE)) Sleep(1);
  SendMessageA(tree, WM_NULL, 0, 0);
}

// The explorer's expansion, timed from this thread as a person's click would start it; -1 when
// the children are not all there.
double TreeExpansionMs(HWND tree, HTREEITEM big) {
  const double begin = NowMs();
  SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(big));
  UntilPainted(tree);
  const double elapsed = NowMs() - begin;
  int count = 0;
  for (HTREEITEM child = TreeNext(tree, big, TVGN_CHILD); child; child = TreeNext(tree, child, TVGN_NEXT)) ++count;
  return count == kFolders ? elapsed : -1;
}

// The browse's thread has painted and done whatever it does once the frame shows.
void Settle(HWND frame, HWND tree) {
  for (int i = 0; i < 5; ++i) {
    UpdateWindow(tree);
    SendMessageA(frame, WM_NULL, 0, 0);
    Sleep(100);
  }
}

struct Round {
  double tree = -1, bare = -1;
};

// One browse of the bench folder's parent, in which the explorer's expansion of "big" and the
// bare one run one after the other, in the order asked.
Round MeasureRound(const std::string &parent, LPCITEMIDLIST bigList, bool treeFirst) {
  Round round;
  const std::string start = parent + "\\";
  Browse(BrowseArgs(std::wstring(start.begin(), start.end()).c_str()), [&](HWND frame) {
    HWND tree = FindTree(frame);
    HTREEITEM big = TreeNext(tree, TreeNext(tree, nullptr, TVGN_CARET), TVGN_CHILD);
    // At the top of the tree, the folder opens onto a whole screen of new children.
    SendMessageA(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(big));
    Settle(frame, tree);
    RECT area{}, row{};
    GetClientRect(tree, &area);
    std::memcpy(&row, &big, sizeof big);  // TVM_GETITEMRECT takes the item in the rectangle
    SendMessageA(tree, TVM_GETITEMRECT, FALSE, reinterpret_cast<LPARAM>(&row));
    RECT screen{0, row.top, area.right, area.bottom};
    MapWindowPoints(tree, nullptr, reinterpret_cast<POINT *>(&screen), 2);
    auto bare = [&] {
      {
        BareTree plain(screen);
        round.bare = plain.ExpandMs(bigList);
      }
      Settle(frame, tree);
    };
    if (!treeFirst) bare();
    round.tree = TreeExpansionMs(tree, big);
    if (treeFirst) bare();
    PostMessageA(frame, WM_CLOSE, 0, 0);
  });
  return round;
}
}  // namespace

int main() {
  OleInitialize(nullptr);
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  const std::string parent = MakeBenchFolder();
  LPITEMIDLIST bigList = ParseFolder(parent + "\\big");
  const StateFileGuard state;
  std::vector<double> tree, bare, ratio;
  {
    const LoadedModule module;
    if (module.LoadResult() != kDevhostLoaded || !bigList) return 1;
    // Whichever runs second finds the folder in the caches the first warmed: they take turns.
    for (int i = 0; i < kRounds; ++i) {
      state.Write(kExplorerSize);
      const Round round = MeasureRound(parent, bigList, i % 2 == 0);
      if (round.tree <= 0 || round.bare <= 0) {
        std::fprintf(stderr, "bench_tree: round %d did not show all %d folders\n", i, kFolders);
        return 1;
      }
      tree.push_back(round.tree);
      bare.push_back(round.bare);
      ratio.push_back(round.tree / round.bare);
    }
  }
  CoTaskMemFree(bigList);
  OleUninitialize();
  std::printf("tree_expand_1k_ms %.1f ms\n", Median(tree));
  std::printf("tree_expand_bare_ms %.1f ms\n", Median(bare));
  std::printf("tree_expand_ratio %.2f ratio\n", Median(ratio));
  return 0;
}
