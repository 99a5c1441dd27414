// What sessions that run side by side, each on a thread of its own (a
// batch), take in turn.
//
// The model's library-wide state: the window size that the first binding of
// a load reads, and so the scale of every panel, and the controls' window
// class, registered when the DLL is loaded. A session loads the DLL, makes
// its model and binds it (which makes its panel popup, and the host's popup
// class and hook with it) holding modelMaking, so that the first binding
// happens before any other, whose reads then see what it wrote. What a
// session does with its model after that touches only the model's own
// object, its popup and controls (windows of the session's thread) and its
// component: the library's globals are only read from then on, so the rest
// of the run needs no lock.
//
// The screen: a picture shows the panel for a moment and copies its pixels
// through the window's device context. Where the system copies them from
// the screen (Windows without desktop composition), another session's panel
// shown at once would lie on top of it, as every panel opens at the same
// place; so a session takes its pictures holding screenPicture. (Under Wine
// each window keeps a surface of its own, and the two cannot meet.)
#ifndef SESSIONLOCKS_H
#define SESSIONLOCKS_H

#include <mutex>

std::mutex& modelMaking();
std::mutex& screenPicture();

#endif
