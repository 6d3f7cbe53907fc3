// The grey of dragged bars and bands: every other pixel, drawn with PATINVERT so that drawing it
// twice leaves no trace, as window systems draw resize tracks.
#pragma once

#include <windows.h>

namespace fw {
class HalftoneBrush {
 public:
  HalftoneBrush() {
    const WORD pattern[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    m_bitmap = ::CreateBitmap(8, 8, 1, 1, pattern);
    m_brush = m_bitmap ? ::CreatePatternBrush(m_bitmap) : nullptr;
  }
  ~HalftoneBrush() {
    if (m_brush) ::DeleteObject(m_brush);
    if (m_bitmap) ::DeleteObject(m_bitmap);
  }
  HalftoneBrush(const HalftoneBrush &) = delete;
  HalftoneBrush &operator=(const HalftoneBrush &) = delete;
  HBRUSH get() const { return m_brush; }

 private:
  HBITMAP m_bitmap = nullptr;
  HBRUSH m_brush = nullptr;
};
}  // namespace fw
