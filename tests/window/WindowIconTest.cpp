// The application icon, as the desktop gets it once the window is on the screen: every size from 16
// to 256 pixels, each exactly as the toolkit shows the drawing it was made of, the classic drawing
// for 32. The same with and without the start-up tuning.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A drawing as the screen holds it: colours premultiplied by their opacity.
QImage AsOnScreen(const QImage& Image) {
    return QPixmap::fromImage(Image).toImage().convertToFormat(QImage::Format_ARGB32);
}

// How many pixels of two images of one size differ.
int Differing(const QImage& A, const QImage& B) {
    int differing = 0;
    for (int y = 0; y < A.height(); ++y) {
        for (int x = 0; x < A.width(); ++x) {
            differing += A.pixel(x, y) != B.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

TEST(WindowIcon, HasEverySizeOnceTheWindowIsPaintedEachAsItsDrawingShows) {
    QWidget window;
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<QSize> expected = {QSize(16, 16), QSize(24, 24),   QSize(32, 32),  QSize(48, 48),
                                   QSize(64, 64), QSize(128, 128), QSize(256, 256)};
    for (int i = 0; i < 100 && QApplication::windowIcon().availableSizes() != expected; ++i) {
        QTest::qWait(10);
    }
    const QIcon icon = QApplication::windowIcon();
    ASSERT_EQ(icon.availableSizes(), expected);
    for (const QSize& size : expected) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "a transparent corner at " << size.width();
        EXPECT_EQ(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255) << "an opaque middle";
        const QImage drawing(size == QSize(32, 32)
                                 ? QStringLiteral(PRIMZAHL_MAIN_ICON)
                                 : QStringLiteral(PRIMZAHL_ICON_DRAWINGS "/%1.png").arg(size.width()));
        ASSERT_EQ(drawing.size(), size);
        EXPECT_EQ(Differing(image, AsOnScreen(drawing)), 0) << "pixels that differ at " << size.width();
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
}

} // namespace
