#pragma once

#include <string>
#include <vector>

// One message the toolkit gave while it started: its logging category (empty when it has none) and
// its text.
struct TToolkitMessage {
    std::string Category;
    std::string Text;
};

// What the explanation needs to know of the environment the toolkit started in.
struct TPlatformSetting {
    // QT_QPA_PLATFORM as set, empty when not set: then the toolkit picks platforms on its own.
    std::string Requested;
    // A Wayland compositor accepts connections where WAYLAND_DISPLAY points.
    bool WaylandReachable = false;
    // DISPLAY names an X server.
    bool X11Named = false;
};

// Why the toolkit could not start, as one or two German lines (without line breaks), from the
// messages it gave while it started and its fatal message. A platform plugin that is missing or
// cannot be loaded is named with the Debian package that brings it; a plugin that loaded but found
// nothing to show its windows on means there is no display.
std::vector<std::string> ExplainFailedStart(const std::vector<TToolkitMessage>& Messages,
                                            const std::string& Fatal, const TPlatformSetting& Setting);
