// The explorer's top tool bar: its buttons, then the "Search:" label, the search box and the
// layer label, each laid on the separator item kept for it. Along the top or the bottom of the
// frame they follow the buttons in one row; along a side they stand under the buttons, as wide
// as the search box, and the layer label wraps onto as many lines as the layer's name needs.
#pragma once

#include "fw/ToolBar.h"

#include <string>

class CTopToolBar : public fw::CToolBar {
 public:
  // Takes the three controls (children of this bar) onto their items and places them for the
  // way the bar lies; false when the bar lacks one of the items.
  bool HoldControls(fw::CWnd &searchLabel, fw::CWnd &searchBox, fw::CWnd &layerLabel);
  // The layer label's text changed: along a side it takes the lines the new text needs.
  void FitLayerLabel();

 protected:
  void OnBarStyleChange(DWORD oldStyle, DWORD newStyle) override;

 private:
  void LayOutInRow();
  void LayOutInColumn();
  // Makes item `index` a separator `width` pixels wide and returns its rectangle.
  RECT SizeItem(int index, UINT id, int width);
  void PlaceSearchBox(RECT item);
  SIZE TextExtent(const std::string &text) const;

  fw::CWnd *m_pSearchLabel = nullptr;
  fw::CWnd *m_pSearchBox = nullptr;
  fw::CWnd *m_pLayerLabel = nullptr;
};
