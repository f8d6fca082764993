#pragma once

#include "XConnection.h"

#include <X11/extensions/Xdamage.h>

namespace firstpaint {

// A Damage object on the root window, reporting raw rectangles. The server reports drawing into
// any window to the damage objects of its ancestors too, in root coordinates, so this one sees
// every pixel any client draws on the screen. Created before the measured program starts, it
// cannot miss a paint, however early the program's window is mapped and drawn.
class ScreenDamage {
public:
    // Creates the object and throws away the report of the whole screen that its creation causes.
    explicit ScreenDamage(const XConnection& connection);
    ~ScreenDamage();

    ScreenDamage(const ScreenDamage&) = delete;
    ScreenDamage& operator=(const ScreenDamage&) = delete;

private:
    Display* display_;
    Damage damage_;
};

} // namespace firstpaint
