#pragma once

#include <X11/Xlib.h>

namespace firstpaint {

// The connection to $DISPLAY with the DAMAGE extension checked. Errors about windows that vanished
// while we looked at them (another client's windows come and go) are ignored, not fatal: the
// request that caused one reports its failure by its return value.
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

private:
    Display* display_ = nullptr;
    Window root_ = 0;
    int damageEventBase_ = 0;
};

} // namespace firstpaint
