// Listens on the root window for startup-notification messages, as a desktop's launcher does, and
// prints each one whole, one a line. The messages arrive as client messages of 20 bytes each, the
// first of type _NET_STARTUP_INFO_BEGIN and the rest _NET_STARTUP_INFO, from the same window, until
// the piece that holds the closing NUL.
//   startup_watch SECONDS
// Prints "bereit" once it listens, then the messages; exits 0 after the first "remove:" message,
// 1 when none came within SECONDS or X failed, 2 on a bad call.
#include <X11/Xlib.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <poll.h>
#include <string>
#include <time.h>

namespace {

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    char* end = nullptr;
    errno = 0;
    const double seconds = argc == 2 ? std::strtod(argv[1], &end) : 0;
    if (argc != 2 || errno != 0 || end == argv[1] || *end != '\0' || seconds <= 0) {
        std::fprintf(stderr, "Aufruf: %s SEKUNDEN\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "Keine Verbindung zur X-Anzeige.\n");
        return 1;
    }
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    // Senders address the root window with PropertyChangeMask, so that every client that selects
    // it there hears the message.
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    XSync(display, False);
    std::printf("bereit\n");
    std::fflush(stdout);

    std::map<Window, std::string> partial;
    const double deadline = Now() + seconds;
    while (Now() < deadline) {
        if (XPending(display) == 0) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ClientMessage || event.xclient.format != 8 ||
            (event.xclient.message_type != begin && event.xclient.message_type != more)) {
            continue;
        }
        std::string& text = partial[event.xclient.window];
        if (event.xclient.message_type == begin) {
            text.clear();
        }
        for (const char byte : event.xclient.data.b) {
            if (byte != '\0') {
                text += byte;
                continue;
            }
            std::printf("%s\n", text.c_str());
            std::fflush(stdout);
            if (text.rfind("remove:", 0) == 0) {
                XCloseDisplay(display);
                return 0;
            }
            partial.erase(event.xclient.window);
            break;
        }
    }
    std::fprintf(stderr, "Nach %g s keine Nachricht „remove:“ auf dem Wurzelfenster.\n", seconds);
    XCloseDisplay(display);
    return 1;
}
