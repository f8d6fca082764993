#pragma once

#include <X11/Xlib.h>
#include <optional>
#include <string>

namespace firstpaint {

// _NET_WM_NAME (UTF-8), or WM_NAME when the former is missing.
std::optional<std::string> windowTitle(Display* display, Window window);

// _NET_WM_PID as the client set it.
std::optional<long> windowPid(Display* display, Window window);

// Whether WM_PROTOCOLS lists WM_DELETE_WINDOW, i.e. the client wants to be asked to close.
bool acceptsDeleteWindow(Display* display, Window window);

} // namespace firstpaint
