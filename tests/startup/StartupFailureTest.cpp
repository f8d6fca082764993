/*
 * Checks that the messages Qt gives when no platform plugin starts are turned into the right
 * German sentences. Small builders and constants reproduce Qt's texts; each row of the table
 * strings them together in the order they arrive, adds the fatal text and the platform setting,
 * and names the sentences expected. A single parameterised test hands each row to
 * ExplainFailedStart and compares the whole list, so a sentence too many, too few or out of order
 * fails as well. The rows are plain data, so no failure has to be brought about on a real display.
 */
#include "StartupFailure.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The toolkit's own texts, as its platform plugins and its plugin loader give them: Qt 6.4 (Debian
// 12), Qt 6.8 (Debian 13) and Qt 6.11 (Debian testing) word them alike, except where noted.
const char* const Plugin = "qt.qpa.plugin";
// The plugin is not there at all. For wayland, wayland-egl and xcb the rows expect the Debian
// package to install; for a name that belongs to no known plugin they expect the list of those
// available.
TToolkitMessage NotFound(const std::string& Name) {
    return {Plugin, "Could not find the Qt platform plugin \"" + Name + "\" in \"\""};
}
// This text alone does not tell the cause: it follows both when no display answers and when a
// library is broken. What came before it decides: after NoXServer the rows expect NoDisplay, with
// nothing before it XcbBroken.
TToolkitMessage NotLoaded(const std::string& Name) {
    return {Plugin,
            "Could not load the Qt platform plugin \"" + Name + "\" in \"\" even though it was found."};
}
// Comes from the X11 plugin itself, as its category shows, so the plugin's library did load and
// only the display is out of reach.
const TToolkitMessage NoXServer{"qt.qpa.xcb", "could not connect to display :98765"};
// The Wayland plugin says it without a category.
const TToolkitMessage NoCompositor{"", "Failed to create wl_display (No such file or directory)"};
// From Qt 6.5 on, the loader says this before every failure of the X11 plugin, whatever its cause.
const TToolkitMessage CursorHint{
    Plugin, "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin."};
// The explanation of an unknown plugin quotes the part after "are: ", so the wording around
// Available has to stay as Qt writes it. The full stop and line feed at the end belong to the
// message, not to the list.
std::string FatalListing(const std::string& Available) {
    return "This application failed to start because no Qt platform plugin could be initialized. "
           "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: " +
           Available + ".\n";
}
// Each version lists its plugins in its own order; Qt 6.11 adds "wayland-brcm".
const std::string Fatal = FatalListing(
    "wayland-egl, minimal, linuxfb, offscreen, xcb, eglfs, vnc, vkkhrdisplay, minimalegl, wayland");
// The same text under a name of its own, so that the rows show which Qt version they stand for. It
// must stay below Fatal, since constants in one file are initialised from top to bottom.
const std::string Fatal68 = Fatal;
// The order differs from Fatal on purpose: the row for the unknown plugin expects the names in
// just this order, so a sorted or fixed list would fail.
const std::string Fatal611 = FatalListing("minimal, linuxfb, offscreen, xcb, wayland-brcm, wayland-egl, "
                                          "wayland, eglfs, vnc, vkkhrdisplay, minimalegl");

// Also the answer expected when nothing in the messages is understood or there are none, so the
// user never gets an empty explanation.
const std::string NoDisplay =
    "Keine grafische Oberfläche erreichbar; das Programm braucht eine Anzeige (X11 oder Wayland).";
// Expected when xcb was found but did not load, no message blames the display, and the cursor
// library is not the cause.
const std::string XcbBroken =
    "Das Qt-Plattformmodul „xcb“ lässt sich nicht laden, eine Bibliothek, die es braucht, fehlt oder "
    "ist beschädigt: bitte das Debian-Paket libqt6gui6 mit seinen Abhängigkeiten neu installieren.";
// Needs two signs together: Qt's hint about the cursor library and a false as the fourth value of
// the setting. With the hint alone, or the false alone, the rows expect XcbBroken instead.
const std::string CursorMissing = "Das Qt-Plattformmodul „xcb“ lässt sich nicht laden, ihm fehlt die "
                                  "Bibliothek libxcb-cursor: bitte das Debian-Paket libxcb-cursor0 "
                                  "installieren.";
// Expected when a compositor is there or when wayland was asked for by name, even in a list such
// as "wayland;xcb" whose X server is gone too. Otherwise the missing plugin is passed over and the
// row expects NoDisplay.
const std::string WaylandMissing =
    "Das Qt-Plattformmodul „wayland“ fehlt: bitte das Debian-Paket qt6-wayland "
    "installieren.";

// One row of the table. The messages stand in the order they arrived, which matters because a
// reason precedes the failure it explains. The setting begins with the platform asked for,
// followed by whether a compositor is there. Its fourth value is often left out; rows that give
// false expect a different answer from those that omit it, so the default must not be false.
// Several sentences can be expected, as when two plugins are missing.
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

// Empty because the rows carry all the data; it only names the suite and its parameter type.
class ExplainFailedStartTest : public testing::TestWithParam<Case> {};

TEST_P(ExplainFailedStartTest, SaysWhyInGerman) {
    const Case& c = GetParam();
    EXPECT_EQ(ExplainFailedStart(c.messages, c.fatal, c.setting), c.expected);
}

// A reason explains only its own plugin. In "wayland_gone_and_xcb_broken" NoCompositor accounts
// for wayland, but xcb fails with no reason given, so the broken library is reported and not the
// missing display. A new row should keep to this order: reason, hint if the version gives one,
// then NotLoaded. The function at the end uses the row's name as the test's name, so names must be
// unique and consist of letters, digits and underscores.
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
        Case{"unknown_plugin_names_the_available_ones",
             {NotFound("doesnotexist")},
             Fatal,
             {"doesnotexist", false, false},
             {"Ein Qt-Plattformmodul „doesnotexist“ gibt es nicht; vorhanden sind: wayland-egl, minimal, "
              "linuxfb, offscreen, xcb, eglfs, vnc, vkkhrdisplay, minimalegl, wayland."}},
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
        // Qt 6.4 needs no cursor library: where it does not load, something else is the cause.
        Case{"qt64_cursor_library_no_cause_without_hint",
             {NotLoaded("xcb")},
             Fatal,
             {"", false, true, false},
             {XcbBroken}},
        Case{"qt64_x_server_gone_cursor_library_no_cause",
             {NoXServer, NotLoaded("xcb")},
             Fatal,
             {"", false, true, false},
             {NoDisplay}},
        // Qt 6.8 and 6.11: the loader's hint comes between the plugin's own words and its failure.
        Case{"qt68_x_server_gone",
             {NoXServer, CursorHint, NotLoaded("xcb")},
             Fatal68,
             {"", false, true},
             {NoDisplay}},
        Case{"qt68_neither_display_there",
             {NoCompositor, NotLoaded("wayland"), NoXServer, CursorHint, NotLoaded("xcb")},
             Fatal68,
             {"", false, false},
             {NoDisplay}},
        Case{"qt68_xcb_library_broken",
             {CursorHint, NotLoaded("xcb")},
             Fatal68,
             {"", false, true},
             {XcbBroken}},
        Case{"qt68_cursor_library_missing",
             {CursorHint, NotLoaded("xcb")},
             Fatal68,
             {"", false, true, false},
             {CursorMissing}},
        Case{"qt68_wayland_gone_and_xcb_broken",
             {NoCompositor, NotLoaded("wayland"), CursorHint, NotLoaded("xcb")},
             Fatal68,
             {"", false, true},
             {XcbBroken}},
        Case{"qt68_wayland_gone_and_cursor_library_missing",
             {NoCompositor, NotLoaded("wayland"), CursorHint, NotLoaded("xcb")},
             Fatal68,
             {"", false, true, false},
             {CursorMissing}},
        Case{"qt68_wayland_plugin_missing_compositor_there",
             {NotFound("wayland"), NoXServer, CursorHint, NotLoaded("xcb")},
             Fatal68,
             {"", true, false},
             {WaylandMissing}},
        Case{"qt611_x_server_gone",
             {NoXServer, CursorHint, NotLoaded("xcb")},
             Fatal611,
             {"", false, true},
             {NoDisplay}},
        Case{"qt611_cursor_library_missing",
             {CursorHint, NotLoaded("xcb")},
             Fatal611,
             {"", false, true, false},
             {CursorMissing}},
        Case{"qt611_unknown_plugin_names_the_available_ones",
             {NotFound("doesnotexist")},
             Fatal611,
             {"doesnotexist", false, false},
             {"Ein Qt-Plattformmodul „doesnotexist“ gibt es nicht; vorhanden sind: minimal, linuxfb, "
              "offscreen, xcb, wayland-brcm, wayland-egl, wayland, eglfs, vnc, vkkhrdisplay, minimalegl."}},
        // Texts Qt might word differently some day: the plain explanation, never silence.
        Case{
            "nothing_understood", {{"qt.qpa.plugin", "something else"}}, "", {"", false, false}, {NoDisplay}},
        Case{"no_messages_at_all", {}, "", {"", false, false}, {NoDisplay}}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

} // namespace
