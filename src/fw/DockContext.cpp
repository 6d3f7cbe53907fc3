/*
 * Runs a modal drag of a bar's gripper on its own message loop while the bar holds the mouse
 * capture. For each pointer position it asks the frame which side the bar would dock on and
 * inverts that side's band over the frame. Only a button release over a side other than the bar's
 * present one docks the bar.
 */
#include "fw/DockContext.h"

#include "fw/Dialog.h"
#include "fw/FrameWnd.h"
#include "fw/HalftoneBrush.h"

#include <cstdlib>

namespace fw {
namespace {
// The band of the side the bar would dock on, inverted over the frame and its children.
class BandFeedback {
 public:
  explicit BandFeedback(CFrameWnd &frame) : m_frame(frame) {}
  ~BandFeedback() { Show(0); }
  BandFeedback(const BandFeedback &) = delete;
  BandFeedback &operator=(const BandFeedback &) = delete;

  void Show(UINT dockBarId) {
    // The same side again draws nothing, since a second inversion would erase the band.
    if (dockBarId == m_shown) return;
    Invert(m_shown);
    Invert(dockBarId);
    m_shown = dockBarId;
  }

 private:
  void Invert(UINT dockBarId) {
    if (!dockBarId || !m_brush.get()) return;
    RECT band = m_frame.DockBandOf(dockBarId);
    RECT window;
    m_frame.GetWindowRect(&window);
    ::OffsetRect(&band, -window.left, -window.top);
    HDC dc = ::GetWindowDC(m_frame.m_hWnd);
    if (!dc) return;
    HGDIOBJ old = ::SelectObject(dc, m_brush.get());
    ::PatBlt(dc, band.left, band.top, band.right - band.left, band.bottom - band.top, PATINVERT);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_frame.m_hWnd, dc);
  }

  CFrameWnd &m_frame;
  HalftoneBrush m_brush;
  UINT m_shown = 0;
};

}  // namespace

void TrackDockDrag(CControlBar &bar, POINT start) {
  auto *frame = dynamic_cast<CFrameWnd *>(bar.GetParent());
  if (!frame || !bar.GetDockStyle()) return;
  bool moved = false;  // a click on the gripper is no drag
  auto sideAt = [&](const MSG &msg) -> UINT {
    POINT at{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    ::ClientToScreen(msg.hwnd, &at);
    // Once the pointer leaves the system drag rectangle around the press, the move stays a drag
    // even back at the start point; before that, every position counts as no side.
    moved = moved || std::abs(at.x - start.x) > ::GetSystemMetrics(SM_CXDRAG) ||
            std::abs(at.y - start.y) > ::GetSystemMetrics(SM_CYDRAG);
    return moved ? frame->DockBarAt(at, bar) : 0;
  };
  ::SetCapture(bar.m_hWnd);
  UINT dropped = 0;
  {
    // The band is erased when this scope ends, before docking lays the frame out anew over the
    // inverted pixels.
    BandFeedback feedback(*frame);
    MSG msg;
    while (::GetCapture() == bar.m_hWnd) {
      if (!::GetMessageA(&msg, nullptr, 0, 0)) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      switch (msg.message) {
        case WM_MOUSEMOVE: feedback.Show(sideAt(msg)); break;
        case WM_LBUTTONUP:
          dropped = sideAt(msg);
          ::ReleaseCapture();
          break;
        case WM_RBUTTONDOWN: ::ReleaseCapture(); break;
        default:
          // The keyboard belongs to the drag, which Escape gives up; anything else (an end of
          // the browse posted meanwhile) takes its usual way.
          if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
            if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) ::ReleaseCapture();
          } else if (!AfxPreTranslateMessage(&msg)) {
            ::DispatchMessageA(&msg);
          }
          break;
      }
    }
  }
  // A drop onto the side the bar already has is not a move.
  if (dropped && dropped != DockBarOfAlign(bar.GetBarStyle())) frame->DockControlBar(&bar, dropped);
}

}  // namespace fw
