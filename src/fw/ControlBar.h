// Bars along a frame's edges (tool bars, the status bar). The frame lays them out: the status
// bar at the very bottom, bottom bars just above it and top bars from the top down, all of them
// the frame's full width; left and right bars between those rows; the pane window (id
// AFX_IDW_PANE_FIRST) fills what is left.
#pragma once

#include "fw/FrameworkIds.h"
#include "fw/Wnd.h"

#include <string>

namespace fw {

// Bar styles, kept by the bar itself (not window styles).
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;
constexpr DWORD CBRS_ALL = 0x0040FFFF;

// The CBRS_ALIGN_ side of a dock bar id (AFX_IDW_DOCKBAR_*), 0 for another id; and back.
inline DWORD AlignOfDockBar(UINT dockBarId) {
  switch (dockBarId) {
    case AFX_IDW_DOCKBAR_TOP: return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_LEFT: return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT: return CBRS_ALIGN_RIGHT;
    case AFX_IDW_DOCKBAR_BOTTOM: return CBRS_ALIGN_BOTTOM;
    default: return 0;
  }
}
inline UINT DockBarOfAlign(DWORD style) {
  if (style & CBRS_ALIGN_TOP) return AFX_IDW_DOCKBAR_TOP;
  if (style & CBRS_ALIGN_BOTTOM) return AFX_IDW_DOCKBAR_BOTTOM;
  if (style & CBRS_ALIGN_LEFT) return AFX_IDW_DOCKBAR_LEFT;
  if (style & CBRS_ALIGN_RIGHT) return AFX_IDW_DOCKBAR_RIGHT;
  return 0;
}

class CControlBar : public CWnd {
 public:
  DWORD GetBarStyle() const { return m_dwStyle; }
  void SetBarStyle(DWORD style) {
    const DWORD old = m_dwStyle;
    m_dwStyle = style & CBRS_ALL;
    if (old != m_dwStyle) OnBarStyleChange(old, m_dwStyle);
  }
  bool IsHorzDocked() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0; }
  // The frame's sides (CBRS_ALIGN_ bits) the user may drag the bar to; none by default.
  void EnableDocking(DWORD sides) { m_dwDockStyle = sides & CBRS_ALIGN_ANY; }
  DWORD GetDockStyle() const { return m_dwDockStyle; }
  virtual bool IsStatusBar() const { return false; }
  // The status bar shows menu and button prompts in its message pane; other bars ignore them.
  virtual void SetMessagePaneText(const std::string &text) { (void)text; }

  // The bar's size: a horizontal bar as wide as its items, or the whole width when stretched;
  // a vertical one as tall as its items, or the whole height.
  virtual SIZE CalcFixedLayout(BOOL stretch, BOOL horizontal) = 0;
  // Idle-time update of the bar's items through the frame's command routing.
  virtual void OnUpdateCmdUI(CWnd *target) { (void)target; }

 protected:
  // The bar moved to another side of its frame (or got other borders): it lays itself out anew.
  virtual void OnBarStyleChange(DWORD oldStyle, DWORD newStyle) {
    (void)oldStyle;
    (void)newStyle;
  }
  // Splits a Create style: window bits go to the window, CBRS_ bits stay with the bar.
  DWORD TakeBarStyle(DWORD style) {
    m_dwStyle = style & CBRS_ALL;
    return style & ~CBRS_ALL;
  }

  DWORD m_dwStyle = 0;
  DWORD m_dwDockStyle = 0;
};

}  // namespace fw
