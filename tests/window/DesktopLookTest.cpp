// What the desktop's palette asks for reaches the window, judged by the pixels it shows:
//   - the greyed "Aktuell" field's number reads at 4.5:1 or more in every palette the program meets
//     (7:1 in a high-contrast one), and still reads as greyed, a lighter tone than a field's text;
//   - in a high-contrast palette the verdict, the heading and the status bar's text reach 7:1, the
//     focus ring is drawn in the scheme's focus colour (its highlight) two pixels wide, and the
//     default button is still told apart from the others;
//   - a switch into a high-contrast palette and back while the window is open is followed both ways.
// The palettes are those the desktops' platform themes hand over, read in Debian 13 (Plasma 6.3 with
// Breeze, Qt's gtk3 theme with Adwaita), and Fusion's own.

#include "GlyphButton.h"
#include "MainWindowFixture.h"
#include "Pixels.h"
#include "RowName.h"

#include <QStyle>
#include <QStyleFactory>
#include <optional>

namespace {

struct Scheme {
    std::string name;
    // Window, WindowText, Base, Text, Button, ButtonText, Highlight; then the greyed group's Window,
    // WindowText, Base, Text, Button, ButtonText. Empty: Fusion's own palette.
    std::vector<const char*> colours;
    bool highContrast = false;
};

void PrintTo(const Scheme& row, std::ostream* out) {
    *out << row.name;
}

QColor StrongestOn(const QColor& background) {
    return Contrast(background, Qt::black) >= Contrast(background, Qt::white) ? QColor(Qt::black)
                                                                              : QColor(Qt::white);
}

QPalette PaletteOf(const Scheme& scheme) {
    if (scheme.colours.empty()) {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        return fusion->standardPalette();
    }
    const QPalette::ColorRole roles[] = {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                         QPalette::Text,   QPalette::Button,     QPalette::ButtonText};
    QPalette palette;
    const auto colour = [&](std::size_t i) {
        return QColor::fromString(scheme.colours.at(i));
    };
    for (std::size_t i = 0; i < std::size(roles); ++i) {
        palette.setColor(QPalette::All, roles[i], colour(i));
    }
    palette.setColor(QPalette::All, QPalette::Highlight, colour(6));
    palette.setColor(QPalette::All, QPalette::HighlightedText, StrongestOn(colour(6)));
    // Frames and bevels in tones between the window and its text.
    const QColor window = colour(0);
    const QColor text = colour(1);
    const auto between = [&](double share) {
        return QColor::fromRgbF(
            static_cast<float>(window.redF() + (text.redF() - window.redF()) * share),
            static_cast<float>(window.greenF() + (text.greenF() - window.greenF()) * share),
            static_cast<float>(window.blueF() + (text.blueF() - window.blueF()) * share));
    };
    palette.setColor(QPalette::All, QPalette::Light, scheme.highContrast ? window : between(-0.2));
    palette.setColor(QPalette::All, QPalette::Midlight, between(0.1));
    palette.setColor(QPalette::All, QPalette::Mid, scheme.highContrast ? text : between(0.4));
    palette.setColor(QPalette::All, QPalette::Dark, scheme.highContrast ? text : between(0.55));
    palette.setColor(QPalette::All, QPalette::Shadow, scheme.highContrast ? text : between(0.8));
    for (std::size_t i = 0; i < std::size(roles); ++i) {
        palette.setColor(QPalette::Disabled, roles[i], colour(7 + i));
    }
    return palette;
}

const std::vector<Scheme> Schemes = {
    {"Fusion", {}},
    {"BreezeHell",
     {"#eff0f1", "#232629", "#ffffff", "#232629", "#fcfcfc", "#232629", "#3daee9", "#e3e5e7", "#a0a1a3",
      "#f3f3f3", "#aaabac", "#f0f0f0", "#a8a9aa"}},
    {"BreezeDunkel",
     {"#202326", "#fcfcfc", "#141618", "#fcfcfc", "#292c30", "#fcfcfc", "#3daee9", "#1f2124", "#686a6c",
      "#131517", "#606263", "#272a2e", "#6d6f72"}},
    {"AdwaitaHell",
     {"#faf9f8", "#000000", "#faf9f8", "#000000", "#faf9f8", "#000000", "#3584e4", "#faf9f8", "#7d7c7c",
      "#faf9f8", "#7d7c7c", "#faf9f8", "#7d7c7c"}},
    {"AdwaitaDunkel",
     {"#323232", "#ffffff", "#323232", "#ffffff", "#323232", "#ffffff", "#15539e", "#323232", "#989898",
      "#323232", "#989898", "#323232", "#989898"}},
    // High-contrast schemes as a user makes them from Breeze: black on white with a blue selection,
    // white on black with a yellow one; their greyed texts in the scheme's middle grey.
    {"KontrastHell",
     {"#ffffff", "#000000", "#ffffff", "#000000", "#ffffff", "#000000", "#0044cc", "#ffffff", "#808080",
      "#ffffff", "#808080", "#ffffff", "#808080"},
     true},
    {"KontrastDunkel",
     {"#000000", "#ffffff", "#000000", "#ffffff", "#000000", "#ffffff", "#ffff00", "#000000", "#808080",
      "#000000", "#808080", "#000000", "#808080"},
     true},
};

class DesktopLook : public MainWindowTest, public ::testing::WithParamInterface<Scheme> {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        QApplication::setPalette(PaletteOf(GetParam()));
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        form_.reset();
        QApplication::setPalette(saved_);
    }
    double TextMinimum() const { return GetParam().highContrast ? 7.0 : 4.5; }
    QPalette saved_;
};

struct TextSeen {
    QColor text;       // the pixel of the text that stands out most
    QColor background; // what fills the most of the area
    double contrast;
};

// The text in an area of the window: its background is the colour that fills the most of it, its
// colour the pixel that stands out most from that, as a glyph's stem is drawn in the text's colour.
TextSeen ReadText(const QImage& image, const QRect& area) {
    const auto counts = ColourCounts(image, area);
    const QColor background = MostFrequent(counts);
    TextSeen seen{background, background, 1.0};
    for (const auto& [rgb, count] : counts) {
        const double contrast = Contrast(QColor::fromRgb(rgb), background);
        if (contrast > seen.contrast) {
            seen = {QColor::fromRgb(rgb), background, contrast};
        }
    }
    return seen;
}

std::string Describe(const TextSeen& seen) {
    return seen.text.name().toStdString() + " auf " + seen.background.name().toStdString() + ": " +
           std::to_string(seen.contrast) + ":1";
}

// The inside of a widget, within its frame, as the window shows it.
TextSeen ReadWidgetText(const QWidget* widget, int inset) {
    const QImage shot = GrabWithMargin(widget, 0);
    const int scale = static_cast<int>(widget->devicePixelRatioF());
    return ReadText(shot, shot.rect().adjusted(inset * scale, inset * scale, -inset * scale, -inset * scale));
}

TEST_P(DesktopLook, TheGreyedNumberReadsAndStillLooksGreyed) {
    for (const int position : {4, 32767}) {
        Bar()->setValue(position);
        QApplication::processEvents();
        ASSERT_EQ(FieldText(), QString::number(position));
        EXPECT_FALSE(Field()->isEnabled()) << "greyed, neither editable nor focusable";
        const TextSeen seen = ReadWidgetText(Field(), 3);
        std::cout << GetParam().name << ": Feld „" << position << "“ " << Describe(seen) << "\n";
        EXPECT_GE(seen.contrast, TextMinimum()) << Describe(seen);
        const QPalette palette = QApplication::palette();
        const double fieldText = Contrast(palette.color(QPalette::Active, QPalette::Text),
                                          palette.color(QPalette::Active, QPalette::Base));
        EXPECT_LT(seen.contrast, fieldText) << "a lighter tone than an editable field's text";
    }
}

TEST_P(DesktopLook, TheVerdictTheHeadingAndTheStatusTextStandOut) {
    if (!GetParam().highContrast) {
        GTEST_SKIP() << "4.5:1 on light and dark palettes: DarkPaletteTest";
    }
    const TextSeen heading = ReadWidgetText(WidgetAs<QLabel>(*Form().StaticText4), 0);
    std::cout << GetParam().name << ": Überschrift " << Describe(heading) << "\n";
    EXPECT_GE(heading.contrast, 7.0) << Describe(heading);

    for (const auto& [keys, verdict] :
         {std::pair{std::vector{Qt::Key_End, Qt::Key_Return}, "NEIN"},
          std::pair{std::vector{Qt::Key_W, Qt::Key_Home, Qt::Key_Return}, "JA"}}) {
        for (Qt::Key key : keys) {
            Press(key, key == Qt::Key_W ? Qt::AltModifier : Qt::NoModifier);
        }
        QApplication::processEvents();
        ASSERT_EQ(Label(Form().Label1)->text(), verdict);
        for (const TLabel* label : {Form().Label1, Form().Label2, Form().Label3}) {
            const TextSeen seen = ReadWidgetText(Label(label), 0);
            std::cout << GetParam().name << ": " << Label(label)->text().toStdString() << " "
                      << Describe(seen) << "\n";
            EXPECT_GE(seen.contrast, 7.0) << Label(label)->text().toStdString() << ": " << Describe(seen);
        }
        const auto panels = WidgetOf(*Form().StatusBar1)->findChildren<QLabel*>();
        ASSERT_EQ(panels.size(), 3);
        for (int i : {0, 1}) {
            const TextSeen seen = ReadWidgetText(panels[i], panels[i]->frameWidth() + 1);
            std::cout << GetParam().name << ": Statusfeld „" << panels[i]->text().toStdString() << "“ "
                      << Describe(seen) << "\n";
            EXPECT_GE(seen.contrast, 7.0) << panels[i]->text().toStdString() << ": " << Describe(seen);
        }
    }
}

// The pixels of a band along the inside of a rectangle's edge, depth pixels deep.
std::vector<QPoint> Band(const QRect& outer, int depth) {
    std::vector<QPoint> pixels;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (x < outer.left() + depth || x > outer.right() - depth || y < outer.top() + depth ||
                y > outer.bottom() - depth) {
                pixels.push_back({x, y});
            }
        }
    }
    return pixels;
}

TEST_P(DesktopLook, InHighContrastTheFocusRingIsTheSchemesFocusColourTwoPixelsWide) {
    if (!GetParam().highContrast) {
        GTEST_SKIP() << "one pixel in black or white elsewhere: FocusRingTest";
    }
    const QColor focusColour = QApplication::palette().color(QPalette::Highlight);
    const int scale = static_cast<int>(Window()->devicePixelRatioF());
    struct Stop {
        QWidget* widget;
        int inset;
    };
    for (const Stop& stop : {Stop{Bar(), 0}, Stop{Button(Form().BitBtn1), GlyphButton::FocusRingInset},
                             Stop{Button(Form().BitBtn2), GlyphButton::FocusRingInset}}) {
        while (Focus() != stop.widget) {
            Press(Qt::Key_Tab);
        }
        QApplication::processEvents();
        const QImage shot = GrabWithMargin(stop.widget, 0);
        const QRect ring = shot.rect().adjusted(stop.inset * scale, stop.inset * scale, -stop.inset * scale,
                                                -stop.inset * scale);
        int other = 0;
        for (const QPoint p : Band(ring, 2 * scale)) {
            other += shot.pixel(p) != focusColour.rgb();
        }
        EXPECT_EQ(other, 0) << stop.widget->metaObject()->className() << ": a closed ring in "
                            << focusColour.name().toStdString() << ", " << 2 * scale << " device pixels wide";
    }
}

TEST_P(DesktopLook, InHighContrastTheDefaultButtonIsStillToldApart) {
    if (!GetParam().highContrast) {
        GTEST_SKIP() << "the style's own marking elsewhere: FocusRingTest";
    }
    ASSERT_EQ(Focus(), Bar()) << "no button has the focus";
    const QImage marked = GrabWithMargin(Button(Form().BitBtn1), 0);
    const QImage plain = GrabWithMargin(Button(Form().BitBtn2), 0);
    ASSERT_EQ(marked.size(), plain.size());
    // The frames only: the buttons' glyphs and captions differ anyway.
    const int scale = static_cast<int>(Window()->devicePixelRatioF());
    int differing = 0;
    for (const QPoint p : Band(marked.rect(), 2 * scale)) {
        differing += Contrast(QColor::fromRgb(marked.pixel(p)), QColor::fromRgb(plain.pixel(p))) >= 3.0;
    }
    std::cout << GetParam().name << ": " << differing
              << " Pixel des Rahmens unterscheiden den Vorgabeknopf\n";
    EXPECT_GE(differing, 100) << "the default button's frame differs plainly from a plain button's";
}

INSTANTIATE_TEST_SUITE_P(Palettes, DesktopLook, ::testing::ValuesIn(Schemes), RowName<Scheme>);

// A desktop switched to high contrast while the window is open: the verdict follows at once, and back
// on the light palette it is exactly the design's red again.
TEST_F(MainWindowTest, ASwitchToHighContrastAndBackIsFollowedWhileTheWindowIsOpen) {
    const QPalette saved = QApplication::palette();
    Press({Qt::Key_End, Qt::Key_Return});
    QApplication::processEvents();
    const auto verdict = [this] {
        return ReadWidgetText(Label(Form().Label1), 0);
    };
    EXPECT_EQ(TextColor(Form().Label1), QColor(255, 0, 0)) << "clRed on the light palette";
    const double designed = verdict().contrast;

    QApplication::setPalette(PaletteOf(Schemes[5]));
    QApplication::processEvents();
    const TextSeen high = verdict();
    EXPECT_GE(high.contrast, 7.0) << Describe(high);
    EXPECT_EQ(high.text.hslHue(), 0) << "still red: " << high.text.name().toStdString();
    EXPECT_GE(ReadWidgetText(Field(), 3).contrast, 7.0) << "the greyed number too";

    QApplication::setPalette(saved);
    QApplication::processEvents();
    EXPECT_EQ(TextColor(Form().Label1), QColor(255, 0, 0)) << "exactly clRed again";
    EXPECT_NEAR(verdict().contrast, designed, 0.01);
}

} // namespace
