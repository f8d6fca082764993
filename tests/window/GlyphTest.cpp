// The glyphs of the buttons: drawn at the screen's density, and a disabled button shows the grey
// outline of its glyph instead of the colours; on every button face, light or dark, the outline of
// each glyph stands out at least 3:1 against the face, in both states, and keeps its hue.

#include "Contrast.h"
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

// Each glyph that a button shows, by name.
const std::pair<std::string, Glyph> Shown[] = {
    {"CheckMark", Glyph::CheckMark}, {"CurvedArrows", Glyph::CurvedArrows}, {"OpenDoor", Glyph::OpenDoor}};

struct Face {
    const char* name;
    QColor colour;
};

const Face Faces[] = {
    {"Fusion", QColor(0xef, 0xef, 0xef)},      {"BreezeLight", QColor(0xfc, 0xfc, 0xfc)},
    {"BreezeDark", QColor(0x29, 0x2c, 0x30)},  {"AdwaitaDark", QColor(0x32, 0x32, 0x32)},
    {"Qt6ctDarker", QColor(0x42, 0x42, 0x45)}, {"Black", QColor(0, 0, 0)},
};

// The outline of a glyph: its pixels of the shape (at least half opaque) that touch the outside (less
// than half), each in its own colour, before it blends with the face.
std::vector<QColor> Outline(const QImage& glyph) {
    const QImage argb = glyph.convertToFormat(QImage::Format_ARGB32);
    const auto alpha = [&argb](int x, int y) {
        return x < 0 || y < 0 || x >= argb.width() || y >= argb.height() ? 0 : qAlpha(argb.pixel(x, y));
    };
    std::vector<QColor> outline;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (alpha(x, y) >= 128 &&
                std::min({alpha(x - 1, y), alpha(x + 1, y), alpha(x, y - 1), alpha(x, y + 1)}) < 128) {
                outline.push_back(QColor::fromRgb(argb.pixel(x, y)));
            }
        }
    }
    return outline;
}

class GlyphOnFace : public ::testing::TestWithParam<Face> {};

TEST_P(GlyphOnFace, OutlineStandsOutAtLeastThreeToOneInBothStates) {
    const QColor face = GetParam().colour;
    for (const auto& [name, glyph] : Shown) {
        for (bool enabled : {true, false}) {
            SCOPED_TRACE(name + (enabled ? " enabled" : " disabled"));
            const QImage image = GlyphImage(glyph, enabled, 1.0, face);
            const std::vector<QColor> outline = Outline(image);
            EXPECT_GT(outline.size(), 20u) << "a shape with an outline";
            std::size_t standing = 0;
            for (const QColor& pixel : outline) {
                standing += Contrast(pixel, face) >= MinimumOutlineContrast;
            }
            // The rare anti-aliased corner may mix with the fill inside; nine in ten pixels of the
            // outline and more are the rim's own colour.
            EXPECT_GE(standing * 10, outline.size() * 9)
                << standing << " of " << outline.size() << " outline pixels reach 3:1";
        }
    }
}

TEST_P(GlyphOnFace, KeepsItsShapeAndHue) {
    const QColor face = GetParam().colour;
    for (const auto& [name, glyph] : Shown) {
        SCOPED_TRACE(name);
        const QImage light = DrawGlyph(glyph, 1.0);
        const QImage here = DrawGlyph(glyph, 1.0, face);
        const Census onLight = Count(light);
        const Census onFace = Count(here);
        EXPECT_EQ(onFace.opaque, onLight.opaque) << "the same shape";
        EXPECT_EQ(Count(OutlineGlyph(here, face)).coloured, 0) << "the disabled variant stays grey";
        // The most frequent colour of the glyph keeps its hue.
        std::map<QRgb, int> hereColours;
        std::map<QRgb, int> lightColours;
        for (int y = 0; y < GlyphSize; ++y) {
            for (int x = 0; x < GlyphSize; ++x) {
                if (qAlpha(here.pixel(x, y)) == 255) {
                    ++hereColours[here.pixel(x, y)];
                }
                if (qAlpha(light.pixel(x, y)) == 255) {
                    ++lightColours[light.pixel(x, y)];
                }
            }
        }
        const auto most = [](const std::map<QRgb, int>& counts) {
            return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                       return a.second < b.second;
                                   })->first);
        };
        EXPECT_NEAR(most(hereColours).hslHue(), most(lightColours).hslHue(), 3);
    }
}

// What a button paints is what the library draws for its face and state, pixel for pixel and in the
// same format: on the light faces, where the build's prebuilt pictures may stand in for the drawing,
// as on the dark ones, where they must not.
TEST_P(GlyphOnFace, ButtonsShowWhatTheLibraryDrawsForTheFace) {
    const QColor face = GetParam().colour;
    const bool light = face.lightness() > 128;
    EXPECT_EQ(DrawnAsOnLightFace(face), light);
    for (const auto& [name, glyph] : Shown) {
        const QImage colour = DrawGlyph(glyph, 1.0, face);
        for (bool enabled : {true, false}) {
            SCOPED_TRACE(name + (enabled ? " enabled" : " disabled"));
            const QImage drawn = enabled ? colour : OutlineGlyph(colour, face);
            EXPECT_EQ(GlyphImage(glyph, enabled, 1.0, face), drawn);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, GlyphOnFace, ::testing::ValuesIn(Faces),
                         [](const auto& row) { return std::string(row.param.name); });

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
