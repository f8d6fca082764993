/*
 * Reads a window's title, process id and willingness to be closed from its X properties. The first
 * two go through Property, which owns the Xlib buffer during one call, and copy the value out
 * before the buffer is freed. An absent property is an ordinary result, given as nullopt or false.
 */
#include "WindowProperties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <cstring>

namespace firstpaint {

namespace {

// One property's raw bytes (8-bit) or first item (32-bit); nothing if absent or of another type.
struct Property {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned char* data = nullptr;

    // The length 4096 counts 32-bit units, so at most 16384 bytes are fetched and a longer value
    // is cut there.
    Property(Display* display, Window window, Atom name, Atom wanted) {
        unsigned long after = 0;
        if (XGetWindowProperty(display, window, name, 0, 4096, False, wanted, &type, &format, &items, &after,
                               &data) != Success) {
            data = nullptr;
            items = 0;
        }
    }
    ~Property() {
        if (data != nullptr) {
            XFree(data);
        }
    }
    // A copy would free the same buffer a second time.
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    // An absent property still returns Success, but with type None (0), so the call's status alone
    // does not tell.
    bool present() const { return data != nullptr && type != 0; }
};

std::optional<std::string> textProperty(Display* display, Window window, Atom name, Atom type) {
    const Property property(display, window, name, type);
    if (!property.present() || property.format != 8) {
        return std::nullopt;
    }
    // For format 8 an item is one byte, so the string is built by length and does not depend on a
    // terminating zero.
    return std::string(reinterpret_cast<const char*>(property.data), property.items);
}

} // namespace

std::optional<std::string> windowTitle(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    if (auto title = textProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), utf8)) {
        return title;
    }
    // WM_NAME may come in several text encodings, so every type is accepted and the bytes are
    // returned unconverted.
    return textProperty(display, window, XA_WM_NAME, AnyPropertyType);
}

std::optional<long> windowPid(Display* display, Window window) {
    const Property property(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL);
    // At least one 32-bit item must be there before the copy below reads a whole long from the
    // buffer.
    if (!property.present() || property.format != 32 || property.items < 1) {
        return std::nullopt;
    }
    // Xlib hands 32-bit items over as longs.
    long pid = 0;
    std::memcpy(&pid, property.data, sizeof pid);
    return pid;
}

bool acceptsDeleteWindow(Display* display, Window window) {
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0) {
        return false;
    }
    bool found = false;
    for (int i = 0; i < count; ++i) {
        found = found || protocols[i] == deleteWindow;
    }
    XFree(protocols);
    return found;
}

} // namespace firstpaint
