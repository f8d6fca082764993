// The status bar takes the desktop's status-bar font and grows where that needs more than the
// design's 19 pixels. The tests of the window hold it at its design: before the first test they give
// it a desktop font that fits, Debian 12's default (DejaVu Sans 9 pt), whichever fonts this machine
// prefers (with Noto installed, Debian 13's default needs 22 pixels). The tests of other desktop
// fonts set their own.

#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

namespace {

class DesignStatusFont : public ::testing::Environment {
public:
    void SetUp() override { QApplication::setFont(QFont("DejaVu Sans", 9), "QStatusBar"); }
};

[[maybe_unused]] ::testing::Environment* const designStatusFont =
    ::testing::AddGlobalTestEnvironment(new DesignStatusFont);

} // namespace
