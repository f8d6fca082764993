// The "Aktuell" text reads on its field's line: the foot of its letters stands on the same pixel
// row as the foot of the field's digits (neither has a descender), at whatever scale the test runs,
// while the text keeps the place of the window's design. Judged by the pixels the window shows.

#include "MainWindowFixture.h"
#include "Pixels.h"

namespace {

// The lowest row of an area whose pixels stand out from the area's most frequent colour by 1.5:1.
int LowestInkRow(const QImage& image, const QRect& area) {
    const QColor background = MostFrequent(ColourCounts(image, area));
    for (int y = area.bottom(); y >= area.top(); --y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Contrast(QColor::fromRgb(image.pixel(x, y)), background) >= 1.5) {
                return y;
            }
        }
    }
    return -1;
}

TEST_F(MainWindowTest, TheAktuellTextStandsOnItsFieldsLine) {
    QWidget* label = WidgetOf(*Form().StaticText3);
    QWidget* field = Field();
    EXPECT_EQ(label->pos(), QPoint(160, 64)) << "the design's place";
    EXPECT_EQ(field->geometry(), QRect(216, 64, 57, 21));

    const QImage shot = Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shot.devicePixelRatio();
    const auto inWindow = [&](const QWidget* widget, int inset) {
        const QRect area(widget->mapTo(Window(), QPoint(0, 0)), widget->size());
        const QRect inside = area.adjusted(inset, inset, -inset, -inset);
        return QRect((inside.topLeft() * scale), inside.size() * scale);
    };
    for (const int position : {4, 32767}) {
        Bar()->setValue(position);
        QApplication::processEvents();
        const QImage now = Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int text = LowestInkRow(now, inWindow(label, 0));
        const int digits = LowestInkRow(now, inWindow(field, 3));
        ASSERT_GE(text, 0);
        ASSERT_GE(digits, 0);
        EXPECT_EQ(text, digits) << "Aktuell ends on row " << text << ", the field's " << position
                                << " on row " << digits;
    }
}

} // namespace
