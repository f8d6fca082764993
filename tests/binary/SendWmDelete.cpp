// Asks a window to close the way a window manager's close box does: a WM_PROTOCOLS client message
// carrying WM_DELETE_WINDOW, sent to the window itself. Unlike `xdotool windowclose`, which
// destroys the window behind the program's back, this leaves the decision to the program.
//   send_wm_delete WINDOW_ID
// Exit codes: 0 sent, 1 the window does not take part in the protocol or X failed, 2 bad call.
#include <X11/Xlib.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// Xlib's default handler ends the process on a bad window id with a message in English; this one
// says what went wrong in German and exits with 1.
int ReportXError(Display* display, XErrorEvent* error) {
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X-Fehler beim Senden an das Fenster: %s\n", text);
    std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s FENSTER-ID\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long id = std::strtoul(argv[1], &end, 0);
    if (errno != 0 || end == argv[1] || *end != '\0' || id == 0) {
        std::fprintf(stderr, "Keine gültige Fenster-ID: %s\n", argv[1]);
        return 2;
    }
    const Window window = id;

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "Keine Verbindung zur X-Anzeige.\n");
        return 1;
    }
    XSetErrorHandler(ReportXError);

    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    // A window manager sends the message only to windows that list WM_DELETE_WINDOW among their
    // protocols; a window without it would be killed instead.
    Atom* listed = nullptr;
    int count = 0;
    bool takesPart = false;
    if (XGetWMProtocols(display, window, &listed, &count) != 0) {
        for (int i = 0; i < count; ++i) {
            takesPart = takesPart || listed[i] == deleteWindow;
        }
        XFree(listed);
    }
    if (!takesPart) {
        std::fprintf(stderr, "Das Fenster 0x%lx nennt WM_DELETE_WINDOW nicht unter WM_PROTOCOLS.\n", id);
        XCloseDisplay(display);
        return 1;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    if (XSendEvent(display, window, False, NoEventMask, &event) == 0) {
        std::fprintf(stderr, "XSendEvent ist fehlgeschlagen.\n");
        XCloseDisplay(display);
        return 1;
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
