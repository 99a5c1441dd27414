// The panel's size: "Auto", "x1" or "x2", stored per user in the registry
// and read once per load of the library, when the first panel is bound.
//
// Stored setting: HKEY_CURRENT_USER\<key path>, value "windowScale"
// (WINDOW_SCALE_VALUE), REG_DWORD: 0 "Auto", 1 "x1", 2 "x2" (SizeChoice,
// modelfacts.h). "Auto" picks x2 on a monitor at least 1920 pixels wide. The
// scale is fixed by the first read and shared by every panel of the load; a
// later choice is stored at once and takes effect at the next load, as a
// message box tells the user.
#ifndef WINDOWSIZE_H
#define WINDOWSIZE_H

// The current choice: SizeChoice::UNSET (-1) before the first read; then
// AUTO, X1 or X2.
extern int windowSize;
// Scale percent of every panel of this load, 100 or 200; 0 before the first read.
// A panel coordinate v is placed at MulDiv(v, scalePercent, 100); the x1
// artwork is used when MulDiv(1, scalePercent, 100) is 1.
extern int scalePercent;
// Whether the panels of this load use the x1 artwork.
bool smallArtwork();
// The library's own copy of the key path; set means the setting has been read.
extern char* settingsKeyPath;

// Reads the stored choice and applies it, on the first call of a load only:
// 1 and 2 choose "x1" and "x2"; no key, no value, a value longer than four
// bytes or any other number choose "Auto". Writes nothing.
void loadWindowSize(const char* keyPath);
// The first call of a load fixes the scale from the choice (for "Auto", from
// the width of the monitor nearest the active window, or the screen's when
// that is unknown). A later, different choice is stored in the registry and,
// once stored, the user is told that it takes effect after a restart; the
// scale stays. The choice is kept in every case.
void chooseWindowSize(int choice);
// scalePercent = MulDiv(density, 100, 96): 96 gives 100, 192 gives 200.
void setScale(int density);
int currentWindowSize();
// Frees the key path copy at unload.
void releaseWindowSize();

#endif
