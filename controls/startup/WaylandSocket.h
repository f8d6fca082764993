#pragma once

#include <string>

// Whether a Wayland compositor accepts connections on the socket that Display (WAYLAND_DISPLAY)
// names: a path, or a name in RuntimeDir (XDG_RUNTIME_DIR). Asked only when the toolkit could not
// start, to say why.
bool WaylandReachable(const std::string& Display, const std::string& RuntimeDir);
