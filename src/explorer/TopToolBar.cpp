#include "explorer/TopToolBar.h"

#include "res/resource.h"

#include <algorithm>

namespace {
constexpr int kSearchBoxWidth = 125;
constexpr int kLayerLabelExtra = 1000;
constexpr char kSearchLabelText[] = "Search:";
constexpr char kLayerLabelText[] = " Layer name:";
constexpr int kLayerLabelLines = 2;
}  // namespace

SIZE CTopToolBar::TextExtent(const std::string &text) const {
  // Measured as the frame draws text: the labels and the box use the same font.
  HWND frame = ::GetParent(m_hWnd);
  HDC dc = ::GetDC(frame);
  SIZE size{0, 0};
  if (dc) {
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::ReleaseDC(frame, dc);
  }
  return size;
}

bool CTopToolBar::HoldControls(fw::CWnd &searchLabel, fw::CWnd &searchBox, fw::CWnd &layerLabel) {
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
  ::SetWindowLongA(m_pLayerLabel->m_hWnd, GWL_STYLE, ::GetWindowLongA(m_pLayerLabel->m_hWnd, GWL_STYLE) | SS_CENTERIMAGE);
  m_pLayerLabel->MoveWindow(
      SizeItem(CommandToIndex(ID_LAYER_LABEL), ID_LAYER_LABEL, TextExtent(kLayerLabelText).cx + kLayerLabelExtra));
}

void CTopToolBar::LayOutInColumn() {
  // The buttons share the first row; the label, the box and the layer label each take one.
  const int firstSlot = CommandToIndex(ID_SEARCH_LABEL);
  for (int i = 0; i < GetCount(); ++i) SetItemWrap(i, i >= firstSlot - 1);
  RECT buttons{};
  if (firstSlot > 0) GetItemRect(firstSlot - 1, &buttons);
  const int width = std::max<int>(kSearchBoxWidth, buttons.left);
  m_pSearchLabel->MoveWindow(SizeItem(firstSlot, ID_SEARCH_LABEL, width));
  PlaceSearchBox(SizeItem(CommandToIndex(ID_SEARCH_BOX), ID_SEARCH_BOX, width));
  // Two lines that wrap: " Layer name:" over the layer's name.
  ::SetWindowLongA(m_pLayerLabel->m_hWnd, GWL_STYLE, ::GetWindowLongA(m_pLayerLabel->m_hWnd, GWL_STYLE) & ~SS_CENTERIMAGE);
  RECT layer = SizeItem(CommandToIndex(ID_LAYER_LABEL), ID_LAYER_LABEL, width);
  layer.bottom = layer.top + kLayerLabelLines * TextExtent(kLayerLabelText).cy;
  m_pLayerLabel->MoveWindow(layer);
  m_pLayerLabel->Invalidate();
}
