#include "StartupMessages.h"

#include "StartupFailure.h"

#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

QtMessageHandler previousHandler = nullptr;
std::vector<TToolkitMessage> heldMessages;

std::string Environment(const char* Name) {
    const char* value = std::getenv(Name);
    return value != nullptr ? value : "";
}

// Whether a Wayland compositor accepts connections on the socket WAYLAND_DISPLAY names: a path, or
// a name in XDG_RUNTIME_DIR.
bool WaylandReachable() {
    const std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty()) {
        return false;
    }
    const std::string path = name.front() == '/' ? name : Environment("XDG_RUNTIME_DIR") + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) {
        return false;
    }
    const bool connected =
        ::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(connection);
    return connected;
}

void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        TPlatformSetting setting;
        setting.Requested = Environment("QT_QPA_PLATFORM");
        setting.WaylandReachable = WaylandReachable();
        setting.X11Named = !Environment("DISPLAY").empty();
        for (const std::string& line : ExplainFailedStart(heldMessages, message.toStdString(), setting)) {
            std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
        }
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
