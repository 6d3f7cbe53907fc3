/*
 * Wraps the common tool bar control as a control bar that its frame places. CreateEx makes the
 * control with its own alignment and sizing turned off, and LoadToolBar then fills it from a tool
 * bar resource and its bitmap, through an image list the bar owns. The bar draws its own
 * non-client area: NonClientInsets measures the borders, edges and gripper for both WM_NCCALCSIZE
 * and CalcFixedLayout, OnNcPaint draws them, and a press on the gripper starts a dock drag.
 * Command state reaches the buttons through OnUpdateCmdUI, while tool tips and status bar prompts
 * come from each command's string.
 */
#include "fw/ToolBar.h"

#include "fw/DockContext.h"
#include "fw/FrameWnd.h"
#include "fw/WinApp.h"

#include <algorithm>
#include <stdexcept>

namespace fw {
namespace {
constexpr WORD kToolBarResourceType = 241;
// Passed as the mask colour to ImageList_AddMasked, so pixels of exactly this colour in the
// pictures become transparent.
constexpr COLORREF kButtonFaceInPictures = RGB(192, 192, 192);
constexpr int kEdge = 2;     // a CBRS_BORDER_* side
constexpr int kGripper = 7;  // the gripper and the space around it
// Given as a separator's iBitmap, which the control takes as the gap's width in pixels.
constexpr int kFlatSeparator = 6;

// The tip part of a command's "prompt\ntip" string; empty when there is none.
std::string ToolTipOf(UINT id) {
  const std::string full = AfxLoadString(id);
  // Example: "Open a file\nOpen" gives "Open", and "Open a file" gives the empty string.
  const size_t newline = full.find('\n');
  return newline == std::string::npos ? std::string() : full.substr(newline + 1);
}

// Lets an update handler drive one button. The messages address the button by its command id, not
// by m_nIndex.
class CToolCmdUI : public CCmdUI {
 public:
  CToolCmdUI(const CToolBar &bar, UINT index, UINT id) : m_bar(bar) {
    m_nIndex = index;
    m_nID = id;
  }
  void Enable(BOOL on = TRUE) override { m_bar.SendMessage(TB_ENABLEBUTTON, m_nID, MAKELPARAM(on ? TRUE : FALSE, 0)); }
  void SetCheck(int check = 1) override {
    // check 1 checks the button, 2 makes it indeterminate and 0 clears both. For example,
    // SetCheck(2) sends checked FALSE, then indeterminate TRUE.
    m_bar.SendMessage(TB_CHECKBUTTON, m_nID, MAKELPARAM(check == 1, 0));
    m_bar.SendMessage(TB_INDETERMINATE, m_nID, MAKELPARAM(check == 2, 0));
  }

 private:
  // Held by reference, so the object must not outlive the bar; OnUpdateCmdUI keeps it on the stack
  // for one call.
  const CToolBar &m_bar;
};
}  // namespace

CToolBar::~CToolBar() {
  DestroyWindow();  // the control draws with the image list until its window is gone
  // Freed only after the window is gone, never while the control still holds it.
  if (m_hImages) ImageList_Destroy(m_hImages);
}

BOOL CToolBar::CreateEx(CWnd *parent, DWORD ctrlStyle, DWORD style, RECT borders, UINT id) {
  // Registers the tool bar window class, which must exist before CWnd::CreateEx names it.
  INITCOMMONCONTROLSEX init{sizeof(init), ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&init);
  // Stored before the window exists, because NonClientInsets reads it whenever the non-client area
  // is measured.
  m_borders = borders;
  // The frame places its bars itself, so the control neither moves nor sizes itself.
  DWORD windowStyle = TakeBarStyle(style) | ctrlStyle | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
  // With CBRS_TOOLTIPS the control makes its own tool tip window, whose text requests
  // OnToolTipText answers.
  if (m_dwStyle & CBRS_TOOLTIPS) windowStyle |= TBSTYLE_TOOLTIPS;
  const RECT empty{0, 0, 0, 0};
  if (!CWnd::CreateEx(0, TOOLBARCLASSNAMEA, nullptr, windowStyle, empty, parent, id)) return FALSE;
  // The control needs this before any button is added.
  SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
  return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT resourceId) {
  HINSTANCE module = AfxGetResourceHandle();
  HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(resourceId), MAKEINTRESOURCEA(kToolBarResourceType));
  if (!found) return FALSE;
  const DWORD size = ::SizeofResource(module, found);
  HGLOBAL loaded = ::LoadResource(module, found);
  const WORD *data = loaded ? static_cast<const WORD *>(::LockResource(loaded)) : nullptr;
  // Rejects a missing resource, one shorter than the four header WORDs, or a version other than 1.
  if (!data || size < 4 * sizeof(WORD) || data[0] != 1) return FALSE;
  const size_t count = data[3];
  // Example: a count of 3 needs 4 + 3 = 7 WORDs, which is 14 bytes.
  if (size < (4 + count) * sizeof(WORD)) return FALSE;
  const std::vector<UINT> ids(data + 4, data + 4 + count);

  HBITMAP images =
      static_cast<HBITMAP>(::LoadImageA(module, MAKEINTRESOURCEA(resourceId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!images) return FALSE;
  const BOOL loadedButtons = LoadToolBar(SIZE{data[1], data[2]}, ids, images);
  ::DeleteObject(images);
  return loadedButtons;
}

BOOL CToolBar::LoadToolBar(SIZE imageSize, const std::vector<UINT> &ids, HBITMAP images) {
  if (!m_hWnd || imageSize.cx <= 0 || imageSize.cy <= 0) return FALSE;
  // Deletes item 0 until the control reports failure, which happens once no item is left.
  while (SendMessage(TB_DELETEBUTTON, 0)) {
  }
  // Detached first, so the control never holds a destroyed list.
  SendMessage(TB_SETIMAGELIST, 0, 0);
  if (m_hImages) ImageList_Destroy(m_hImages);
  // Only buttons use pictures: ids {10, 0, 11} give 2.
  const int pictures = static_cast<int>(std::count_if(ids.begin(), ids.end(), [](UINT id) { return id != 0; }));
  m_hImages = ImageList_Create(imageSize.cx, imageSize.cy, ILC_COLOR24 | ILC_MASK, pictures, 0);
  if (!m_hImages) return FALSE;
  // With no bitmap the buttons are added without pictures.
  if (images) ImageList_AddMasked(m_hImages, images, kButtonFaceInPictures);
  SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(imageSize.cx, imageSize.cy));
  SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_hImages));
  // Buttons are the picture plus room for the pressed and hot edges.
  SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(imageSize.cx + 7, imageSize.cy + 7));

  std::vector<TBBUTTON> buttons;
  int picture = 0;
  for (UINT id : ids) {
    TBBUTTON button{};
    button.idCommand = static_cast<int>(id);
    button.fsState = TBSTATE_ENABLED;
    if (id == 0) {
      button.fsStyle = TBSTYLE_SEP;
      button.iBitmap = kFlatSeparator;
    } else {
      button.fsStyle = TBSTYLE_BUTTON;
      // Pictures go to buttons in order, skipping separators: ids {10, 0, 11} give pictures 0 and
      // 1 with a gap between them.
      button.iBitmap = picture++;
    }
    buttons.push_back(button);
  }
  if (!buttons.empty() && !SendMessage(TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()))) return FALSE;
  Invalidate();
  return TRUE;
}

UINT CToolBar::GetItemID(int index) const {
  UINT id, style;
  int image;
  GetButtonInfo(index, id, style, image);
  return id;
}

void CToolBar::GetButtonInfo(int index, UINT &id, UINT &style, int &imageOrWidth) const {
  TBBUTTON button{};
  // TB_GETBUTTON fails for an index at or past the count, so both bad ends throw.
  if (index < 0 || !SendMessage(TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button)))
    throw std::out_of_range("CToolBar: item index out of range");
  id = static_cast<UINT>(button.idCommand);
  style = button.fsStyle;
  imageOrWidth = button.iBitmap;
}

void CToolBar::GetItemRect(int index, RECT *rect) const {
  if (index < 0 || !SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)))
    throw std::out_of_range("CToolBar: item index out of range");
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int imageOrWidth) {
  TBBUTTON button{};
  if (index < 0 || !SendMessage(TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button)))
    throw std::out_of_range("CToolBar: item index out of range");
  // Starts from the item as it is, so its fsState (enabled, checked, wrap) carries over to the
  // reinserted item.
  button.idCommand = static_cast<int>(id);
  button.fsStyle = static_cast<BYTE>(style);
  button.iBitmap = imageOrWidth;
  // The control takes a separator's width only when the item is inserted.
  SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(index));
  SendMessage(TB_INSERTBUTTONA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button));
}

void CToolBar::SetItemWrap(int index, bool wrap) {
  TBBUTTON button{};
  if (index < 0 || !SendMessage(TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button)))
    throw std::out_of_range("CToolBar: item index out of range");
  const BYTE state = wrap ? (button.fsState | TBSTATE_WRAP) : (button.fsState & ~TBSTATE_WRAP);
  // An unchanged wrap flag costs no delete and reinsert.
  if (state == button.fsState) return;
  button.fsState = state;
  // The control lays its rows out again only when an item is inserted.
  SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(index));
  SendMessage(TB_INSERTBUTTONA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button));
}

void CToolBar::OnBarStyleChange(DWORD oldStyle, DWORD newStyle) {
  if ((oldStyle & CBRS_ORIENT_HORZ) != (newStyle & CBRS_ORIENT_HORZ))
    for (int i = 0; i < GetCount(); ++i) SetItemWrap(i, !IsHorzDocked());
  // The gripper and the borders moved: the client area is measured again.
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool CToolBar::OnGripper(POINT screen) const {
  // Without a gripper, or with no dock style, no point counts as the gripper.
  if (!(m_dwStyle & CBRS_GRIPPER) || !m_dwDockStyle) return false;
  RECT window;
  GetWindowRect(&window);
  RECT client;
  GetClientRect(&client);
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT *>(&client), 2);
  if (!::PtInRect(&window, screen)) return false;
  // The gripper strip is everything in the window before the client area along the bar, the outer
  // border included.
  return IsHorzDocked() ? screen.x < client.left : screen.y < client.top;
}

RECT CToolBar::NonClientInsets() const {
  RECT insets = m_borders;
  if (m_dwStyle & CBRS_BORDER_LEFT) insets.left += kEdge;
  if (m_dwStyle & CBRS_BORDER_TOP) insets.top += kEdge;
  if (m_dwStyle & CBRS_BORDER_RIGHT) insets.right += kEdge;
  if (m_dwStyle & CBRS_BORDER_BOTTOM) insets.bottom += kEdge;
  // The gripper takes the leading side: left when horizontal, top otherwise. Example: a left
  // border with m_borders.left 0 gives 2 + 7 = 9.
  if (m_dwStyle & CBRS_GRIPPER) (IsHorzDocked() ? insets.left : insets.top) += kGripper;
  return insets;
}

SIZE CToolBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
  // Height starts at one button, so a bar without items still keeps a row; width starts at 0.
  SIZE extent{0, HIWORD(SendMessage(TB_GETBUTTONSIZE))};
  for (int i = 0; i < GetCount(); ++i) {
    RECT item{};
    // The extent reaches the furthest right and bottom item edges. An item whose rectangle cannot
    // be read is skipped.
    if (!SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item))) continue;
    extent.cx = std::max(extent.cx, item.right);
    extent.cy = std::max(extent.cy, item.bottom);
  }
  const RECT insets = NonClientInsets();
  extent.cx += insets.left + insets.right;
  extent.cy += insets.top + insets.bottom;
  // When stretched, the length along the given orientation is replaced by 32767.
  if (stretch) (horizontal ? extent.cx : extent.cy) = 32767;
  return extent;
}

void CToolBar::OnUpdateCmdUI(CWnd *target) {
  if (!target || !m_hWnd) return;
  for (int i = 0; i < GetCount(); ++i) {
    TBBUTTON button{};
    if (!SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button))) continue;
    if (button.fsStyle & TBSTYLE_SEP) continue;
    // A command without an update handler keeps the state it was given directly.
    CToolCmdUI state(*this, static_cast<UINT>(i), static_cast<UINT>(button.idCommand));
    // Routed to the target as an update request; the handler's calls come back to this bar through
    // state.
    target->OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state);
  }
}

void CToolBar::OnNcPaint() {
  RECT window;
  GetWindowRect(&window);
  RECT client;
  GetClientRect(&client);
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT *>(&client), 2);
  ::OffsetRect(&client, -window.left, -window.top);
  ::OffsetRect(&window, -window.left, -window.top);

  // Both rectangles are now relative to the window's top-left corner, which is where GetWindowDC
  // draws. The clip leaves the client area to the control, so only the frame ring is filled.
  HDC dc = ::GetWindowDC(m_hWnd);
  if (!dc) return;
  ::ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
  ::FillRect(dc, &window, ::GetSysColorBrush(COLOR_BTNFACE));
  UINT sides = 0;
  if (m_dwStyle & CBRS_BORDER_LEFT) sides |= BF_LEFT;
  if (m_dwStyle & CBRS_BORDER_TOP) sides |= BF_TOP;
  if (m_dwStyle & CBRS_BORDER_RIGHT) sides |= BF_RIGHT;
  if (m_dwStyle & CBRS_BORDER_BOTTOM) sides |= BF_BOTTOM;
  if (sides) ::DrawEdge(dc, &window, EDGE_ETCHED, sides);
  if (m_dwStyle & CBRS_GRIPPER) {
    RECT grip;
    if (IsHorzDocked()) {
      // Example: m_borders.left 0 with a left border gives left 0 + 0 + 2 + 2 = 4, so the grip
      // runs from 4 to 7 within the 9-pixel inset.
      const int left = window.left + m_borders.left + ((m_dwStyle & CBRS_BORDER_LEFT) ? kEdge : 0) + 2;
      grip = RECT{left, client.top + 2, left + 3, client.bottom - 2};
    } else {
      const int top = window.top + m_borders.top + ((m_dwStyle & CBRS_BORDER_TOP) ? kEdge : 0) + 2;
      grip = RECT{client.left + 2, top, client.right - 2, top + 3};
    }
    ::DrawEdge(dc, &grip, BDR_RAISEDINNER, BF_RECT);
  }
  ::ReleaseDC(m_hWnd, dc);
}

BOOL CToolBar::OnToolTipText(NMHDR *header) {
  // Requests from any other tool tip window go on to CControlBar.
  if (header->hwndFrom != GetToolTips()) return FALSE;
  // For the control's tool tips, idFrom is the button's command id.
  const std::string tip = ToolTipOf(static_cast<UINT>(header->idFrom));
  if (header->code == TTN_GETDISPINFOW) {
    auto *info = reinterpret_cast<NMTTDISPINFOW *>(header);
    const int written = ::MultiByteToWideChar(CP_ACP, 0, tip.c_str(), -1, info->szText, ARRAYSIZE(info->szText));
    if (written == 0) info->szText[ARRAYSIZE(info->szText) - 1] = L'\0';  // cut to the buffer
    info->lpszText = info->szText;
    // A null hinst makes lpszText the text itself rather than a resource id.
    info->hinst = nullptr;
  } else {
    auto *info = reinterpret_cast<NMTTDISPINFOA *>(header);
    ::lstrcpynA(info->szText, tip.c_str(), ARRAYSIZE(info->szText));
    info->lpszText = info->szText;
    info->hinst = nullptr;
  }
  return TRUE;
}

void CToolBar::OnFlyBy(int index) {
  UINT id = 0;
  // TB_HITTEST gives a negative value off the buttons, and out-of-range indexes count as no
  // command (id 0).
  if (index >= 0 && index < GetCount()) id = GetItemID(index);
  // The status line changes only when the command under the mouse changes, not on every move.
  if (id == m_nFlyByID) return;
  m_nFlyByID = id;
  HWND owner = ::GetParent(m_hWnd);
  // TME_LEAVE asks for WM_MOUSELEAVE, which calls OnFlyBy(-1) to bring back the idle message.
  if (id) {
    TRACKMOUSEEVENT leave{sizeof(leave), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&leave);
    ::SendMessageA(owner, WM_SETMESSAGESTRING, id, 0);
  } else {
    ::SendMessageA(owner, WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
  }
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE: {
      // The control computes its own client rectangle first; the bar's insets then shrink it.
      const LRESULT result = Default();
      // When wParam is nonzero, lParam points to NCCALCSIZE_PARAMS, whose first rectangle becomes
      // the client; otherwise it points to a plain RECT.
      RECT *client = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS *>(lParam)->rgrc[0] : reinterpret_cast<RECT *>(lParam);
      const RECT insets = NonClientInsets();
      client->left += insets.left;
      client->top += insets.top;
      // The clamp keeps width and height from going negative. Example: a 10-pixel-wide window with
      // insets 9 and 2 gives a width of 0.
      client->right = std::max(client->left, client->right - insets.right);
      client->bottom = std::max(client->top, client->bottom - insets.bottom);
      return result;
    }
    case WM_NCPAINT: OnNcPaint(); return 0;
    case WM_NCHITTEST:
      // Screen coordinates are read as signed shorts, so points left of or above the primary
      // monitor stay negative.
      if (OnGripper(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))})) return HTCAPTION;
      break;
    case WM_NCLBUTTONDOWN:
      if (wParam == HTCAPTION) {
        // A press on the gripper goes to TrackDockDrag and is not passed on.
        TrackDockDrag(*this, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
      }
      break;
    case WM_NCLBUTTONDBLCLK:
      if (wParam == HTCAPTION) return 0;  // the window system would maximise the bar
      break;
    case WM_NOTIFY: {
      auto *header = reinterpret_cast<NMHDR *>(lParam);
      if ((header->code == TTN_GETDISPINFOA || header->code == TTN_GETDISPINFOW) && OnToolTipText(header)) return 0;
      break;
    }
    case WM_MOUSEMOVE:
      if (m_dwStyle & CBRS_FLYBY) {
        POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        // WM_MOUSEMOVE carries client coordinates, which is what TB_HITTEST expects.
        OnFlyBy(static_cast<int>(SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(&pt))));
      }
      break;
    case WM_MOUSELEAVE:
      if (m_dwStyle & CBRS_FLYBY) OnFlyBy(-1);
      break;
    default: break;
  }
  // Messages handled above with break still reach CControlBar; only those that return stop here.
  return CControlBar::WindowProc(message, wParam, lParam);
}

}  // namespace fw
