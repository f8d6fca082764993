#include "StartupFailure.h"

#include "Quoted.h"

#include <algorithm>
#include <cstddef>

using description::Quoted;

namespace {

// The toolkit reports each platform plugin it tries under this category, and names the plugin in
// quotes after this phrase: 'Could not find the Qt platform plugin "wayland" in ""' when there is no
// such plugin, 'Could not load the Qt platform plugin "xcb" in "" even though it was found.' when it
// is there but failed.
constexpr const char* PluginCategory = "qt.qpa.plugin";
constexpr const char* PluginPhrase = "platform plugin \"";

bool Contains(const std::string& Text, const char* Part) {
    return Text.find(Part) != std::string::npos;
}

// The plugin a plugin message is about, or nothing.
std::string PluginName(const std::string& Text) {
    const std::size_t phrase = Text.find(PluginPhrase);
    if (phrase == std::string::npos) {
        return {};
    }
    const std::size_t begin = phrase + std::char_traits<char>::length(PluginPhrase);
    const std::size_t end = Text.find('"', begin);
    return end == std::string::npos ? std::string() : Text.substr(begin, end - begin);
}

// The plugins' family: "wayland-egl" belongs to "wayland".
std::string Family(const std::string& Plugin) {
    return Plugin.substr(0, Plugin.find('-'));
}

// The Debian package that installs a platform plugin, or nothing for a plugin Debian does not have.
std::string DebianPackage(const std::string& Plugin) {
    if (Family(Plugin) == "wayland") {
        return "qt6-wayland";
    }
    static const char* const guiPlugins[] = {"xcb",     "offscreen", "minimal", "minimalegl",
                                             "linuxfb", "eglfs",     "vnc",     "vkkhrdisplay"};
    const bool inGui = std::any_of(std::begin(guiPlugins), std::end(guiPlugins),
                                   [&](const char* Name) { return Plugin == Name; });
    return inGui ? "libqt6gui6" : std::string();
}

// Whether the user asked for the plugin by name in QT_QPA_PLATFORM, a list separated by ";".
bool Requested(const std::string& Plugin, const std::string& Request) {
    std::size_t begin = 0;
    while (begin <= Request.size()) {
        const std::size_t end = std::min(Request.find(';', begin), Request.size());
        if (Request.compare(begin, end - begin, Plugin) == 0) {
            return true;
        }
        begin = end + 1;
    }
    return false;
}

// The plugins the fatal message lists as available: "Available platform plugins are: a, b, c."
std::string AvailablePlugins(const std::string& Fatal) {
    const char* const phrase = "Available platform plugins are:";
    const std::size_t at = Fatal.find(phrase);
    if (at == std::string::npos) {
        return {};
    }
    std::string list = Fatal.substr(at + std::char_traits<char>::length(phrase));
    list = list.substr(0, list.find_first_of(".\n"));
    const std::size_t first = list.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : list.substr(first);
}

} // namespace

std::vector<std::string> ExplainFailedStart(const std::vector<TToolkitMessage>& Messages,
                                            const std::string& Fatal, const TPlatformSetting& Setting) {
    std::vector<std::string> lines;
    // Whatever the toolkit said since its last plugin message came from the plugin it tried then:
    // a plugin that loaded and gave up says why (no connection to its display); a plugin whose
    // library could not be loaded never ran, and says nothing.
    bool pluginSpoke = false;
    for (const TToolkitMessage& message : Messages) {
        const std::string plugin = message.Category == PluginCategory ? PluginName(message.Text) : "";
        if (plugin.empty()) {
            pluginSpoke = true;
            continue;
        }
        const std::string package = DebianPackage(plugin);
        if (Contains(message.Text, "Could not find")) {
            // Asked for by name, or its display is there: then the plugin is what is missing. Left
            // to itself the toolkit also tries Wayland where nobody uses it, and a missing Wayland
            // plugin is no news there.
            const bool displayThere = Family(plugin) == "wayland" ? Setting.WaylandReachable
                                      : plugin == "xcb"           ? Setting.X11Named
                                                                  : false;
            if (Requested(plugin, Setting.Requested) || displayThere) {
                if (!package.empty()) {
                    lines.push_back("Das Qt-Plattformmodul " + Quoted(plugin) +
                                    " fehlt: bitte das Debian-Paket " + package + " installieren.");
                } else {
                    const std::string available = AvailablePlugins(Fatal);
                    lines.push_back("Ein Qt-Plattformmodul " + Quoted(plugin) + " gibt es nicht" +
                                    (available.empty() ? "" : "; vorhanden sind: " + available) + ".");
                }
            }
        } else if (Contains(message.Text, "Could not load") && !pluginSpoke) {
            lines.push_back("Das Qt-Plattformmodul " + Quoted(plugin) +
                            " lässt sich nicht laden, eine Bibliothek, die es braucht, fehlt oder ist "
                            "beschädigt" +
                            (package.empty() ? ""
                                             : ": bitte das Debian-Paket " + package +
                                                   " mit seinen Abhängigkeiten neu installieren") +
                            ".");
        }
        pluginSpoke = false;
    }
    if (lines.empty()) {
        lines.push_back(
            "Keine grafische Oberfläche erreichbar; das Programm braucht eine Anzeige (X11 oder Wayland).");
    }
    if (lines.size() > 2) {
        lines.resize(2);
    }
    return lines;
}
