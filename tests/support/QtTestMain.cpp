// Runs GoogleTest inside a started application. Unless told otherwise, the window tests run on Qt's
// offscreen platform: real widgets and real events, no display needed.

#include "Application.h"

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
    // The program's icon, as its main names it: the window tests link the program's resources.
    Application->SetIcon("MAINICON");
    Application->Initialize();
    const int result = RUN_ALL_TESTS();
    Application->Terminate();
    if (!runtime.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtime, ignored);
    }
    return result;
}
