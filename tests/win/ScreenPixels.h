// What a device context shows over a rectangle, read back as 0x00RRGGBB pixels row by row; of
// the screen, what a person sees: painting of any process of this display and Wine server.
#pragma once

#include <windows.h>

#include <vector>

inline std::vector<DWORD> DcPixels(HDC source, const RECT &rect) {
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  std::vector<DWORD> pixels;
  if (width <= 0 || height <= 0) return pixels;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void *bits = nullptr;
  HDC memory = CreateCompatibleDC(source);
  HBITMAP picture = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (memory && picture) {
    HGDIOBJ old = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, width, height, source, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    SelectObject(memory, old);
    const auto *first = static_cast<const DWORD *>(bits);
    pixels.assign(first, first + static_cast<size_t>(width) * height);
    for (DWORD &pixel : pixels) pixel &= 0xFFFFFF;
  }
  if (picture) DeleteObject(picture);
  if (memory) DeleteDC(memory);
  return pixels;
}

inline std::vector<DWORD> ScreenPixels(const RECT &rect) {
  HDC screen = GetDC(nullptr);
  std::vector<DWORD> pixels = DcPixels(screen, rect);
  ReleaseDC(nullptr, screen);
  return pixels;
}
