// A picture of the panel popup's client area, encoded as PNG with the
// Windows Imaging Component, in memory: the caller writes it (whole, as an
// output of the run).
#ifndef PANELPICTURE_H
#define PANELPICTURE_H

#include <windows.h>

#include <string>

// Copies the client area of window, controls included, as it is drawn now
// (a hidden window is shown without activation for the copy and hidden
// again), and stores it in png as the bytes of a 24-bit PNG. On failure
// stores the cause in error and returns false.
bool panelPicture(HWND window, std::string& png, std::string& error);

#endif
