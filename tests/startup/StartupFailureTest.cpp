#include "StartupFailure.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Qt 6.4's own texts, as its platform plugins and its plugin loader give them.
const char* const Plugin = "qt.qpa.plugin";
TToolkitMessage NotFound(const std::string& Name) {
    return {Plugin, "Could not find the Qt platform plugin \"" + Name + "\" in \"\""};
}
TToolkitMessage NotLoaded(const std::string& Name) {
    return {Plugin,
            "Could not load the Qt platform plugin \"" + Name + "\" in \"\" even though it was found."};
}
const TToolkitMessage NoXServer{"qt.qpa.xcb", "could not connect to display :98765"};
// The Wayland plugin says it without a category.
const TToolkitMessage NoCompositor{"", "Failed to create wl_display (No such file or directory)"};
const std::string Fatal =
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling "
    "the application may fix this problem.\n\nAvailable platform plugins are: minimal, offscreen, xcb.\n";

const std::string NoDisplay =
    "Keine grafische Oberfläche erreichbar; das Programm braucht eine Anzeige (X11 oder Wayland).";
const std::string WaylandMissing =
    "Das Qt-Plattformmodul „wayland“ fehlt: bitte das Debian-Paket qt6-wayland "
    "installieren.";

struct Case {
    const char* name;
    std::vector<TToolkitMessage> messages;
    std::string fatal;
    TPlatformSetting setting;
    std::vector<std::string> expected;
};

// Failures name the row; the row's bytes would say nothing.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ExplainFailedStartTest : public testing::TestWithParam<Case> {};

TEST_P(ExplainFailedStartTest, SaysWhyInGerman) {
    const Case& c = GetParam();
    EXPECT_EQ(ExplainFailedStart(c.messages, c.fatal, c.setting), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExplainFailedStartTest,
    testing::Values(
        Case{"x_server_gone", {NoXServer, NotLoaded("xcb")}, Fatal, {"", false, true}, {NoDisplay}},
        // Qt's own choice with WAYLAND_DISPLAY set: Wayland first, then X; neither is there.
        Case{"neither_display_there",
             {NoCompositor, NotLoaded("wayland"), NoXServer, NotLoaded("xcb")},
             Fatal,
             {"", false, false},
             {NoDisplay}},
        // Without qt6-wayland Qt still tries Wayland first; on a machine without any Wayland
        // compositor the missing plugin is nobody's concern.
        Case{"wayland_plugin_missing_no_compositor",
             {NotFound("wayland"), NoXServer, NotLoaded("xcb")},
             Fatal,
             {"", false, true},
             {NoDisplay}},
        Case{"wayland_plugin_missing_compositor_there",
             {NotFound("wayland"), NoXServer, NotLoaded("xcb")},
             Fatal,
             {"", true, false},
             {WaylandMissing}},
        Case{"wayland_asked_for_plugin_missing",
             {NotFound("wayland")},
             Fatal,
             {"wayland", false, false},
             {WaylandMissing}},
        Case{"wayland_asked_for_in_a_list",
             {NotFound("wayland"), NoXServer, NotLoaded("xcb")},
             Fatal,
             {"wayland;xcb", false, true},
             {WaylandMissing}},
        Case{"wayland_asked_for_compositor_gone",
             {NoCompositor, NotLoaded("wayland")},
             Fatal,
             {"wayland", false, false},
             {NoDisplay}},
        Case{"egl_variant_belongs_to_qt6_wayland",
             {NotFound("wayland-egl")},
             Fatal,
             {"wayland-egl", false, false},
             {"Das Qt-Plattformmodul „wayland-egl“ fehlt: bitte das Debian-Paket qt6-wayland installieren."}},
        Case{
            "unknown_plugin_names_the_available_ones",
            {NotFound("doesnotexist")},
            Fatal,
            {"doesnotexist", false, false},
            {"Ein Qt-Plattformmodul „doesnotexist“ gibt es nicht; vorhanden sind: minimal, offscreen, xcb."}},
        Case{"unknown_plugin_without_a_list",
             {NotFound("doesnotexist")},
             "no platform plugin",
             {"doesnotexist", false, false},
             {"Ein Qt-Plattformmodul „doesnotexist“ gibt es nicht."}},
        // The plugin's library did not load, so the plugin never ran and said nothing of a display.
        Case{"xcb_library_broken",
             {NotLoaded("xcb")},
             Fatal,
             {"", false, true},
             {"Das Qt-Plattformmodul „xcb“ lässt sich nicht laden, eine Bibliothek, die es braucht, fehlt "
              "oder ist beschädigt: bitte das Debian-Paket libqt6gui6 mit seinen Abhängigkeiten neu "
              "installieren."}},
        Case{"wayland_gone_and_xcb_broken",
             {NoCompositor, NotLoaded("wayland"), NotLoaded("xcb")},
             Fatal,
             {"", false, true},
             {"Das Qt-Plattformmodul „xcb“ lässt sich nicht laden, eine Bibliothek, die es braucht, fehlt "
              "oder ist beschädigt: bitte das Debian-Paket libqt6gui6 mit seinen Abhängigkeiten neu "
              "installieren."}},
        Case{"both_plugins_missing_both_named",
             {NotFound("wayland"), NotFound("xcb")},
             Fatal,
             {"wayland;xcb", false, false},
             {WaylandMissing,
              "Das Qt-Plattformmodul „xcb“ fehlt: bitte das Debian-Paket libqt6gui6 installieren."}},
        // Texts Qt might word differently some day: the plain explanation, never silence.
        Case{
            "nothing_understood", {{"qt.qpa.plugin", "something else"}}, "", {"", false, false}, {NoDisplay}},
        Case{"no_messages_at_all", {}, "", {"", false, false}, {NoDisplay}}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

} // namespace
