#pragma once

#include "XConnection.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <map>
#include <string>
#include <sys/types.h>

namespace firstpaint {

// Follows the top-level windows created on the display, finds the measured program's window when it
// is mapped, and decides when its first complete paint has happened.
//
// Every new child of the root gets a Damage object (raw rectangles) as soon as its CreateNotify is
// read, before it can have been mapped and drawn. The rectangles are added up into a region per
// window; the paint is complete when that region covers the whole window. Qt draws a window's first
// frame in one backing-store flush, so in practice this is the moment of that flush, and a toolkit
// that draws piece by piece is timed to its last piece.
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
    // Set when the measurement cannot be trusted or cannot go on; says why.
    const std::string& failure() const { return failure_; }

    Window target() const { return target_; }
    double mapMs() const { return mapMs_; }
    double firstDamageMs() const { return firstDamageMs_; }
    double paintMs() const { return paintMs_; }
    int damageEventsToPaint() const { return eventsToPaint_; }
    int damageEventsAfterPaint() const { return eventsAfterPaint_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Tracked {
        Damage damage = 0;
        Region drawn = nullptr;
        int events = 0;
        double firstDamageMs = -1;
        bool watchedBeforeMap = false;
    };

    void onCreate(const XCreateWindowEvent& event);
    void onMap(const XMapEvent& event, double nowMs);
    void onConfigure(const XConfigureEvent& event);
    void onDestroy(const XDestroyWindowEvent& event);
    void onDamage(const XDamageNotifyEvent& event, double nowMs);
    bool isMeasuredWindow(Window window) const;
    void checkComplete(const Tracked& tracked, double nowMs);

    Display* display_;
    Window root_;
    int damageNotify_;
    pid_t child_;
    std::string expectedTitle_;
    bool trace_;
    double startMs_;

    std::map<Window, Tracked> windows_;
    Window target_ = 0;
    double mapMs_ = -1;
    double firstDamageMs_ = -1;
    double paintMs_ = -1;
    int eventsToPaint_ = 0;
    int eventsAfterPaint_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::string failure_;
};

} // namespace firstpaint
