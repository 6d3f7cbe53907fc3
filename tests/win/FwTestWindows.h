// Shared pieces of the framework's window tests: a top-level window to host controls, message
// pumping, and mouse input over it.
#pragma once

#include "PointerInput.h"
#include "fw/Wnd.h"

#include <windows.h>

namespace fwtest {

// Dispatches this thread's messages for about `milliseconds`.
inline void Pump(DWORD milliseconds = 50) {
  const DWORD start = GetTickCount();
  MSG msg;
  do {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  } while (GetTickCount() - start < milliseconds);
}

// The top-level window the test's input is meant for. Other programs' windows may show up on
// the same display at any time, so it is raised above them before every input.
inline HWND &InputWindow() {
  static HWND window = nullptr;
  return window;
}

inline void RaiseInputWindow() {
  if (!IsWindow(InputWindow())) return;
  SetWindowPos(InputWindow(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (GetForegroundWindow() != InputWindow()) SetForegroundWindow(InputWindow());
}

// Pumps messages until `done` holds; input reaches the window system's queue at its own pace on
// a busy machine, but a condition that has not come after five seconds fails the case.
template <class Condition>
void PumpUntil(const char *what, Condition done) {
  const WaitingFor waiting(what);
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > 5000) {
      ADD_FAILURE() << "gave up waiting for " << what;
      return;
    }
    Pump(10);
  }
}

// Moves the pointer over the raised input window, as a mouse would.
inline void MouseTo(POINT screen) {
  RaiseInputWindow();
  MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen);
  PumpUntil("the pointer to reach its point", [&] {
    POINT now{};
    GetCursorPos(&now);
    return abs(now.x - screen.x) <= 1 && abs(now.y - screen.y) <= 1;
  });
  Pump();
}

// Presses or releases the left button where the pointer is; done once this thread has seen it.
inline void MouseButton(bool down) {
  RaiseInputWindow();
  MouseInput(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
  PumpUntil(down ? "the left button to be down" : "the left button to be up",
            [&] { return (GetKeyState(VK_LBUTTON) < 0) == down; });
  Pump();
}

inline POINT ScreenPoint(HWND window, int x, int y) {
  POINT pt{x, y};
  ClientToScreen(window, &pt);
  return pt;
}

// A visible top-level window of the framework's own class at a fixed place on the screen that
// receives the test's input.
class TopWindow : public fw::CWnd {
 public:
  BOOL Create(int width = 600, int height = 400) {
    const RECT place{40, 40, 40 + width, 40 + height};
    if (!CreateEx(0, nullptr, "fw test", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, place, static_cast<HWND>(nullptr), 0))
      return FALSE;
    InputWindow() = m_hWnd;
    RaiseInputWindow();
    return TRUE;
  }
};

}  // namespace fwtest
