/*
 * Turns a stream of X events into the times of one window's mapping, first damage and complete
 * paint. handle() sorts the events: a map event picks the target, configure events keep its area
 * current, and damage events are clipped to that area and joined in a region. Once the region
 * covers the area, paintMs_ is set, and from then on painted() freezes the area and the times
 * while later damage is merely counted.
 */
#include "PaintWatcher.h"

#include "WindowProperties.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace firstpaint {

namespace {

template <typename Target, typename Source>
Target narrow(Source value) {
    return static_cast<Target>(value);
}

// The part of `a` inside `b`; false if they do not overlap.
bool intersect(const XRectangle& a, const XRectangle& b, XRectangle& out) {
    // Example: 100x50 at 0,0 and 100x100 at 60,20 give left 60, top 20, right 100 and bottom 50,
    // so the shared part is 40x30 at 60,20. Rectangles that only touch have right equal to left
    // and do not overlap.
    const int left = std::max<int>(a.x, b.x);
    const int top = std::max<int>(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) {
        return false;
    }
    out = XRectangle{narrow<short>(left), narrow<short>(top), narrow<unsigned short>(right - left),
                     narrow<unsigned short>(bottom - top)};
    return true;
}

} // namespace

PaintWatcher::PaintWatcher(const XConnection& connection, pid_t child, std::string expectedTitle, bool trace,
                           double startMs)
    : display_(connection.display()), root_(connection.root()),
      damageNotify_(connection.damageEventBase() + XDamageNotify), child_(child),
      expectedTitle_(std::move(expectedTitle)), trace_(trace), startMs_(startMs), drawn_(XCreateRegion()) {
}

PaintWatcher::~PaintWatcher() {
    XDestroyRegion(drawn_);
}

void PaintWatcher::handle(XEvent& event, double nowMs) {
    // The server assigns extension event numbers at run time, so this one cannot be a case label
    // in the switch.
    if (event.type == damageNotify_) {
        onDamage(*reinterpret_cast<XDamageNotifyEvent*>(&event), nowMs);
        return;
    }
    switch (event.type) {
    case MapNotify:
        onMap(event.xmap, nowMs);
        break;
    case ConfigureNotify:
        onConfigure(event.xconfigure);
        break;
    case DestroyNotify:
        onDestroy(event.xdestroywindow);
        break;
    default:
        break;
    }
}

bool PaintWatcher::isMeasuredWindow(Window window) const {
    // A window without a readable pid is not turned away here; the title alone decides, and with
    // no expected title it is accepted.
    if (const auto pid = windowPid(display_, window); pid && *pid != child_) {
        return false;
    }
    if (expectedTitle_.empty()) {
        return true;
    }
    const auto title = windowTitle(display_, window);
    return title && *title == expectedTitle_;
}

// Reads where the target's inside lies on the screen; false if the window has gone.
bool PaintWatcher::locateTarget() {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, target_, &attributes) == 0) {
        return false;
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    // The window's own x and y are relative to its parent, while damage comes in root coordinates,
    // so its inner corner 0,0 is translated to the root.
    if (!XTranslateCoordinates(display_, target_, root_, 0, 0, &x, &y, &child)) {
        return false;
    }
    area_ = XRectangle{narrow<short>(x), narrow<short>(y), narrow<unsigned short>(attributes.width),
                       narrow<unsigned short>(attributes.height)};
    return true;
}

void PaintWatcher::onMap(const XMapEvent& event, double nowMs) {
    // The first match stays the target for the whole run. Override-redirect windows, such as menus
    // and tooltips, are passed over.
    if (target_ != 0 || event.event != root_ || event.override_redirect) {
        return;
    }
    XWindowAttributes attributes{};
    // An InputOnly window shows no pixels and could never count as painted.
    if (XGetWindowAttributes(display_, event.window, &attributes) == 0 || attributes.c_class != InputOutput ||
        !isMeasuredWindow(event.window)) {
        return;
    }
    // Set before locateTarget(), which reads target_.
    target_ = event.window;
    mapMs_ = nowMs - startMs_;
    if (!locateTarget()) {
        failure_ = "das Fenster verschwand, kaum dass es abgebildet war";
    }
}

void PaintWatcher::onConfigure(const XConfigureEvent& event) {
    // After the paint the area stays as it was, so the reported size is the one that was timed.
    if (target_ != 0 && event.window == target_ && !painted()) {
        locateTarget();
    }
}

void PaintWatcher::onDestroy(const XDestroyWindowEvent& event) {
    // Once painted, the window's end is expected and no failure.
    if (target_ != 0 && event.window == target_ && !painted()) {
        failure_ = "das Fenster wurde zerstört, bevor es gezeichnet war";
    }
}

void PaintWatcher::onDamage(const XDamageNotifyEvent& event, double nowMs) {
    if (trace_) {
        std::fprintf(stderr, "damage t=%.3f ms rect=%d,%d %ux%u more=%d\n", nowMs - startMs_, event.area.x,
                     event.area.y, event.area.width, event.area.height, event.more ? 1 : 0);
    }
    if (target_ == 0 || area_.width == 0 || area_.height == 0) {
        return;
    }
    XRectangle piece{};
    if (!intersect(event.area, area_, piece)) {
        return;
    }
    // A region counts overlapping pieces once, so drawing the same spot repeatedly does not bring
    // the paint nearer to complete.
    XUnionRectWithRegion(&piece, drawn_, drawn_);
    if (painted()) {
        ++eventsAfterPaint_;
        return;
    }
    ++eventsToPaint_;
    if (firstDamageMs_ < 0) {
        firstDamageMs_ = nowMs - startMs_;
    }
    // For a 400x300 window, a 400x200 piece covers only part of it; a 400x100 piece below
    // completes it and sets the time. The completing event is already counted, so eventsToPaint_
    // is 2.
    if (XRectInRegion(drawn_, area_.x, area_.y, area_.width, area_.height) == RectangleIn) {
        paintMs_ = nowMs - startMs_;
    }
}

} // namespace firstpaint
