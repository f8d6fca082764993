/*
 * Opens the display, checks for DAMAGE and keeps what later calls need; whatever uses the Display
 * must be gone before this object closes it.
 */
#include "XConnection.h"

#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <stdexcept>

namespace firstpaint {

namespace {

// Replaces Xlib's default handler, which prints the error and exits the process.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

XConnection::XConnection() {
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) {
        throw std::runtime_error("keine Verbindung zum X-Server (ist DISPLAY gesetzt?)");
    }
    // The handler applies to the whole process, not just to this display.
    XSetErrorHandler(ignoreError);
    int errorBase = 0;
    int major = 1;
    int minor = 1;
    if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase) ||
        !XDamageQueryVersion(display_, &major, &minor)) {
        // The destructor does not run when the constructor throws, so the display is closed here.
        XCloseDisplay(display_);
        throw std::runtime_error("der X-Server hat keine DAMAGE-Erweiterung");
    }
    // The measured program must not inherit our connection.
    fcntl(fd(), F_SETFD, FD_CLOEXEC);
    root_ = XDefaultRootWindow(display_);
}

XConnection::~XConnection() {
    XCloseDisplay(display_);
}

} // namespace firstpaint
