/*
 * Fills in one client message, sends it and returns without waiting for the window to close.
 */
#include "PoliteClose.h"

namespace firstpaint {

void askToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Otherwise the request could sit in Xlib's output buffer while the caller waits.
    XFlush(display);
}

} // namespace firstpaint
