#pragma once

#include <X11/Xlib.h>

namespace firstpaint {

// The connection to $DISPLAY with the DAMAGE extension checked. Errors about windows that vanished
// while we looked at them (another client's windows come and go) are counted, not fatal.
class XConnection {
public:
    // Throws std::runtime_error without a display or without DAMAGE.
    XConnection();
    ~XConnection();

    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    Display* display() const { return display_; }
    Window root() const { return root_; }
    int fd() const { return XConnectionNumber(display_); }
    int damageEventBase() const { return damageEventBase_; }

    static int ignoredErrors();

private:
    Display* display_ = nullptr;
    Window root_ = 0;
    int damageEventBase_ = 0;
};

} // namespace firstpaint
