// Mouse input through the window system's queue, as a person's hand gives it, for windows of
// another thread (the explorer's frame while its browse call runs): every step waits for the
// state it brings, with a time limit that fails the case.
#pragma once

#include "CaseTimeLimit.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

template <typename Condition>
void WaitUntil(const std::string &what, Condition done) {
  const WaitingFor waiting(what);
  for (int waited = 0; !done(); waited += 10) {
    if (waited > 5000) return (void)(ADD_FAILURE() << "gave up waiting for " << what);
    Sleep(10);
  }
}

inline HWND CaptureOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndCapture;
}

inline void MouseInput(DWORD flags, POINT at = POINT{}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = (at.x * 65536 + GetSystemMetrics(SM_CXSCREEN) / 2) / GetSystemMetrics(SM_CXSCREEN);
  input.mi.dy = (at.y * 65536 + GetSystemMetrics(SM_CYSCREEN) / 2) / GetSystemMetrics(SM_CYSCREEN);
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

inline void MovePointerTo(POINT at) {
  MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, at);
  WaitUntil("the pointer to reach its point", [&] {
    POINT now{};
    GetCursorPos(&now);
    return abs(now.x - at.x) <= 1 && abs(now.y - at.y) <= 1;
  });
}

// Presses the left button at `from`, moves to `to` in steps and lets go, as a person drags
// (a bar's gripper, a frame's size grip); done once the window's thread has handled the release.
// False, with the button let go, when the window never took the pointer.
inline bool TryDrag(HWND window, POINT from, POINT to) {
  MovePointerTo(from);
  MouseInput(MOUSEEVENTF_LEFTDOWN);
  bool taken = false;
  for (int waited = 0; waited < 5000 && !(taken = CaptureOf(window) != nullptr); waited += 10) Sleep(10);
  for (int step = 1; taken && step <= 6; ++step)
    MovePointerTo(POINT{from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6});
  MouseInput(MOUSEEVENTF_LEFTUP);
  if (taken) WaitUntil("the window to let the pointer go", [&] { return CaptureOf(window) == nullptr; });
  SendMessageA(window, WM_NULL, 0, 0);
  return taken;
}

// A busy X server now and then loses the press, and nothing moves: the drag is then made again.
inline void Drag(HWND window, POINT from, POINT to) {
  for (int attempt = 0; attempt < 3; ++attempt)
    if (TryDrag(window, from, to)) return;
  ADD_FAILURE() << "gave up waiting for the window to take the pointer";
}
