// The status bar in the desktop font that a minimal system gives: the test runs under a fontconfig
// configuration that hides every font the packages of scripts/run.sh do not bring along. The bar
// takes the desktop's "sans-serif" face, and that face must be a proportional one, as on a desktop.

#include "MainWindowFixture.h"

#include <QFontMetrics>

namespace {

TEST_F(MainWindowTest, StatusBarShowsItsTextInAProportionalFace) {
    const auto panels = WidgetOf(*Form().StatusBar1)->findChildren<QLabel*>();
    ASSERT_FALSE(panels.isEmpty());
    for (const QLabel* panel : panels) {
        const QFontInfo shown(panel->font());
        SCOPED_TRACE(shown.family().toStdString());
        EXPECT_FALSE(shown.fixedPitch());
        // What the eye sees: in a face of fixed width a narrow letter takes as much room as a wide one.
        const QFontMetrics metrics(panel->font());
        EXPECT_LT(metrics.horizontalAdvance(QStringLiteral("iiiiiiiiii")),
                  metrics.horizontalAdvance(QStringLiteral("MMMMMMMMMM")) / 2);
    }
}

} // namespace
