#include "ReadableColor.h"

#include <QPalette>
#include <cmath>

namespace {

// Text must reach this against its background (normal-sized text, level AA), and in a
// high-contrast palette the enhanced level (AAA).
constexpr double MinimumTextContrast = 4.5;
constexpr double HighTextContrast = 7.0;
// Black on white is 21:1; a scheme meant to be high contrast keeps its texts within a hair of it: Adwaita's
// black on #faf9f8 is 20.1:1 and no high-contrast scheme.
constexpr double HighContrastPair = 20.5;

double Linear(int Channel) {
    const double c = Channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& Color) {
    return 0.2126 * Linear(Color.red()) + 0.7152 * Linear(Color.green()) + 0.0722 * Linear(Color.blue());
}

} // namespace

double ContrastRatio(const QColor& A, const QColor& B) {
    const double a = Luminance(A);
    const double b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor StrongestAgainst(const QColor& Background) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return ContrastRatio(Background, black) >= ContrastRatio(Background, white) ? black : white;
}

bool IsDarkPalette(const QPalette& Palette) {
    return StrongestAgainst(Palette.color(QPalette::Active, QPalette::Button)) == Qt::white;
}

bool IsHighContrastPalette(const QPalette& Palette) {
    const auto pair = [&Palette](QPalette::ColorRole text, QPalette::ColorRole background) {
        return ContrastRatio(Palette.color(QPalette::Active, text),
                             Palette.color(QPalette::Active, background)) >= HighContrastPair;
    };
    return pair(QPalette::WindowText, QPalette::Window) && pair(QPalette::ButtonText, QPalette::Button) &&
           pair(QPalette::Text, QPalette::Base);
}

double TextContrastFor(const QPalette& Palette) {
    return IsHighContrastPalette(Palette) ? HighTextContrast : MinimumTextContrast;
}

QColor ReadableOn(const QColor& Fixed, const QColor& Background, const QPalette& Palette) {
    if (IsHighContrastPalette(Palette)) {
        // Aimed a little higher: a style may shade the face under a text a little (Fusion's group
        // boxes), and the edges of a glyph blend with it.
        constexpr double margin = 1.1;
        return StandingOutOn(Fixed, Background, HighTextContrast * margin);
    }
    if (!IsDarkPalette(Palette)) {
        return Fixed;
    }
    return LightenedOn(Fixed, Background, MinimumTextContrast);
}

QColor LightenedOn(const QColor& Fixed, const QColor& Background, double Minimum) {
    if (StrongestAgainst(Background) != Qt::white || ContrastRatio(Fixed, Background) >= Minimum) {
        return Fixed;
    }
    // Hue and saturation stay; the lightness rises in the smallest steps the colour can take until
    // the colour stands out. White, the end of the road, reaches 4.58:1 against any background on
    // which white stands out more than black, the only ones that get here.
    const int hue = Fixed.hslHue();
    const int saturation = Fixed.hslSaturation();
    for (int lightness = Fixed.lightness() + 1; lightness < 255; ++lightness) {
        const QColor lighter = QColor::fromHsl(hue, saturation, lightness);
        if (ContrastRatio(lighter, Background) >= Minimum) {
            return lighter;
        }
    }
    return QColor(255, 255, 255);
}

QColor StandingOutOn(const QColor& Fixed, const QColor& Background, double Minimum) {
    if (StrongestAgainst(Background) == Qt::white) {
        return LightenedOn(Fixed, Background, Minimum);
    }
    if (ContrastRatio(Fixed, Background) >= Minimum) {
        return Fixed;
    }
    const int hue = Fixed.hslHue();
    const int saturation = Fixed.hslSaturation();
    for (int lightness = Fixed.lightness() - 1; lightness > 0; --lightness) {
        const QColor darker = QColor::fromHsl(hue, saturation, lightness);
        if (ContrastRatio(darker, Background) >= Minimum) {
            return darker;
        }
    }
    return QColor(0, 0, 0);
}
