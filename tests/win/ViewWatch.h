// What the thumbnail view tests read and do on the explorer's windows: the view and its tiles,
// the search box, handled input, answered menus and confirmations, the clipboard and the folder.
#pragma once

#include "ExplorerHarness.h"

#include <shellapi.h>

#include <algorithm>
#include <filesystem>

inline HWND ViewOf(HWND frame) { return GetDlgItem(GetDlgItem(frame, 0xE900), 0xE901); }
inline HWND SearchBox(HWND frame) { return Children(ToolBars(frame)[0], "Edit")[0]; }

// Posted input, and what it posted in turn, has been handled once two markers posted after it
// (limits of the search box's text) have come back: a thread takes its posted messages in order.
// False when the browse ended first.
inline bool Sync(HWND box) {
  static WPARAM marker = 100000;
  const WaitingFor waiting("the view's thread to take the messages posted to it");
  for (int round = 0; round < 2; ++round) {
    const WPARAM mark = ++marker;
    if (!PostMessageA(box, EM_SETLIMITTEXT, mark, 0)) return false;
    for (int waited = 0; WPARAM(SendMessageA(box, EM_GETLIMITTEXT, 0, 0)) != mark; ++waited) {
      if (!IsWindow(box)) return false;
      if (waited == 10000) return ADD_FAILURE() << "the view's thread took no posted message for 10 s", false;
      Sleep(1);
    }
  }
  return true;
}
inline void Post(HWND frame, HWND target, UINT message, WPARAM wParam, LPARAM lParam = 0) {
  PostMessageA(target, message, wParam, lParam);
  Sync(SearchBox(frame));
}

inline HWND FocusOf(HWND frame) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(frame, nullptr), &info);
  return info.hwndFocus;
}

// The X server's focus events reach a new frame a while after it shows and move the focus to
// its active pane: a person does not click before that either. The frame is taken as settled
// once it is active with the focus inside it, and the focus has stayed on one window for half
// a second.
inline void WaitForSteadyFocus(HWND frame) {
  const WaitingFor waiting("the new frame to be active with a steady focus inside it");
  HWND last = nullptr;
  int steady = 0;
  for (int waited = 0; waited < 15000; waited += 10) {
    HWND focus = FocusOf(frame);
    const bool inside = GetForegroundWindow() == frame && IsChild(frame, focus);
    steady = inside && focus == last ? steady + 10 : 0;
    if (steady >= 500) return;
    last = focus;
    Sleep(10);
  }
  ADD_FAILURE() << "the frame never held a steady focus inside it";
}

struct Tile {
  HWND hwnd, caption;
  RECT rect;  // in the view's client coordinates
  std::string name;
  bool marked;
};

// Tile windows, each with the caption box beneath it, top-left first.
inline std::vector<Tile> Tiles(HWND view) {
  const auto rectOf = [view](HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, view, reinterpret_cast<POINT *>(&r), 2);
    return r;
  };
  std::vector<Tile> tiles;
  for (HWND tile : Children(view, "FwWnd")) {
    Tile t{tile, nullptr, rectOf(tile), "", false};
    for (HWND edit : Children(view, "Edit")) {
      const RECT r = rectOf(edit);
      if (r.top != t.rect.bottom + GetSystemMetrics(SM_CYEDGE) || r.left != t.rect.left + GetSystemMetrics(SM_CXEDGE)) continue;
      const LRESULT selection = SendMessageA(edit, EM_GETSEL, 0, 0);
      t = Tile{tile, edit, t.rect, WindowText(edit), HIWORD(selection) > LOWORD(selection)};
    }
    tiles.push_back(t);
  }
  std::sort(tiles.begin(), tiles.end(), [](const Tile &a, const Tile &b) {
    return a.rect.top != b.rect.top ? a.rect.top < b.rect.top : a.rect.left < b.rect.left;
  });
  return tiles;
}

inline Tile TileNamed(HWND view, const std::string &name) {
  for (const Tile &tile : Tiles(view))
    if (tile.name == name) return tile;
  ADD_FAILURE() << "no tile " << name;
  return Tile{nullptr, nullptr, {}, "", false};
}

// Opens a window's context menu with the right button and chooses an item by its key; a
// confirmation of the shell that follows is answered with the button. A key that reaches the
// menu before its loop has begun is lost: it is sent again while the menu still shows.
inline void ChooseFromContextMenu(HWND frame, HWND window, WPARAM key, int confirmButton = 0, LPARAM at = 0) {
  std::thread answer([key, confirmButton] {
    if (HWND menu = WaitForPopupMenu())
      for (int tries = 0; tries < 5 && IsWindowVisible(menu); ++tries) {
        PostMessageA(menu, WM_KEYDOWN, key, 0);
        for (int waited = 0; waited < 1000 && IsWindowVisible(menu); waited += 20) Sleep(20);
      }
    if (HWND confirm = confirmButton ? WaitForWindow("#32770", "Confirm file deletion", 10000) : nullptr)
      SendMessageA(GetDlgItem(confirm, confirmButton), BM_CLICK, 0, 0);
  });
  PostMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, at);
  answer.join();
  Sync(SearchBox(frame));
}

inline std::vector<std::string> ClipboardPaths() {
  std::vector<std::string> paths;
  if (!OpenClipboard(nullptr)) return {"(the clipboard could not be opened)"};
  const auto drop = HDROP(GetClipboardData(CF_HDROP));  // none: no paths
  for (UINT i = 0, count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0); i < count; ++i) {
    char path[MAX_PATH] = "";
    DragQueryFileA(drop, i, path, MAX_PATH);
    paths.push_back(path);
  }
  CloseClipboard();
  return paths;
}

// The names of the files in a folder, sorted.
inline std::vector<std::string> FilesIn(const std::string &folder) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
