// The window icon res/MAINICON.xpm is read by Qt's image decoder when the program is built
// (controls/tools/IconPixels.cpp), so Qt is what must accept it: these tests load it with QImage
// exactly as the converter does and look at what came out.
#include <QColor>
#include <QImage>
#include <QSet>
#include <QTest>

namespace {

QImage loadMainIcon() {
    return QImage(QStringLiteral(PRIMZAHL_MAIN_ICON));
}

// The classic 16-colour palette; transparent pixels are allowed besides.
const QSet<QRgb>& classicPalette() {
    static const QSet<QRgb> palette{
        qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
        qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
        qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
        qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
    };
    return palette;
}

} // namespace

class MainIconTest : public QObject {
    Q_OBJECT

private slots:
    // Qt reads the file as an image: a broken XPM would give a null image and no window icon.
    void qtReadsTheIcon() {
        QVERIFY2(!loadMainIcon().isNull(), PRIMZAHL_MAIN_ICON " lässt sich nicht als Bild lesen");
    }

    // The window icon is drawn for 32 × 32 pixels.
    void iconIs32By32() { QCOMPARE(loadMainIcon().size(), QSize(32, 32)); }

    // At most 16 entries, transparency counted as one of them, and every colour from the palette.
    void iconUsesAtMost16PaletteColours() {
        const QImage icon = loadMainIcon().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!icon.isNull());
        QSet<QRgb> used;
        bool transparent = false;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb pixel = icon.pixel(x, y);
                if (qAlpha(pixel) == 0) {
                    transparent = true;
                    continue;
                }
                QVERIFY2(qAlpha(pixel) == 255,
                         qPrintable(QStringLiteral("halb durchsichtiges Pixel bei %1,%2").arg(x).arg(y)));
                QVERIFY2(classicPalette().contains(pixel),
                         qPrintable(QStringLiteral("Farbe %1 bei %2,%3 gehört nicht zur Palette")
                                        .arg(QColor(pixel).name())
                                        .arg(x)
                                        .arg(y)));
                used.insert(pixel);
            }
        }
        QVERIFY2(used.size() + (transparent ? 1 : 0) <= 16,
                 qPrintable(QStringLiteral("%1 Farben").arg(used.size() + (transparent ? 1 : 0))));
    }

    // The tile has rounded corners: the corner pixels show whatever lies beneath the icon.
    void cornersAreTransparent() {
        const QImage icon = loadMainIcon().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!icon.isNull());
        for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        }
    }
};

QTEST_GUILESS_MAIN(MainIconTest)
#include "MainIconTest.moc"
