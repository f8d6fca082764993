#include "PaintWatcher.h"

#include "WindowProperties.h"

#include <cstdio>
#include <utility>

namespace firstpaint {

PaintWatcher::PaintWatcher(const XConnection& connection, pid_t child, std::string expectedTitle, bool trace,
                           double startMs)
    : display_(connection.display()), root_(connection.root()),
      damageNotify_(connection.damageEventBase() + XDamageNotify), child_(child),
      expectedTitle_(std::move(expectedTitle)), trace_(trace), startMs_(startMs) {
}

PaintWatcher::~PaintWatcher() {
    for (auto& [window, tracked] : windows_) {
        XDamageDestroy(display_, tracked.damage);
        XDestroyRegion(tracked.drawn);
    }
    XSync(display_, False);
}

void PaintWatcher::handle(XEvent& event, double nowMs) {
    if (event.type == damageNotify_) {
        onDamage(*reinterpret_cast<XDamageNotifyEvent*>(&event), nowMs);
        return;
    }
    switch (event.type) {
    case CreateNotify:
        onCreate(event.xcreatewindow);
        break;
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

void PaintWatcher::onCreate(const XCreateWindowEvent& event) {
    if (event.parent != root_ || event.override_redirect) {
        return;
    }
    Tracked tracked;
    tracked.damage = XDamageCreate(display_, event.window, XDamageReportRawRectangles);
    tracked.drawn = XCreateRegion();
    // The attributes are read after the Damage object exists. A window still unmapped then cannot
    // have been drawn on before we watched it, so no damage is missed; one already mapped might
    // have been, and its timing is not trusted.
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, event.window, &attributes) == 0) {
        XDestroyRegion(tracked.drawn);
        return;
    }
    tracked.watchedBeforeMap = attributes.map_state == IsUnmapped;
    windows_[event.window] = tracked;
}

bool PaintWatcher::isMeasuredWindow(Window window) const {
    if (const auto pid = windowPid(display_, window); pid && *pid != child_) {
        return false;
    }
    if (expectedTitle_.empty()) {
        return true;
    }
    const auto title = windowTitle(display_, window);
    return title && *title == expectedTitle_;
}

void PaintWatcher::onMap(const XMapEvent& event, double nowMs) {
    if (target_ != 0 || event.event != root_ || event.override_redirect) {
        return;
    }
    const auto found = windows_.find(event.window);
    if (found == windows_.end() || !isMeasuredWindow(event.window)) {
        return;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, event.window, &attributes) == 0 || attributes.c_class != InputOutput) {
        return;
    }
    target_ = event.window;
    mapMs_ = nowMs - startMs_;
    width_ = attributes.width;
    height_ = attributes.height;
    if (!found->second.watchedBeforeMap) {
        failure_ = "unzuverlässig: das Fenster war schon abgebildet, bevor sein Damage beobachtet wurde";
        return;
    }
    checkComplete(found->second, nowMs);
}

void PaintWatcher::onConfigure(const XConfigureEvent& event) {
    if (event.window == target_ && target_ != 0) {
        width_ = event.width;
        height_ = event.height;
    }
}

void PaintWatcher::onDestroy(const XDestroyWindowEvent& event) {
    const auto found = windows_.find(event.window);
    if (found == windows_.end()) {
        return;
    }
    XDestroyRegion(found->second.drawn);
    windows_.erase(found); // the server freed the Damage object with the window
    if (event.window == target_ && !painted() && failure_.empty()) {
        failure_ = "das Fenster wurde zerstört, bevor es gezeichnet war";
    }
}

void PaintWatcher::onDamage(const XDamageNotifyEvent& event, double nowMs) {
    const auto found = windows_.find(event.drawable);
    if (found == windows_.end()) {
        return;
    }
    Tracked& tracked = found->second;
    XRectangle area = event.area;
    XUnionRectWithRegion(&area, tracked.drawn, tracked.drawn);
    ++tracked.events;
    if (tracked.firstDamageMs < 0) {
        tracked.firstDamageMs = nowMs - startMs_;
    }
    if (trace_) {
        std::fprintf(stderr, "damage window=0x%lx t=%.3f ms rect=%d,%d %ux%u window=%ux%u more=%d\n",
                     event.drawable, nowMs - startMs_, area.x, area.y, area.width, area.height,
                     event.geometry.width, event.geometry.height, event.more ? 1 : 0);
    }
    if (event.drawable != target_) {
        return;
    }
    if (painted()) {
        ++eventsAfterPaint_;
        return;
    }
    checkComplete(tracked, nowMs);
}

void PaintWatcher::checkComplete(const Tracked& tracked, double nowMs) {
    if (painted() || width_ <= 0 || height_ <= 0) {
        return;
    }
    if (XRectInRegion(tracked.drawn, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_)) ==
        RectangleIn) {
        paintMs_ = nowMs - startMs_;
        firstDamageMs_ = tracked.firstDamageMs;
        eventsToPaint_ = tracked.events;
    }
}

} // namespace firstpaint
