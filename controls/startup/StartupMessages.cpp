/*
 * Between hold and release, every message that is neither debug nor fatal collects in
 * heldMessages, in order of arrival. A fatal one hands that list, its own text and the platform
 * variables to ExplainFailedStart, prints the lines it returns and ends the process. Release puts
 * back the handler that hold saved and empties the list.
 */
#include "StartupMessages.h"

#include "StartupFailure.h"
#include "WaylandSocket.h"

#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

QtMessageHandler previousHandler = nullptr;
std::vector<TToolkitMessage> heldMessages;

// An unset variable and an empty one both come back as "", so an empty DISPLAY counts as no X11
// display.
std::string Environment(const char* Name) {
    const char* value = std::getenv(Name);
    return value != nullptr ? value : "";
}

void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        TPlatformSetting setting;
        setting.Requested = Environment("QT_QPA_PLATFORM");
        setting.WaylandReachable =
            WaylandReachable(Environment("WAYLAND_DISPLAY"), Environment("XDG_RUNTIME_DIR"));
        setting.X11Named = !Environment("DISPLAY").empty();
        for (const std::string& line : ExplainFailedStart(heldMessages, message.toStdString(), setting)) {
            std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
        }
        // _exit flushes no stdio buffers and runs no static destructors, so the lines are flushed
        // first.
        std::fflush(stderr);
        _exit(1);
    }
    // Debug messages only come when someone switched them on (QT_DEBUG_PLUGINS, logging rules).
    if (type == QtDebugMsg) {
        if (previousHandler != nullptr) {
            previousHandler(type, context, message);
        }
        return;
    }
    heldMessages.push_back({context.category != nullptr ? context.category : "", message.toStdString()});
}

} // namespace

void HoldStartupMessages() {
    previousHandler = qInstallMessageHandler(StartupMessages);
}

void ReleaseStartupMessages() {
    qInstallMessageHandler(previousHandler);
    heldMessages = {};
}
