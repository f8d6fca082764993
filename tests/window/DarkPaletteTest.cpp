// The window's fixed colours on a dark desktop palette: the maroon heading and the green and red
// verdicts become lighter tones of their hues that stand out at least 4.5:1 against the background
// they are drawn on, whether the window opens in the dark palette or the palette changes while it is
// open; back on the light palette they are exactly the window's own colours again. Judged by the
// pixels the window shows.

#include "MainWindowFixture.h"
#include "Pixels.h"
#include "RowName.h"

namespace {

enum class Shown { Heading, Prime, NotPrime };

struct Text {
    std::string name;
    Shown shown;
    QColor design;
};

// The row's name, for the test's listing.
void PrintTo(const Text& row, std::ostream* out) {
    *out << row.name;
}

const std::vector<Text> Texts = {
    {"Überschrift (clMaroon)", Shown::Heading, QColor(128, 0, 0)},
    {"JA 3 ist eine Primzahl (clGreen)", Shown::Prime, QColor(0, 128, 0)},
    {"NEIN 32767 ist keine Primzahl (clRed)", Shown::NotPrime, QColor(255, 0, 0)},
};

// Each row opens its own window and leaves the palette as it found it, whatever the row's outcome.
class DarkPaletteColours : public MainWindowTest, public ::testing::WithParamInterface<Text> {
protected:
    void SetUp() override { saved_ = QApplication::palette(); }
    void TearDown() override {
        form_.reset();
        QApplication::setPalette(saved_);
    }
    void Open() { MainWindowTest::SetUp(); }
    // A palette change reaches the windows through the event loop, as a desktop's change does.
    void SwitchTo(const QPalette& palette) {
        QApplication::setPalette(palette);
        QApplication::processEvents();
    }
    // Brings the text on the screen with the user's keys; the label that shows it.
    QLabel* Bring(Shown shown) {
        switch (shown) {
        case Shown::Heading:
            return WidgetAs<QLabel>(*Form().StaticText4);
        case Shown::Prime:
            Press({Qt::Key_Home, Qt::Key_Return});
            break;
        case Shown::NotPrime:
            Press({Qt::Key_End, Qt::Key_Return});
            break;
        }
        return Label(Form().Label1);
    }
    QPalette saved_;
};

struct Seen {
    QColor text;       // the colour the label draws its text in
    QColor background; // what lies behind it on the screen
    int textPixels;    // pixels of exactly the text colour within the label
};

// Reads the label's text colour and the background from what the window shows: the heading with some
// pixels around it, the verdict as the inside of its group box, where its three labels stand. The
// glyphs are the smaller part there, the background is what fills the rest.
Seen Look(QLabel* label) {
    const bool verdict = label->parentWidget() != nullptr && label->parentWidget()->inherits("QGroupBox");
    const QWidget* area = verdict ? label->parentWidget() : label;
    const QImage shot = GrabWithMargin(area, verdict ? -8 : 6);
    const QColor text = label->palette().color(QPalette::Active, QPalette::WindowText);
    const auto counts = ColourCounts(shot, shot.rect());
    const auto exact = counts.find(text.rgb());
    return {text, MostFrequent(counts), exact == counts.end() ? 0 : exact->second};
}

void ExpectReadable(const Text& row, const Seen& seen) {
    // The style may shade a group box's inside a little; the contrast counts against what is drawn.
    const QColor face = QApplication::palette().color(QPalette::Window);
    EXPECT_LT(Contrast(seen.background, face), 1.05) << "drawn on the window's colour";
    EXPECT_GT(seen.textPixels, 50) << "the text shows in that colour";
    EXPECT_GE(Contrast(seen.text, seen.background), 4.5)
        << seen.text.name().toStdString() << " auf " << seen.background.name().toStdString() << " (Entwurf "
        << row.design.name().toStdString() << ": " << Contrast(row.design, seen.background) << ":1)";
    EXPECT_NEAR(seen.text.hslHue(), row.design.hslHue(), 2) << "the same hue";
    EXPECT_GT(seen.text.lightness(), row.design.lightness()) << "a lighter tone";
}

TEST_P(DarkPaletteColours, IsReadableWhenTheWindowOpensInADarkPalette) {
    const Text& row = GetParam();
    QApplication::setPalette(DarkPalette());
    Open();
    ExpectReadable(row, Look(Bring(row.shown)));
}

TEST_P(DarkPaletteColours, FollowsAPaletteChangeWhileTheWindowIsOpenAtOnceBothWays) {
    const Text& row = GetParam();
    Open();
    QLabel* label = Bring(row.shown);
    EXPECT_EQ(Look(label).text, row.design) << "the window's own colour on the light palette";

    SwitchTo(DarkPalette());
    ExpectReadable(row, Look(label));

    SwitchTo(saved_);
    const Seen light = Look(label);
    EXPECT_EQ(light.text, row.design) << "exactly the window's own colour again";
    EXPECT_LT(Contrast(light.background, saved_.color(QPalette::Window)), 1.05);
    EXPECT_GT(light.textPixels, 50);
}

INSTANTIATE_TEST_SUITE_P(Palettes, DarkPaletteColours, ::testing::ValuesIn(Texts), RowName<Text>);

} // namespace
