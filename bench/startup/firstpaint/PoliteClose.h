#pragma once

#include <X11/Xlib.h>

namespace firstpaint {

// Asks the client to close `window` the way a window manager does when its close button is pressed:
// a WM_PROTOCOLS ClientMessage carrying WM_DELETE_WINDOW.
void askToClose(Display* display, Window window);

} // namespace firstpaint
