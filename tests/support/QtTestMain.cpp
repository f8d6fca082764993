// Runs GoogleTest inside a started application. Unless told otherwise, the window tests run on Qt's
// offscreen platform: real widgets and real events, no display needed.

#include "Application.h"

#include <QApplication>
#include <QFont>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to register them) needs no toolkit, and starting one
    // would only add its complaints about the environment the build runs in.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Whoever starts the tests, they get a runtime folder of their own, as a desktop session has
    // one (mkdtemp makes it mode 700), and no session bus unless the caller set one up for them, so
    // that Qt neither warns about the folder nor forks to look for a bus.
    std::string runtime = (std::filesystem::temp_directory_path() / "primzahl-test-runtime.XXXXXX").string();
    if (mkdtemp(runtime.data()) == nullptr) {
        runtime.clear();
    } else {
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    Application->Initialize();
    // The status bar takes the desktop's status-bar font and grows where that needs more than the
    // design's 19 pixels. The tests of the window's geometry hold it at its design: they get a
    // desktop font that fits, Debian 12's default (DejaVu Sans 9 pt), whichever fonts this machine
    // prefers (with Noto installed, Debian 13's default needs 22 pixels). The tests of other desktop
    // fonts set their own.
    QApplication::setFont(QFont("DejaVu Sans", 9), "QStatusBar");
    const int result = RUN_ALL_TESTS();
    Application->Terminate();
    if (!runtime.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtime, ignored);
    }
    return result;
}
