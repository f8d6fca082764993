// How the library makes a fixed text colour readable: on a light palette never touched; on a dark one
// the same hue, made lighter just as far as a contrast of 4.5:1 needs, and left as it is where it
// already stands out.

#include "ReadableColor.h"

#include "Pixels.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace {

QPalette WithButtonFace(const QColor& face) {
    QPalette palette;
    palette.setColor(QPalette::Button, face);
    return palette;
}

struct Row {
    std::string name;
    QColor fixed;
    QColor background;
    bool adapted;
};

// The row's name, for the test's listing.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

const std::vector<Row> rows = {
    {"clGreen auf hellem Grau bleibt, obwohl unter 4,5:1", QColor(0, 128, 0), QColor(0xef, 0xef, 0xef),
     false},
    {"clRed auf Weiß bleibt", QColor(255, 0, 0), QColor(255, 255, 255), false},
    {"Mittelgrau #808080 zählt als hell: clMaroon bleibt", QColor(128, 0, 0), QColor(0x80, 0x80, 0x80),
     false},
    {"clMaroon auf dunklem Grau wird heller", QColor(128, 0, 0), QColor(0x42, 0x42, 0x45), true},
    {"clGreen auf dunklem Grau wird heller", QColor(0, 128, 0), QColor(0x42, 0x42, 0x45), true},
    {"clRed auf Schwarz steht schon heraus (5,25:1) und bleibt", QColor(255, 0, 0), QColor(0, 0, 0), false},
    {"clMaroon auf Schwarz wird heller", QColor(128, 0, 0), QColor(0, 0, 0), true},
    {"Gelb auf dunklem Grau steht schon heraus und bleibt", QColor(255, 255, 0), QColor(0x42, 0x42, 0x45),
     false},
};

class ReadableColor : public ::testing::TestWithParam<Row> {};

TEST_P(ReadableColor, OnlyDarkPalettesChangeAColourAndOnlyAsFarAsNeeded) {
    const Row& row = GetParam();
    const QColor shown = ReadableOn(row.fixed, row.background, WithButtonFace(row.background));
    if (!row.adapted) {
        EXPECT_EQ(shown, row.fixed);
        return;
    }
    EXPECT_GE(Contrast(shown, row.background), 4.5);
    EXPECT_NEAR(shown.hslHue(), row.fixed.hslHue(), 2);
    EXPECT_EQ(shown.hslSaturation(), row.fixed.hslSaturation());
    EXPECT_GT(shown.lightness(), row.fixed.lightness());
    // One step less light would not be enough: the tone is no lighter than it must be.
    const QColor darker = QColor::fromHsl(shown.hslHue(), shown.hslSaturation(), shown.lightness() - 1);
    EXPECT_LT(Contrast(darker, row.background), 4.5);
}

INSTANTIATE_TEST_SUITE_P(Palettes, ReadableColor, ::testing::ValuesIn(rows), RowName<Row>);

TEST(StrongestContrast, BlackOrWhiteWhicheverStandsOutMore) {
    EXPECT_EQ(StrongestAgainst(QColor(0xef, 0xef, 0xef)), QColor(0, 0, 0));
    EXPECT_EQ(StrongestAgainst(QColor(0x42, 0x42, 0x45)), QColor(255, 255, 255));
    for (int grey = 0; grey < 256; grey += 5) {
        const QColor background(grey, grey, grey);
        EXPECT_GE(Contrast(StrongestAgainst(background), background), 4.58) << grey;
    }
}

} // namespace
