/*
 * Waits on the X connection and the child's pidfd at once: queued events go to the watcher first,
 * then the condition and the deadline are checked, and poll sleeps until either descriptor is
 * readable or the time is up.
 */
#include "EventLoop.h"

#include "Clock.h"

#include <array>
#include <cmath>
#include <poll.h>

namespace firstpaint {

WaitResult runEventsUntil(const XConnection& connection, ChildProcess& child, PaintWatcher& watcher,
                          const std::function<bool()>& reached, double deadlineMs) {
    Display* display = connection.display();
    for (;;) {
        // Xlib may already hold events in its own queue, where poll on the socket cannot see them,
        // so the queue must be empty before sleeping.
        while (XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            watcher.handle(event, monotonicMs());
            if (!watcher.failure().empty()) {
                return WaitResult::Failed;
            }
            if (reached()) {
                return WaitResult::Reached;
            }
        }
        // Asked again here because the condition may hold without any event having arrived.
        if (reached()) {
            return WaitResult::Reached;
        }
        const double left = deadlineMs - monotonicMs();
        if (left <= 0) {
            return WaitResult::TimedOut;
        }
        std::array<pollfd, 2> watch{{{connection.fd(), POLLIN, 0}, {child.exitFd(), POLLIN, 0}}};
        poll(watch.data(), watch.size(), static_cast<int>(std::ceil(left)));
        if ((watch[1].revents & POLLIN) != 0) {
            // Read what the server sent before the child ended, then report the end.
            while (XPending(display) > 0) {
                XEvent event{};
                XNextEvent(display, &event);
                watcher.handle(event, monotonicMs());
            }
            if (reached()) {
                return WaitResult::Reached;
            }
            return WaitResult::ChildEnded;
        }
    }
}

} // namespace firstpaint
