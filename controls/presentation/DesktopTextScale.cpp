/*
 * Works out one text scale factor from the desktop's settings and multiplies it into
 * QT_SCALE_FACTOR. XDG_CURRENT_DESKTOP picks the source: a configuration file for KDE, a D-Bus
 * call for anything else. Both sources give 0 when they find nothing, and the range check in
 * DesktopTextScaleFactor turns that into 1.0, at which the environment is left untouched. Nothing
 * is cached, so each call reads its source again.
 */
#include "DesktopTextScale.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dbus/dbus.h>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// Factors outside this range are taken for mistakes.
constexpr double SmallestFactor = 0.5;
constexpr double LargestFactor = 4.0;
constexpr int PortalTimeoutMs = 1000;

// Unset and empty variables look the same to callers. The value is copied, so a later setenv
// cannot pull it away.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Whether a colon-separated list such as XDG_CURRENT_DESKTOP holds the name.
bool ListHolds(std::string_view list, std::string_view name) {
    while (!list.empty()) {
        // Whole entries are compared, with case: "ubuntu:GNOME" is tried as "ubuntu", then as
        // "GNOME". Without a colon, npos makes substr take all that is left.
        const std::size_t colon = list.find(':');
        if (list.substr(0, colon) == name) {
            return true;
        }
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return false;
}

// The result points into the caller's characters and must not outlive them.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Plasma's font resolution from the user's kdeglobals: forceFontDPI under [General]; 0 for none.
int PlasmaFontDpi() {
    std::string folder = Environment("XDG_CONFIG_HOME");
    if (folder.empty()) {
        folder = Environment("HOME") + "/.config";
    }
    // If the file cannot be opened, the first getline fails and the result stays 0.
    std::ifstream file(folder + "/kdeglobals");
    std::string line;
    bool general = false;
    int dpi = 0;
    while (std::getline(file, line)) {
        const std::string_view text = Trimmed(line);
        if (text.starts_with('[')) {
            general = text == "[General]";
        } else if (general && text.starts_with("forceFontDPI")) {
            const std::string_view rest = Trimmed(text.substr(std::string_view("forceFontDPI").size()));
            // A longer key that merely begins with the same letters has no '=' here and is passed
            // over.
            if (rest.starts_with('=')) {
                dpi = std::atoi(std::string(Trimmed(rest.substr(1))).c_str());
            }
        }
    }
    return dpi;
}

// GNOME's text scaling factor through the settings portal; 0 where there is none to be had.
double GnomeTextScalingFactor(bool mayStartPortal) {
    const std::string address = Environment("DBUS_SESSION_BUS_ADDRESS");
    if (address.empty() || address.starts_with("disabled:")) {
        return 0;
    }
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
    double factor = 0;
    if (bus != nullptr && dbus_bus_register(bus, &error)) {
        DBusMessage* call =
            dbus_message_new_method_call("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                         "org.freedesktop.portal.Settings", "ReadOne");
        // libdbus takes the address of a string pointer, hence the named variables.
        const char* space = "org.gnome.desktop.interface";
        const char* key = "text-scaling-factor";
        if (call != nullptr && dbus_message_append_args(call, DBUS_TYPE_STRING, &space, DBUS_TYPE_STRING,
                                                        &key, DBUS_TYPE_INVALID)) {
            dbus_message_set_auto_start(call, mayStartPortal ? TRUE : FALSE);
            // A timeout or an error reply gives null, and the factor stays 0.
            if (DBusMessage* reply =
                    dbus_connection_send_with_reply_and_block(bus, call, PortalTimeoutMs, &error)) {
                // A variant holding the double.
                DBusMessageIter answer;
                DBusMessageIter inside;
                if (dbus_message_iter_init(reply, &answer) &&
                    dbus_message_iter_get_arg_type(&answer) == DBUS_TYPE_VARIANT) {
                    dbus_message_iter_recurse(&answer, &inside);
                    // The type is checked first because get_basic writes the raw value straight
                    // into factor.
                    if (dbus_message_iter_get_arg_type(&inside) == DBUS_TYPE_DOUBLE) {
                        dbus_message_iter_get_basic(&inside, &factor);
                    }
                }
                dbus_message_unref(reply);
            }
        }
        if (call != nullptr) {
            dbus_message_unref(call);
        }
    }
    if (bus != nullptr) {
        // A private connection must be closed before its last reference is dropped.
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
    dbus_error_free(&error);
    return factor;
}

} // namespace

double DesktopTextScaleFactor() {
    const std::string desktops = Environment("XDG_CURRENT_DESKTOP");
    double factor = 0;
    if (ListHolds(desktops, "KDE")) {
        // 120 gives 1.25; a missing entry gives 0.
        factor = PlasmaFontDpi() / 96.0;
    } else {
        factor = GnomeTextScalingFactor(ListHolds(desktops, "GNOME"));
    }
    // Both bounds are allowed; NaN fails the comparisons and also ends as 1.0.
    return factor >= SmallestFactor && factor <= LargestFactor ? factor : 1.0;
}

void ScaleLikeDesktopText() {
    if (Environment("XDG_SESSION_TYPE") == "x11") {
        return;
    }
    const double factor = DesktopTextScaleFactor();
    if (std::abs(factor - 1.0) < 1e-6) {
        return;
    }
    const std::string set = Environment("QT_SCALE_FACTOR");
    const double user = set.empty() ? 1.0 : std::strtod(set.c_str(), nullptr);
    // Text that is no number parses as 0 and counts as 1, as do negative values. A user's 1.5 with
    // a desktop factor of 1.25 gives 1.875; a second call would multiply again.
    const double total = (user > 0 ? user : 1.0) * factor;
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", total);
    setenv("QT_SCALE_FACTOR", text, 1);
}
