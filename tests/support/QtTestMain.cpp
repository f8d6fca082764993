// Runs GoogleTest inside a started application. Unless told otherwise, the window tests run on Qt's
// offscreen platform: real widgets and real events, no display needed.

#include "Application.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application->Initialize();
    const int result = RUN_ALL_TESTS();
    Application->Terminate();
    return result;
}
