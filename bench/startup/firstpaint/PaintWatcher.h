#pragma once

#include "XConnection.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <string>
#include <sys/types.h>

namespace firstpaint {

// Finds the measured program's top-level window when it is mapped and decides when its first
// complete paint has happened, from the screen's damage (see ScreenDamage) and the root window's
// SubstructureNotify events.
//
// From the window's MapNotify on, the damage rectangles that fall inside the window's area are
// added up into a region; the paint is complete when that region covers the whole window. Nothing
// is drawn into a window before it is mapped, and without a window manager nothing else lies over
// it, so this is exactly what appears of the window. Qt draws a window's first frame in one
// backing-store flush, so in practice this is the moment of that flush; a toolkit that draws piece
// by piece is timed to its last piece.
class PaintWatcher {
public:
    // Times are taken relative to `startMs` (CLOCK_MONOTONIC, just before the fork).
    PaintWatcher(const XConnection& connection, pid_t child, std::string expectedTitle, bool trace,
                 double startMs);
    ~PaintWatcher();

    PaintWatcher(const PaintWatcher&) = delete;
    PaintWatcher& operator=(const PaintWatcher&) = delete;

    void handle(XEvent& event, double nowMs);

    bool painted() const { return paintMs_ >= 0; }
    // Set when the measurement cannot go on; says why.
    const std::string& failure() const { return failure_; }

    Window target() const { return target_; }
    double mapMs() const { return mapMs_; }
    double firstDamageMs() const { return firstDamageMs_; }
    double paintMs() const { return paintMs_; }
    int damageEventsToPaint() const { return eventsToPaint_; }
    int damageEventsAfterPaint() const { return eventsAfterPaint_; }
    int width() const { return area_.width; }
    int height() const { return area_.height; }

private:
    void onMap(const XMapEvent& event, double nowMs);
    void onConfigure(const XConfigureEvent& event);
    void onDestroy(const XDestroyWindowEvent& event);
    void onDamage(const XDamageNotifyEvent& event, double nowMs);
    bool isMeasuredWindow(Window window) const;
    bool locateTarget();

    Display* display_;
    Window root_;
    int damageNotify_;
    pid_t child_;
    std::string expectedTitle_;
    bool trace_;
    double startMs_;

    Window target_ = 0;
    XRectangle area_{}; // the target's inside, in root coordinates
    Region drawn_;      // what has been drawn inside it since it was mapped
    double mapMs_ = -1;
    double firstDamageMs_ = -1;
    double paintMs_ = -1;
    int eventsToPaint_ = 0;
    int eventsAfterPaint_ = 0;
    std::string failure_;
};

} // namespace firstpaint
