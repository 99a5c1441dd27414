// A picture of the panel popup's client area, written as PNG with the
// Windows Imaging Component.
#ifndef PANELPICTURE_H
#define PANELPICTURE_H

#include <windows.h>

#include <string>

// Copies the client area of window, controls included, as it is drawn now
// (a hidden window is shown without activation for the copy and hidden
// again), and writes it to path as a 24-bit PNG. On failure stores the
// cause in error and returns false.
bool savePanelPicture(HWND window, const std::string& path, std::string& error);

#endif
