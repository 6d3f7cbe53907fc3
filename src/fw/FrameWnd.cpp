/*
 * Implements the frame window. LoadFrame registers a window class per resource id and creates the
 * window with that id's menu, title and accelerators. It then shows the idle prompt and tells the
 * pane window's views that they are ready. RecalcLayout stacks the status bar and the bars in
 * m_dockedBars around the client area and gives the rest to the pane window; DockControlBar,
 * ShowControlBar and WM_SIZE all end in it. Commands and update requests go to the active view
 * before OnFrameCommand, and opening a menu runs the update handlers item by item. The status
 * bar's message pane follows menu selection and WM_SETMESSAGESTRING.
 */
#include "fw/FrameWnd.h"

#include "fw/CmdUI.h"
#include "fw/View.h"
#include "fw/WinApp.h"

#include <algorithm>

namespace fw {
namespace {
constexpr char kIdleFallback[] = "Ready";

// The frame class of a resource id, registered on this module the first time it is asked for.
std::string FrameClassName(UINT resourceId, HINSTANCE resources) {
  const std::string name = "FwFrame" + std::to_string(resourceId);
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  // A class already registered under this name is reused as it stands, so the icons are loaded
  // only on the first call for each id.
  if (GetClassInfoExA(AfxGetInstanceHandle(), name.c_str(), &wc)) return name;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ::DefWindowProcA;
  wc.hInstance = AfxGetInstanceHandle();
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.hIcon = static_cast<HICON>(LoadImageA(resources, MAKEINTRESOURCEA(resourceId), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                           GetSystemMetrics(SM_CYICON), LR_SHARED));
  wc.hIconSm = static_cast<HICON>(LoadImageA(resources, MAKEINTRESOURCEA(resourceId), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                             GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  wc.lpszClassName = name.c_str();
  RegisterClassExA(&wc);
  return name;
}

// The text before the first newline, or all of it when there is none: "Name\nmore" gives "Name".
std::string FirstPart(const std::string &text) { return text.substr(0, text.find('\n')); }
}  // namespace

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTA &) { return TRUE; }

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd *owner) {
  HINSTANCE resources = AfxGetResourceHandle();
  m_nIDResource = resourceId;
  m_strTitle = FirstPart(AfxLoadString(resourceId));
  m_hAccelTable = LoadAcceleratorsA(resources, MAKEINTRESOURCEA(resourceId));

  const std::string className = FrameClassName(resourceId, resources);
  CREATESTRUCTA cs{};
  cs.lpszClass = className.c_str();
  cs.lpszName = m_strTitle.c_str();
  // FWS_ADDTOTITLE is a frame flag and is kept out of the window style handed to Windows.
  cs.style = static_cast<LONG>(style & ~FWS_ADDTOTITLE);
  cs.x = cs.y = cs.cx = cs.cy = CW_USEDEFAULT;
  cs.hwndParent = owner ? owner->m_hWnd : nullptr;
  cs.hMenu = LoadMenuA(resources, MAKEINTRESOURCEA(resourceId));
  // An override may change cs or refuse creation; if it refuses, no window owns the menu, so the
  // menu is destroyed here.
  if (!PreCreateWindow(cs)) {
    if (cs.hMenu) DestroyMenu(cs.hMenu);
    return FALSE;
  }
  HMENU menu = cs.hMenu;
  if (!CreateFromStruct(cs)) {
    // A window that existed took its menu and, through PostNcDestroy, this object with it.
    if (menu && IsMenu(menu)) DestroyMenu(menu);
    return FALSE;
  }
  // The idle prompt and the initial updates need the finished window, including its status bar and
  // pane window.
  SetMessageText(AFX_IDS_IDLEMESSAGE);
  SendInitialUpdate();
  return TRUE;
}

// Returning -1 from WM_CREATE makes window creation fail, so a failing OnCreateClient makes
// LoadFrame fail.
int CFrameWnd::OnCreate(CREATESTRUCTA *cs) { return OnCreateClient(cs) ? 0 : -1; }

BOOL CFrameWnd::OnCreateClient(CREATESTRUCTA *) { return TRUE; }

void CFrameWnd::OnDestroy() {}

// The object is deleted once its window is gone, so a frame must be allocated with new.
void CFrameWnd::PostNcDestroy() { delete this; }

void CFrameWnd::SetActiveView(CWnd *view) {
  if (view == m_pActiveView) return;
  auto *previous = dynamic_cast<CView *>(m_pActiveView);
  auto *next = dynamic_cast<CView *>(view);
  m_pActiveView = view;
  // The old view hears of its deactivation before the new one hears of its activation. A window
  // that is not a CView is still stored as the active view but is told nothing.
  if (previous) previous->OnActivateView(FALSE, next, previous);
  if (next) next->OnActivateView(TRUE, next, previous);
}

void CFrameWnd::SendInitialUpdate() {
  HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
  if (!pane) return;
  ::SendMessageA(pane, WM_INITIALUPDATE, 0, 0);
  // Only the pane window and its direct children, such as a splitter's panes, get the message;
  // deeper windows do not.
  for (HWND child = ::GetWindow(pane, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    ::SendMessageA(child, WM_INITIALUPDATE, 0, 0);
}

void CFrameWnd::DockControlBar(CControlBar *bar, UINT dockBarId) {
  if (!bar) return;
  if (dockBarId) {
    const DWORD side = AlignOfDockBar(dockBarId);
    // If the side is unknown, or the frame or the bar does not allow it, the call does nothing and
    // does not even add the bar.
    if (!side || !(m_dwDockStyle & side) || !(bar->GetDockStyle() & side)) return;
    // The border goes on the edge that faces the pane: a top bar gets its bottom border, a left
    // bar its right one.
    DWORD border = CBRS_BORDER_BOTTOM;
    if (side == CBRS_ALIGN_BOTTOM) border = CBRS_BORDER_TOP;
    if (side == CBRS_ALIGN_LEFT) border = CBRS_BORDER_RIGHT;
    if (side == CBRS_ALIGN_RIGHT) border = CBRS_BORDER_LEFT;
    // Only the side and border bits are replaced; SetBarStyle lets the bar lay itself out again
    // when they change.
    bar->SetBarStyle((bar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | side | border);
  }
  // A bar docked again keeps its first place in the list, which fixes its order within its side.
  if (std::find(m_dockedBars.begin(), m_dockedBars.end(), bar) == m_dockedBars.end()) m_dockedBars.push_back(bar);
  RecalcLayout();
}

RECT CFrameWnd::DockArea() const {
  RECT area;
  GetClientRect(&area);
  CControlBar *status = GetMessageBar();
  if (status && status->IsWindowVisible()) {
    RECT bar;
    status->GetWindowRect(&bar);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT *>(&bar), 2);
    // The dock area ends where a visible status bar begins, after the bar's screen rectangle is
    // mapped into client coordinates.
    area.bottom = std::min(area.bottom, bar.top);
  }
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT *>(&area), 2);
  return area;
}

namespace {
// How near a side of the frame a dragged bar must be brought to dock there: about a bar's
// height, so that a person need not hit the very edge.
constexpr int kDockZone = 32;
}  // namespace

UINT CFrameWnd::DockBarAt(POINT screen, const CControlBar &bar) const {
  // Over its own place the bar stays where it is: the drag begins there.
  RECT own;
  bar.GetWindowRect(&own);
  // For example, a pointer still over a visible top bar returns AFX_IDW_DOCKBAR_TOP, so dropping
  // there is no move.
  if (bar.IsWindowVisible() && ::PtInRect(&own, screen)) return DockBarOfAlign(bar.GetBarStyle());
  const RECT area = DockArea();
  const struct {
    UINT id;
    int distance;  // negative beyond the side
  } sides[] = {{AFX_IDW_DOCKBAR_TOP, screen.y - area.top},
               {AFX_IDW_DOCKBAR_BOTTOM, area.bottom - 1 - screen.y},
               {AFX_IDW_DOCKBAR_LEFT, screen.x - area.left},
               {AFX_IDW_DOCKBAR_RIGHT, area.right - 1 - screen.x}};
  // Because the search starts one beyond kDockZone, only sides within 32 pixels, or beyond them (a
  // negative distance), can win. The smallest distance wins, and a tie goes to the earlier side in
  // the table. For example, 10 from the top and 5 from the left gives the left side when both are
  // allowed.
  UINT nearest = 0;
  int nearestDistance = kDockZone + 1;
  for (const auto &side : sides) {
    const DWORD align = AlignOfDockBar(side.id);
    if (!(m_dwDockStyle & align) || !(bar.GetDockStyle() & align)) continue;
    if (side.distance < nearestDistance) {
      nearest = side.id;
      nearestDistance = side.distance;
    }
  }
  return nearest;
}

RECT CFrameWnd::DockBandOf(UINT dockBarId) const {
  RECT band = DockArea();
  switch (dockBarId) {
    // Each band is kDockZone deep inside the dock area, and never larger than the area itself.
    case AFX_IDW_DOCKBAR_TOP: band.bottom = std::min(band.bottom, band.top + kDockZone); break;
    case AFX_IDW_DOCKBAR_BOTTOM: band.top = std::max(band.top, band.bottom - kDockZone); break;
    case AFX_IDW_DOCKBAR_LEFT: band.right = std::min(band.right, band.left + kDockZone); break;
    case AFX_IDW_DOCKBAR_RIGHT: band.left = std::max(band.left, band.right - kDockZone); break;
    // An id that names no side gives an empty rectangle.
    default: return RECT{0, 0, 0, 0};
  }
  return band;
}

CControlBar *CFrameWnd::GetMessageBar() const {
  // A child with the status bar id counts only if it is a CControlBar of this framework that
  // reports itself as a status bar.
  auto *bar = dynamic_cast<CControlBar *>(FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_STATUS_BAR)));
  return bar && bar->IsStatusBar() ? bar : nullptr;
}

CControlBar *CFrameWnd::GetControlBar(UINT id) const {
  // Docked bars are searched first, so a docked bar carrying the status bar's id is found before
  // GetMessageBar is asked.
  for (CControlBar *bar : m_dockedBars)
    if (static_cast<UINT>(bar->GetDlgCtrlID()) == id) return bar;
  return id == AFX_IDW_STATUS_BAR ? GetMessageBar() : nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar *bar, BOOL show) {
  if (!bar) return;
  // SW_SHOWNA shows the bar without activating it.
  bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  RecalcLayout();
}

namespace {
// A bar squeezed out of the frame and given room again repaints nothing by itself, nor do the
// windows it holds (labels, captions, the search box): all of it is painted anew.
void RepaintWhole(HWND bar) { RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN); }
}  // namespace

void CFrameWnd::RecalcLayout() {
  if (!m_hWnd) return;
  RECT area;
  GetClientRect(&area);
  // Bars that are hidden or have no window take no room.
  auto shown = [](CControlBar *bar) { return bar && bar->m_hWnd && bar->IsWindowVisible(); };
  auto along = [&](CControlBar *bar, DWORD side) {
    if (!shown(bar)) return;
    const bool horizontal = (side & CBRS_ORIENT_HORZ) != 0;
    // Each bar is asked for its stretched size. Only its height counts on the top or bottom, only
    // its width at the sides, and area shrinks by that much.
    const SIZE size = bar->CalcFixedLayout(TRUE, horizontal ? TRUE : FALSE);
    RECT rect = area;
    switch (side) {
      // For example, with an area 0 to 600 high and a top bar 28 tall, the bar gets 0 to 28 and
      // area.top becomes 28.
      case CBRS_ALIGN_TOP: rect.bottom = area.top += size.cy; break;
      case CBRS_ALIGN_BOTTOM: rect.top = area.bottom -= size.cy; break;
      case CBRS_ALIGN_LEFT: rect.right = area.left += size.cx; break;
      default: rect.left = area.right -= size.cx; break;
    }
    bar->MoveWindow(rect);
  };
  auto sideOf = [](CControlBar *bar) {
    const DWORD align = bar->GetBarStyle() & CBRS_ALIGN_ANY;
    if (align & CBRS_ALIGN_BOTTOM) return CBRS_ALIGN_BOTTOM;
    if (align & CBRS_ALIGN_LEFT) return CBRS_ALIGN_LEFT;
    if (align & CBRS_ALIGN_RIGHT) return CBRS_ALIGN_RIGHT;
    return CBRS_ALIGN_TOP;
  };
  // The rows along the top and the bottom take the whole width; the side columns fit between.
  along(GetMessageBar(), CBRS_ALIGN_BOTTOM);
  // The status bar is placed first, at the very bottom. Bottom bars then go in reverse from the
  // bottom up and top bars forward from the top down, so both rows read top to bottom in docking
  // order. Left columns go forward and right columns in reverse, so they read left to right.
  for (auto bar = m_dockedBars.rbegin(); bar != m_dockedBars.rend(); ++bar)
    if (sideOf(*bar) == CBRS_ALIGN_BOTTOM) along(*bar, CBRS_ALIGN_BOTTOM);
  for (CControlBar *bar : m_dockedBars)
    if (sideOf(bar) == CBRS_ALIGN_TOP) along(bar, CBRS_ALIGN_TOP);
  for (CControlBar *bar : m_dockedBars)
    if (sideOf(bar) == CBRS_ALIGN_LEFT) along(bar, CBRS_ALIGN_LEFT);
  for (auto bar = m_dockedBars.rbegin(); bar != m_dockedBars.rend(); ++bar)
    if (sideOf(*bar) == CBRS_ALIGN_RIGHT) along(*bar, CBRS_ALIGN_RIGHT);
  if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
    ::MoveWindow(pane, area.left, area.top, std::max(0L, area.right - area.left), std::max(0L, area.bottom - area.top), TRUE);
  // Every docked bar is repainted after every layout, not only the ones that moved.
  for (CControlBar *bar : m_dockedBars)
    if (bar->m_hWnd) RepaintWhole(bar->m_hWnd);
}

void CFrameWnd::SetMessageText(const std::string &text) {
  if (CControlBar *bar = GetMessageBar()) bar->SetMessagePaneText(text);
}

void CFrameWnd::SetMessageText(UINT stringId) {
  std::string prompt = FirstPart(AfxLoadString(stringId));
  // Only the idle prompt falls back to "Ready" when its string is missing; any other missing
  // prompt blanks the pane.
  if (prompt.empty() && stringId == AFX_IDS_IDLEMESSAGE) prompt = kIdleFallback;
  SetMessageText(prompt);
}

void CFrameWnd::OnIdleUpdate() {
  for (CControlBar *bar : m_dockedBars)
    if (bar->m_hWnd && bar->IsWindowVisible()) bar->OnUpdateCmdUI(this);
  if (CControlBar *status = GetMessageBar()) status->OnUpdateCmdUI(this);
}

BOOL CFrameWnd::PreTranslateMessage(MSG *msg) {
  // Keyboard messages go through the frame's accelerator table, and a key that is translated is
  // consumed.
  if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST && m_hAccelTable)
    return TranslateAcceleratorA(m_hWnd, m_hAccelTable, msg);
  return FALSE;
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, CCmdUI *cmdUI) {
  // The active view gets the first chance; only what it leaves goes to the frame's own commands.
  if (m_pActiveView && m_pActiveView->OnCmdMsg(id, code, cmdUI)) return TRUE;
  return OnFrameCommand(id, code, cmdUI);
}

BOOL CFrameWnd::OnFrameCommand(UINT id, int code, CCmdUI *cmdUI) {
  const bool update = code == CN_UPDATE_COMMAND_UI;
  if (!update && code != CN_COMMAND) return FALSE;
  switch (id) {
    case ID_VIEW_TOOLBAR:
    case ID_VIEW_STATUS_BAR: {
      // The Toolbar and Status Bar items check themselves by their bar's visibility and toggle it.
      // With no such bar, the command is left unhandled.
      CControlBar *bar = GetControlBar(id == ID_VIEW_TOOLBAR ? AFX_IDW_TOOLBAR : AFX_IDW_STATUS_BAR);
      if (!bar) return FALSE;
      if (update)
        cmdUI->SetCheck(bar->IsWindowVisible() ? 1 : 0);
      else
        ShowControlBar(bar, !bar->IsWindowVisible());
      return TRUE;
    }
    case ID_APP_EXIT:
      if (!update) {
        CWinApp *app = AfxGetApp();
        // Exit posts WM_CLOSE to the application's main window, which need not be this frame.
        if (app && app->m_pMainWnd) app->m_pMainWnd->PostMessage(WM_CLOSE);
      }
      return TRUE;
    case ID_NEXT_PANE:
    case ID_PREV_PANE:
      if (!update) ActivateNextPane(id == ID_PREV_PANE);
      return TRUE;
    default: return FALSE;
  }
}

void CFrameWnd::ActivateNextPane(bool previous) {
  HWND splitter = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
  if (!splitter) return;
  std::vector<CWnd *> panes;
  // Panes are the pane window's direct children with ids among the 256 starting at
  // AFX_IDW_PANE_FIRST, taken in id order.
  for (HWND child = ::GetWindow(splitter, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const int id = ::GetDlgCtrlID(child);
    if (id >= static_cast<int>(AFX_IDW_PANE_FIRST) && id <= static_cast<int>(AFX_IDW_PANE_FIRST) + 0xFF)
      if (CWnd *pane = FromHandlePermanent(child)) panes.push_back(pane);
  }
  if (panes.empty()) return;
  std::sort(panes.begin(), panes.end(), [](CWnd *a, CWnd *b) { return a->GetDlgCtrlID() < b->GetDlgCtrlID(); });
  auto current = std::find(panes.begin(), panes.end(), m_pActiveView);
  // For example, with three panes and an active view that is not among them, counting starts at 0,
  // so next picks pane 1 and previous picks pane 2. From pane 2, next wraps to 0.
  size_t index = current == panes.end() ? 0 : static_cast<size_t>(current - panes.begin());
  index = previous ? (index + panes.size() - 1) % panes.size() : (index + 1) % panes.size();
  SetActiveView(panes[index]);
  panes[index]->SetFocus();
}

void CFrameWnd::OnInitMenuPopup(HMENU popup) {
  const int count = GetMenuItemCount(popup);
  for (int i = 0; i < count; ++i) {
    const UINT id = GetMenuItemID(popup, i);
    // GetMenuItemID gives 0 for separators and -1 for items that open sub-menus, and neither has a
    // command to update.
    if (id == 0 || id == static_cast<UINT>(-1)) continue;  // separators and sub-menus
    CMenuCmdUI item(popup, static_cast<UINT>(i), id);
    OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &item);
  }
}

void CFrameWnd::OnMenuSelect(UINT id, UINT flags, HMENU menu) {
  // Flags of 0xFFFF with no menu mean the menu has closed, so the idle prompt returns. Popups and
  // separators clear the pane, and commands show their own prompt.
  if (flags == 0xFFFF && !menu)
    SetMessageText(AFX_IDS_IDLEMESSAGE);
  else if (flags & (MF_POPUP | MF_SEPARATOR))
    SetMessageText(std::string());
  else
    SetMessageText(id);
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: return OnCreate(reinterpret_cast<CREATESTRUCTA *>(lParam));
    case WM_SIZE:
      // While the frame is minimized its client area is empty, so layout waits for the restore.
      if (wParam != SIZE_MINIMIZED) RecalcLayout();
      return 0;
    case WM_SETFOCUS:
      // Focus given to the frame is passed on to the active view when the view has a window.
      if (m_pActiveView && m_pActiveView->m_hWnd) {
        m_pActiveView->SetFocus();
        return 0;
      }
      break;
    case WM_CLOSE: DestroyWindow(); return 0;
    case WM_DESTROY: OnDestroy(); break;
    case WM_INITMENUPOPUP:
      // A nonzero high word marks the window menu, which has no update handlers.
      if (!HIWORD(lParam)) OnInitMenuPopup(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_MENUSELECT: OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam)); return 0;
    case WM_EXITMENULOOP: SetMessageText(AFX_IDS_IDLEMESSAGE); break;
    // A string id in wParam comes first; otherwise lParam holds the text, and a null pointer shows
    // an empty pane.
    case WM_SETMESSAGESTRING:
      if (wParam)
        SetMessageText(static_cast<UINT>(wParam));
      else
        SetMessageText(std::string(lParam ? reinterpret_cast<const char *>(lParam) : ""));
      return 0;
    case WM_IDLEUPDATECMDUI: OnIdleUpdate(); return 0;
    default: break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

}  // namespace fw
