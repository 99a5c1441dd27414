// A picture of a window's client area as it is on the screen, read back
// pixel by pixel.
#ifndef CAPTURE_H
#define CAPTURE_H

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <vector>

// Copies a window's client area into memory once, while a Capture is constructed, and answers from
// that copy afterwards. The constructor blits the window into a bitmap laid out by the helper
// below and keeps the pixels as packed words. Reading a pixel splits its word into channels, and
// saving goes through the same read. No window or GDI handle is kept past construction.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// A 32-bit, top-down device-independent bitmap of width x height.
inline BITMAPINFO topDownInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // The negative height puts the top row first in memory, which the y * width + x indexing in at()
  // relies on.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

class Capture {
public:
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;   // 0x00RRGGBB, top row first

  explicit Capture(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    width = client.right;
    height = client.bottom;
    BITMAPINFO info = topDownInfo(width, height);
    void* bits = nullptr;
    HDC screen = GetDC(window);
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // GDI may batch the blit, so it must be flushed before the bitmap's memory is read directly.
    GdiFlush();
    pixels.assign(static_cast<uint32_t*>(bits), static_cast<uint32_t*>(bits) + width * height);
    // The bitmap must leave the DC before it can be deleted; its memory goes with it, hence the
    // copy above.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(dib);
    ReleaseDC(window, screen);
  }

  // Needs 0 <= x < width and 0 <= y < height.
  Rgb at(int x, int y) const {
    uint32_t p = pixels[static_cast<size_t>(y) * width + x];
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
            static_cast<int>(p & 255)};
  }

  // A 24-bit BMP file, for a person to look at.
  bool save(const char* path) const {
    FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    // BMP rows are padded to 4 bytes: width 5 gives 15, rounded up to 16.
    int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER head{};
    BITMAPINFOHEADER info{};
    head.bfType = 0x4D42;
    head.bfOffBits = sizeof head + sizeof info;
    head.bfSize = head.bfOffBits + stride * height;
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::fwrite(&head, sizeof head, 1, file);
    std::fwrite(&info, sizeof info, 1, file);
    std::vector<unsigned char> row(stride, 0);
    // The positive biHeight means the bottom row is stored first.
    for (int y = height - 1; y >= 0; --y) {
      for (int x = 0; x < width; ++x) {
        Rgb c = at(x, y);
        row[x * 3] = static_cast<unsigned char>(c.b);
        row[x * 3 + 1] = static_cast<unsigned char>(c.g);
        row[x * 3 + 2] = static_cast<unsigned char>(c.r);
      }
      std::fwrite(row.data(), 1, stride, file);
    }
    std::fclose(file);
    return true;
  }
};

#endif
