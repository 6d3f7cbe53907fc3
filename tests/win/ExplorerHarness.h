// Runs browse calls of the loaded module while a watcher thread finds the explorer frame,
// looks at it and acts on it as a person would, then reads the LISP result.
#pragma once

#include "CaseTimeLimit.h"
#include "ModuleHarness.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>
#include <shlobj.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Keeps the module's state file as it was before the test and restores it after.
class StateFileGuard {
 public:
  StateFileGuard() : m_existed(GetFileAttributesA(m_path.c_str()) != INVALID_FILE_ATTRIBUTES), m_content(Read()) {}
  ~StateFileGuard() { m_existed ? Write(m_content) : Remove(); }
  StateFileGuard(const StateFileGuard &) = delete;
  StateFileGuard &operator=(const StateFileGuard &) = delete;

  void Write(const std::string &content) const { std::ofstream(m_path, std::ios::binary) << content; }
  void Remove() const { DeleteFileA(m_path.c_str()); }
  std::string Read() const {
    std::ifstream in(m_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static std::string Narrow(const std::wstring &text) { return std::string(text.begin(), text.end()); }

 private:
  const std::string m_path = Narrow(ProgramFolder()) + "Lumvex1.ini";
  const bool m_existed;
  const std::string m_content;
};

#if __has_include(<gtest/gtest.h>)  // the benchmarks that share this header build without gtest
#include <gtest/gtest.h>
inline void WaitGaveUp(const std::string &what) { ADD_FAILURE() << "gave up waiting for " << what; }

// Browse calls of the module loaded into the host, with OLE initialised on the host's thread as
// the CAD application has it, and the state file as it was before the test.
class BrowseTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { OleInitialize(nullptr); }
  static void TearDownTestSuite() { OleUninitialize(); }
  void SetUp() override { ASSERT_EQ(m_module.LoadResult(), kDevhostLoaded); }
  StateFileGuard m_state;
  LoadedModule m_module;
};
#else
inline void WaitGaveUp(const std::string &what) { std::fprintf(stderr, "gave up waiting for %s\n", what.c_str()); }
#endif

// A visible top-level window of this process with the class and, unless null, the title: other
// programs on the same display may show windows of the same kind at any time. Null, and a
// failed case, when none comes within the time.
inline HWND WaitForWindow(const char *className, const char *title, int milliseconds = 15000) {
  const std::string what = std::string("a window of class ") + className + (title ? std::string(" titled ") + title : "");
  const WaitingFor waiting(what);
  for (int waited = 0; waited < milliseconds; waited += 50) {
    // The search compares the title as the window keeps it: asking the window would wait for its thread.
    for (HWND found = FindWindowExA(nullptr, nullptr, className, title); found;
         found = FindWindowExA(nullptr, found, className, title)) {
      DWORD process = 0;
      GetWindowThreadProcessId(found, &process);
      if (process == GetCurrentProcessId() && IsWindowVisible(found)) return found;
    }
    Sleep(50);
  }
  WaitGaveUp(what);
  return nullptr;
}

// The popup menu this process opens, or null and a failed case; a menu that shows only after
// the wait is closed, so that its loop cannot hold the test.
inline HWND WaitForPopupMenu() {
  HWND menu = WaitForWindow("#32768", nullptr, 5000);
  if (!menu) EndMenu();
  return menu;
}

inline std::string WindowText(HWND hwnd) {
  char text[512] = "";
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

inline std::vector<HWND> Children(HWND parent, const char *className) {
  std::vector<HWND> found;
  for (HWND child = FindWindowExA(parent, nullptr, className, nullptr); child;
       child = FindWindowExA(parent, child, className, nullptr))
    found.push_back(child);
  return found;
}

// The text of the status bar's message pane.
inline std::string StatusText(HWND frame) {
  char text[256] = "";
  SendMessageA(FindWindowExA(frame, nullptr, STATUSCLASSNAMEA, nullptr), SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
  return text;
}

// The frame's tool bars: the top one first.
inline std::vector<HWND> ToolBars(HWND frame) {
  auto top = [](HWND bar) {
    RECT rect{};
    GetWindowRect(bar, &rect);
    return rect.top;
  };
  std::vector<HWND> bars = Children(frame, TOOLBARCLASSNAMEA);
  std::sort(bars.begin(), bars.end(), [&](HWND a, HWND b) { return top(a) < top(b); });
  return bars;
}

inline std::vector<int> ToolBarIds(HWND bar) {
  std::vector<int> ids;
  const int count = static_cast<int>(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    TBBUTTON button{};
    SendMessageA(bar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
    ids.push_back((button.fsStyle & TBSTYLE_SEP) && button.idCommand <= 0 ? 0 : button.idCommand);
  }
  return ids;
}

// One browse call: the watcher runs on its own thread while the call's modal loop runs here.
struct BrowseOutcome {
  int resultKind = 0;
  std::vector<int> kinds;           // the type of every node of the result, in order
  std::vector<std::wstring> texts;  // every string of the result, in order
  bool watcherFoundFrame = false;
};

// When no frame shows, the watcher closes whatever the call shows instead until it returns.
inline BrowseOutcome Browse(resbuf *args, const std::function<void(HWND frame)> &watcher) {
  BrowseOutcome outcome;
  const DWORD caller = GetCurrentThreadId();
  std::atomic<bool> returned{false};
  std::thread watch([&] {
    // The frame once the explorer has started: its thread answers only when back in its message
    // loop, that is after the frame was placed, shown and given its first texts.
    HWND frame = WaitForWindow("FwFrame128", nullptr);
    if (frame) SendMessageA(frame, WM_NULL, 0, 0);
    outcome.watcherFoundFrame = frame != nullptr;
    if (frame) return watcher(frame);
    const WaitingFor waiting("the browse call to return after its windows were closed");
    while (!returned) {
      EnumThreadWindows(caller, [](HWND hwnd, LPARAM) { return PostMessageA(hwnd, WM_CLOSE, 0, 0), TRUE; }, 0);
      Sleep(100);
    }
  });
  {
    const WaitingFor waiting("the browse call to return");
    devhostInvoke(L"Lumvex", args);
  }
  returned = true;
  watch.join();
  outcome.resultKind = devhostResultKind();
  resbuf *result = devhostResultCopy();
  for (resbuf *node = result; node; node = node->rbnext) {
    outcome.kinds.push_back(node->restype);
    if (node->restype == RTSTR) outcome.texts.emplace_back(node->resval.rstring);
  }
  acutRelRb(result);
  devhostClearResult();
  return outcome;
}

inline resbuf *BrowseArgs(const wchar_t *folder, const wchar_t *accept = L"Insert", const wchar_t *cancel = L"Close") {
  return acutBuildList(RTSHORT, 0, RTSHORT, 0, RTSTR, folder, RTSTR, accept, RTSTR, cancel, 0);
}
inline resbuf *BrowseArgs(const std::string &folder) { return BrowseArgs(std::wstring(folder.begin(), folder.end()).c_str()); }

// Puts one file on the clipboard as an ANSI file list, as the shell's copy does.
inline void PutFileOnClipboard(const std::string &path) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + path.size() + 2);
  auto *files = static_cast<DROPFILES *>(GlobalLock(block));
  files->pFiles = sizeof(DROPFILES);
  path.copy(reinterpret_cast<char *>(files + 1), path.size());
  GlobalUnlock(block);
  OpenClipboard(nullptr);
  EmptyClipboard();
  SetClipboardData(CF_HDROP, block);
  CloseClipboard();
}
