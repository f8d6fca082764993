// The window icon grows its sharp sizes once a window has first been painted: before, only the
// classic 32 × 32 drawing; after, every size from 16 to 256 pixels that the program's file holds,
// the classic drawing still the one for 32.

#include "IconSizes.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(IconSizes, AreAddedAfterTheFirstPaintAndKeepTheClassicDrawingFor32) {
    const QIcon classic = QApplication::windowIcon();
    ASSERT_EQ(classic.availableSizes(), QList<QSize>{QSize(32, 32)});

    QWidget window;
    window.resize(100, 100);
    AddIconSizesAfterFirstPaint(window, "MAINICON");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 1)
        << "nothing before the window is painted";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<QSize> expected = {QSize(32, 32), QSize(16, 16),   QSize(24, 24),  QSize(48, 48),
                                   QSize(64, 64), QSize(128, 128), QSize(256, 256)};
    for (int i = 0; i < 100 && QApplication::windowIcon().availableSizes() != expected; ++i) {
        QTest::qWait(10);
    }
    const QIcon icon = QApplication::windowIcon();
    EXPECT_EQ(icon.availableSizes(), expected);
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage(), classic.pixmap(QSize(32, 32)).toImage());
    for (const QSize& size : expected) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "a transparent corner at " << size.width();
        EXPECT_EQ(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255) << "an opaque middle";
        if (size != QSize(32, 32)) {
            // Exactly the drawing the build made of the vector icon at that size.
            const QImage drawn = QImage(QStringLiteral(PRIMZAHL_ICON_DRAWINGS "/%1.png").arg(size.width()))
                                     .convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(drawn.size(), size);
            EXPECT_TRUE(image == drawn) << "the pixels of size " << size.width();
        }
    }
    // Sizes between and beyond come from the nearest size that covers them, as for any icon.
    EXPECT_EQ(icon.actualSize(QSize(20, 20)), QSize(20, 20));
    EXPECT_EQ(icon.pixmap(QSize(20, 20)).size(), QSize(20, 20));
    EXPECT_EQ(icon.actualSize(QSize(512, 512)), QSize(256, 256));
    EXPECT_EQ(icon.pixmap(QSize(48, 48), QIcon::Disabled).size(), QSize(48, 48));
    // Painted, as a label or a box paints it, the icon shows the size's drawing centred in the room.
    QImage painted(64, 48, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        icon.paint(&painter, painted.rect());
    }
    const QImage drawn48 =
        icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(painted.copy(8, 0, 48, 48) == drawn48) << "the 48 pixel size, centred";
    EXPECT_EQ(qAlpha(painted.pixel(4, 24)), 0) << "nothing beside it";
    QApplication::setWindowIcon(classic);
}

// The classic drawing is converted when the program is built; it must show pixel for pixel what the
// toolkit makes of the XPM image itself on the screen, as the window showed it when the image was
// decoded at run time.
TEST(IconSizes, ClassicDrawingIsTheXpmAsTheScreenShowsIt) {
    const QImage xpm(QStringLiteral(PRIMZAHL_MAIN_ICON));
    ASSERT_FALSE(xpm.isNull());
    const QImage expected = QPixmap::fromImage(xpm).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown =
        QApplication::windowIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(32, 32));
    int differing = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            differing += shown.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "pixels that differ from the XPM drawing";
}

} // namespace
