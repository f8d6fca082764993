// The window icon grows its sharp sizes once a window has first been painted: before, only the
// classic 32 × 32 drawing; after, every size from 16 to 256 pixels that the program's resources hold,
// the classic drawing still the one for 32.

#include "IconSizes.h"

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(IconSizes, AreAddedAfterTheFirstPaintAndKeepTheClassicDrawingFor32) {
    const QIcon classic = QApplication::windowIcon();
    ASSERT_EQ(classic.availableSizes(), QList<QSize>{QSize(32, 32)});

    QWidget window;
    window.resize(100, 100);
    AddIconSizesAfterFirstPaint(window, ":/MAINICON");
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
    }
    QApplication::setWindowIcon(classic);
}

} // namespace
