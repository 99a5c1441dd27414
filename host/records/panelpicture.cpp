/*
 * Takes a window's client area to PNG bytes in two stages: GDI copies the pixels into a plain
 * array, then the Windows Imaging Component encodes that array into a stream in memory.
 * panelPicture runs the stages in order and puts the window back to hidden between them, so
 * encoding no longer needs the window. Both stages work out the same row stride for themselves,
 * and the two must agree. A stage that fails leaves its cause in error and ends the work.
 */
#include "panelpicture.h"

#include <wincodec.h>

#include <vector>

namespace {

// Releases a COM interface when it goes out of scope.
template <class T>
class Com {
public:
  Com() : p(nullptr) {}
  ~Com() {
    if (p) p->Release();
  }
  // A copy would release the same interface twice.
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  // Public, so that creating calls can store the interface through &p.
  T* p;
};

// wsprintfA is given no buffer size: the fixed text, eight digits and the end take 29 of the 96
// characters, so what must stay within 67.
std::string hresultText(const char* what, HRESULT result) {
  char text[96];
  wsprintfA(text, "%s failed (HRESULT 0x%08lX)", what, static_cast<unsigned long>(result));
  return text;
}

// The client area as top-down 24-bit BGR rows, each padded to 4 bytes.
bool copyClient(HWND window, int width, int height, std::vector<BYTE>& pixels, std::string& error) {
  HDC source = GetDC(window);
  if (!source) {
    error = "cannot reach the panel window's drawing";
    return false;
  }
  HDC memory = CreateCompatibleDC(source);
  HBITMAP bitmap = CreateCompatibleBitmap(source, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a device context, so the old one goes
  // back first.
  SelectObject(memory, old);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;   // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  // Rounds the row up to a multiple of 4 bytes: width 5 gives 15 bytes of colour and a stride of
  // 16.
  std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~static_cast<std::size_t>(3);
  pixels.assign(stride * static_cast<std::size_t>(height), 0);
  int rows = GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, source);
  if (rows != height) {
    error = "cannot copy the panel's pixels";
    return false;
  }
  return true;
}

// The bytes written to a stream in memory (CreateStreamOnHGlobal).
bool streamBytes(IStream* stream, std::string& bytes) {
  STATSTG status{};
  HGLOBAL memory = nullptr;
  // The size comes from Stat, as the memory block may be larger than what was written to it.
  if (FAILED(stream->Stat(&status, STATFLAG_NONAME)) || FAILED(GetHGlobalFromStream(stream, &memory)) ||
      status.cbSize.QuadPart > GlobalSize(memory))
    return false;
  const void* data = GlobalLock(memory);
  if (!data) return false;
  bytes.assign(static_cast<const char*>(data), static_cast<std::size_t>(status.cbSize.QuadPart));
  GlobalUnlock(memory);
  return true;
}

bool encodePng(int width, int height, std::vector<BYTE>& pixels, std::string& png, std::string& error) {
  HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // RPC_E_CHANGED_MODE means that this thread already runs COM in another mode, which serves as
  // well.
  if (FAILED(result) && result != RPC_E_CHANGED_MODE) {
    error = hresultText("COM start", result);
    return false;
  }
  Com<IWICImagingFactory> factory;
  Com<IStream> stream;
  Com<IWICBitmapEncoder> encoder;
  Com<IWICBitmapFrameEncode> frame;
  UINT stride = (static_cast<UINT>(width) * 3 + 3) & ~3u;
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;

  const char* step = "creating the imaging factory";
  result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                            IID_IWICImagingFactory, reinterpret_cast<void**>(&factory.p));
  if (SUCCEEDED(result)) {
    step = "making a stream in memory";
    // TRUE makes the stream free its memory when it is released, so the bytes must be copied out
    // before stream goes out of scope.
    result = CreateStreamOnHGlobal(nullptr, TRUE, &stream.p);
  }
  if (SUCCEEDED(result)) {
    // The step keeps this name down to the last commit, so a failure in any of those calls is
    // reported as encoding.
    step = "encoding the PNG";
    result = factory.p->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder.p);
  }
  if (SUCCEEDED(result)) result = encoder.p->Initialize(stream.p, WICBitmapEncoderNoCache);
  if (SUCCEEDED(result)) result = encoder.p->CreateNewFrame(&frame.p, nullptr);
  if (SUCCEEDED(result)) result = frame.p->Initialize(nullptr);
  if (SUCCEEDED(result)) result = frame.p->SetSize(static_cast<UINT>(width), static_cast<UINT>(height));
  if (SUCCEEDED(result)) result = frame.p->SetPixelFormat(&format);
  // SetPixelFormat may replace format with the nearest one the encoder supports; the rows are BGR,
  // so another format would misread them.
  if (SUCCEEDED(result) && !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) result = E_FAIL;
  if (SUCCEEDED(result))
    result = frame.p->WritePixels(static_cast<UINT>(height), stride,
                                  static_cast<UINT>(pixels.size()), pixels.data());
  if (SUCCEEDED(result)) result = frame.p->Commit();
  // The frame has to be committed before the encoder, which completes the file in the stream.
  if (SUCCEEDED(result)) result = encoder.p->Commit();
  if (FAILED(result)) {
    error = hresultText(step, result);
    return false;
  }
  if (!streamBytes(stream.p, png)) {
    error = "cannot read the PNG back from memory";
    return false;
  }
  return true;
}

}  // namespace

bool panelPicture(HWND window, std::string& png, std::string& error) {
  RECT client;
  // A client rectangle starts at 0,0, so right and bottom are its width and height.
  if (!window || !GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0) {
    error = "there is no panel window to picture";
    return false;
  }
  bool hidden = !IsWindowVisible(window);
  if (hidden) ShowWindow(window, SW_SHOWNOACTIVATE);
  // RDW_UPDATENOW has the painting done before the call returns, so the copy finds the controls
  // drawn.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  std::vector<BYTE> pixels;
  bool copied = copyClient(window, client.right, client.bottom, pixels, error);
  if (hidden) ShowWindow(window, SW_HIDE);
  return copied && encodePng(client.right, client.bottom, pixels, png, error);
}
