/*
 * Places the three held controls on their separator items. HoldControls stores them and lays them
 * out once. OnBarStyleChange lays them out again only when the orientation flips. FitLayerLabel
 * sets the layer label's height for a column layout. Until HoldControls succeeds the pointers stay
 * null, and both later entry points do nothing.
 */
#include "explorer/TopToolBar.h"

#include "res/resource.h"

#include <algorithm>

namespace {
constexpr int kSearchBoxWidth = 125;
// In a row the layer label's item is its measured label text plus this many pixels.
constexpr int kLayerLabelExtra = 1000;
constexpr char kSearchLabelText[] = "Search:";
constexpr char kLayerLabelText[] = " Layer name:";
}  // namespace

SIZE CTopToolBar::TextExtent(const std::string &text) const {
  // Measured as the frame draws text: the labels and the box use the same font.
  HWND frame = ::GetParent(m_hWnd);
  HDC dc = ::GetDC(frame);
  // Stays {0,0} when the frame gives no device context, so callers then size from zero.
  SIZE size{0, 0};
  if (dc) {
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::ReleaseDC(frame, dc);
  }
  return size;
}

bool CTopToolBar::HoldControls(fw::CWnd &searchLabel, fw::CWnd &searchBox, fw::CWnd &layerLabel) {
  // Checked before anything is stored: a missing item leaves the bar holding no controls and
  // unchanged.
  for (UINT id : {ID_SEARCH_LABEL, ID_SEARCH_BOX, ID_LAYER_LABEL})
    if (CommandToIndex(id) < 0) return false;
  m_pSearchLabel = &searchLabel;
  m_pSearchBox = &searchBox;
  m_pLayerLabel = &layerLabel;
  if (IsHorzDocked())
    LayOutInRow();
  else
    LayOutInColumn();
  return true;
}

void CTopToolBar::OnBarStyleChange(DWORD oldStyle, DWORD newStyle) {
  CToolBar::OnBarStyleChange(oldStyle, newStyle);
  // Other style changes keep the current layout; only a change of the horizontal flag lays out
  // again.
  if (!m_pSearchLabel || (oldStyle & fw::CBRS_ORIENT_HORZ) == (newStyle & fw::CBRS_ORIENT_HORZ)) return;
  if (IsHorzDocked())
    LayOutInRow();
  else
    LayOutInColumn();
}

RECT CTopToolBar::SizeItem(int index, UINT id, int width) {
  SetButtonInfo(index, id, fw::TBBS_SEPARATOR, width);
  RECT rect;
  GetItemRect(index, &rect);
  return rect;
}

void CTopToolBar::PlaceSearchBox(RECT item) {
  // As tall as a line of text, centred in the item, clear of its edges.
  const int d = (item.bottom - item.top - TextExtent("L").cy) / 2;
  item.top += d;
  item.bottom -= d;
  const int edge = ::GetSystemMetrics(SM_CXEDGE);
  item.left += edge;
  item.right -= edge;
  m_pSearchBox->MoveWindow(item);
}

void CTopToolBar::LayOutInRow() {
  m_pSearchLabel->MoveWindow(
      SizeItem(CommandToIndex(ID_SEARCH_LABEL), ID_SEARCH_LABEL, TextExtent(kSearchLabelText).cx + 1));
  PlaceSearchBox(SizeItem(CommandToIndex(ID_SEARCH_BOX), ID_SEARCH_BOX, kSearchBoxWidth));
  const LONG style = ::GetWindowLongA(m_pLayerLabel->m_hWnd, GWL_STYLE);
  ::SetWindowLongA(m_pLayerLabel->m_hWnd, GWL_STYLE, (style | SS_CENTERIMAGE) & ~SS_EDITCONTROL);
  m_pLayerLabel->MoveWindow(
      SizeItem(CommandToIndex(ID_LAYER_LABEL), ID_LAYER_LABEL, TextExtent(kLayerLabelText).cx + kLayerLabelExtra));
}

void CTopToolBar::LayOutInColumn() {
  // The buttons share the first row; the label, the box and the layer label each take one.
  const int firstSlot = CommandToIndex(ID_SEARCH_LABEL);
  // The last button and every later item end a row, so each control sits on a row of its own under
  // the buttons.
  for (int i = 0; i < GetCount(); ++i) SetItemWrap(i, i >= firstSlot - 1);
  RECT buttons{};
  if (firstSlot > 0) GetItemRect(firstSlot - 1, &buttons);
  // The width is the last button's left edge or kSearchBoxWidth, whichever is larger. With no
  // button before the label, buttons stays zero and kSearchBoxWidth wins.
  const int width = std::max<int>(kSearchBoxWidth, buttons.left);
  m_pSearchLabel->MoveWindow(SizeItem(firstSlot, ID_SEARCH_LABEL, width));
  PlaceSearchBox(SizeItem(CommandToIndex(ID_SEARCH_BOX), ID_SEARCH_BOX, width));
  // Lines that wrap, long names broken where they must: " Layer name:" over the layer's name.
  const LONG style = ::GetWindowLongA(m_pLayerLabel->m_hWnd, GWL_STYLE);
  ::SetWindowLongA(m_pLayerLabel->m_hWnd, GWL_STYLE, (style & ~SS_CENTERIMAGE) | SS_EDITCONTROL);
  m_pLayerLabel->MoveWindow(SizeItem(CommandToIndex(ID_LAYER_LABEL), ID_LAYER_LABEL, width));
  FitLayerLabel();
}

void CTopToolBar::FitLayerLabel() {
  // Along the top or the bottom the label keeps the size its row item gave it.
  if (!m_pLayerLabel || IsHorzDocked()) return;
  RECT label;
  m_pLayerLabel->GetWindowRect(&label);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT *>(&label), 2);
  const int length = ::GetWindowTextLengthA(m_pLayerLabel->m_hWnd);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  ::GetWindowTextA(m_pLayerLabel->m_hWnd, &text[0], length + 1);
  text.resize(static_cast<size_t>(length));
  HDC dc = ::GetDC(m_pLayerLabel->m_hWnd);
  // Without a device context the label keeps its current height.
  if (!dc) return;
  // Measured in the font the label draws with.
  HFONT labelFont = reinterpret_cast<HFONT>(m_pLayerLabel->SendMessage(WM_GETFONT));
  HGDIOBJ font = labelFont ? ::SelectObject(dc, labelFont) : nullptr;
  // The width is fixed at the label's own; DT_CALCRECT then puts the height the wrapped text needs
  // into needed.bottom.
  RECT needed{0, 0, label.right - label.left, 0};
  ::DrawTextA(dc, text.c_str(), length, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS);
  if (font) ::SelectObject(dc, font);
  ::ReleaseDC(m_pLayerLabel->m_hWnd, dc);
  label.bottom = label.top + needed.bottom;
  m_pLayerLabel->MoveWindow(label);
  m_pLayerLabel->Invalidate();
}
