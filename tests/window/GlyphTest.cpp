// The glyphs of the buttons: drawn at the screen's density, and a disabled button shows the grey
// outline of its glyph instead of the colours.

#include "Glyphs.h"
#include "MainWindowFixture.h"
#include "RowName.h"

namespace {

struct Census {
    int opaque = 0;
    int grey = 0;
    int coloured = 0;
};

Census Count(const QImage& image) {
    Census census;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QColor c = QColor::fromRgba(argb.pixel(x, y));
            if (c.alpha() == 0) {
                continue;
            }
            ++census.opaque;
            const bool grey = c.red() == c.green() && c.green() == c.blue();
            (grey ? census.grey : census.coloured)++;
        }
    }
    return census;
}

struct GlyphRow {
    std::string name;
    Glyph glyph;
};

// The row's name, for the test's listing.
void PrintTo(const GlyphRow& row, std::ostream* out) {
    *out << row.name;
}

class EachGlyph : public ::testing::TestWithParam<GlyphRow> {};

TEST_P(EachGlyph, DisabledVariantIsAGreyOutlineOfTheColourGlyph) {
    const QImage colour = DrawGlyph(GetParam().glyph, 1.0);
    const QImage outline = OutlineGlyph(colour);
    EXPECT_EQ(colour.size(), QSize(18, 18));
    const Census inColour = Count(colour);
    const Census inGrey = Count(outline);
    EXPECT_GT(inColour.coloured, 20);
    EXPECT_EQ(inGrey.coloured, 0) << "nothing but grey";
    EXPECT_GT(inGrey.grey, 10);
    EXPECT_LT(inGrey.opaque, inColour.opaque) << "an outline, not the filled shape";
    EXPECT_NE(colour, outline);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, EachGlyph,
                         ::testing::Values(GlyphRow{"CheckMark", Glyph::CheckMark},
                                           GlyphRow{"CurvedArrows", Glyph::CurvedArrows},
                                           GlyphRow{"OpenDoor", Glyph::OpenDoor}),
                         RowName<GlyphRow>);

TEST(Glyphs, AreDrawnAtTwiceTheDensityForAScaleFactorOfTwo) {
    const QImage sharp = DrawGlyph(Glyph::CurvedArrows, 2.0);
    EXPECT_EQ(sharp.size(), QSize(36, 36));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_GT(Count(sharp).coloured, 3 * Count(DrawGlyph(Glyph::CurvedArrows, 1.0)).coloured);
}

TEST_F(MainWindowTest, DisabledCheckButtonShowsItsGreyGlyph) {
    const QImage enabled = Button(Form().BitBtn1)->grab().toImage();
    Press(Qt::Key_Return);
    ASSERT_FALSE(Button(Form().BitBtn1)->isEnabled());
    const QImage disabled = Button(Form().BitBtn1)->grab().toImage();
    const auto greenPixels = [](const QImage& image) {
        int green = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                green += c.green() > c.red() + 60 && c.green() > c.blue() + 60;
            }
        }
        return green;
    };
    EXPECT_GT(greenPixels(enabled), 20) << "a green check mark";
    EXPECT_EQ(greenPixels(disabled), 0) << "grey while disabled";
}

} // namespace
