// The status bar under desktop fonts larger than the design's: it grows to what its font needs, the
// window's client area grows by as much so that Panel1 keeps its place and size above it, every
// panel shows its text whole, also the longest count, no panel is narrower than its set width (the
// window widens where they need more room), and the third panel and the size grip stay inside the
// window. One row per desktop font.

#include "MainWindowFixture.h"

#include <QSizeGrip>
#include <iostream>

namespace {

struct DesktopFont {
    const char* name;
    const char* family;
    int pointSize;
};

// Plasma's default, GNOME's, and a user who needs larger text.
const DesktopFont Fonts[] = {
    {"LiberationSans10", "Liberation Sans", 10},
    {"LiberationSerif11", "Liberation Serif", 11},
    {"LiberationSans14", "Liberation Sans", 14},
    {"DejaVuSans14", "DejaVu Sans", 14},
};

class StatusBarFont : public MainWindowTest, public ::testing::WithParamInterface<DesktopFont> {
protected:
    void SetUp() override {
        saved_ = QApplication::font("QStatusBar");
        QApplication::setFont(QFont(GetParam().family, GetParam().pointSize), "QStatusBar");
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        form_.reset();
        QApplication::setFont(saved_, "QStatusBar");
    }
    QFont saved_;
};

TEST_P(StatusBarFont, GrowsToItsFontAndTheWindowGrowsByAsMuch) {
    QWidget* bar = WidgetOf(*Form().StatusBar1);
    const auto panels = bar->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    const QFontMetrics metrics = panels[0]->fontMetrics();
    const int grown = bar->height() - 19;
    std::cout << GetParam().family << " " << GetParam().pointSize << " pt: Statusleiste " << bar->height()
              << " px hoch, Zeile " << metrics.height() << " px\n";

    EXPECT_GE(grown, 0);
    EXPECT_EQ(Window()->height(), 300 + grown) << "the client area grows by what the bar grew";
    // Wider only where the fields at their set widths, or their texts, need more than the design's.
    EXPECT_GE(Window()->width(), 390);
    EXPECT_EQ(bar->geometry(), QRect(0, 281, Window()->width(), 19 + grown));
    EXPECT_EQ(WidgetOf(*Form().Panel1)->geometry(), QRect(0, 0, 385, 281));

    // Every panel, with the longest count the window can show, holds its text's full line height and
    // width, and lies inside the bar, left of the size grip.
    Form().StatusBar1->Panels()[1].SetText("32765");
    QApplication::processEvents();
    const auto* grip = bar->findChild<QSizeGrip*>();
    ASSERT_NE(grip, nullptr);
    EXPECT_TRUE(grip->isVisible());
    EXPECT_TRUE(bar->rect().contains(grip->geometry())) << "the size grip stays inside";
    int left = 0;
    const int setWidths[] = {200, 100, 50};
    for (int i = 0; QLabel * panel : panels) {
        // No field squeezed below its set width, the empty third one neither.
        EXPECT_GE(panel->width(), setWidths[i++]);
        SCOPED_TRACE(panel->text().toStdString());
        EXPECT_GE(panel->contentsRect().height(), metrics.height() + 1) << "a row of room below the line";
        EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(panel->text()));
        EXPECT_GE(panel->x(), left);
        EXPECT_LE(panel->geometry().right(), grip->geometry().left() - 1) << "inside, left of the grip";
        EXPECT_GT(panel->width(), 2 * panel->frameWidth()) << "still a panel";
        left = panel->geometry().right() + 1;
    }
}

TEST_P(StatusBarFont, ResizingKeepsTheGrownBarAtTheBottom) {
    QWidget* bar = WidgetOf(*Form().StatusBar1);
    const int height = bar->height();
    Window()->resize(600, 450);
    QApplication::processEvents();
    EXPECT_EQ(bar->geometry(), QRect(0, 450 - height, 600, height));
    EXPECT_EQ(WidgetOf(*Form().Panel1)->geometry(), QRect(0, 0, 385, 281));
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, StatusBarFont, ::testing::ValuesIn(Fonts),
                         [](const auto& row) { return std::string(row.param.name); });

// At the font the window was designed for, nothing of the bar's or the window's geometry changes.
TEST_F(MainWindowTest, AtTheDesignsOwnFontTheStatusBarKeepsItsNineteenPixels) {
    EXPECT_EQ(WidgetOf(*Form().StatusBar1)->geometry(), QRect(0, 281, 390, 19));
    EXPECT_EQ(Window()->size(), QSize(390, 300));
}

} // namespace
