#include "ReadableColor.h"

#include <QPalette>
#include <cmath>

namespace {

// Text must reach this against its background (normal-sized text, level AA).
constexpr double MinimumTextContrast = 4.5;

double Linear(int Channel) {
    const double c = Channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& Color) {
    return 0.2126 * Linear(Color.red()) + 0.7152 * Linear(Color.green()) + 0.0722 * Linear(Color.blue());
}

double ContrastRatio(const QColor& A, const QColor& B) {
    const double a = Luminance(A);
    const double b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

QColor StrongestAgainst(const QColor& Background) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return ContrastRatio(Background, black) >= ContrastRatio(Background, white) ? black : white;
}

namespace {

// Whether a palette is a dark one: its button face, on which the controls of a window stand, lies
// nearer to black than to white.
bool IsDarkPalette(const QPalette& Palette) {
    return StrongestAgainst(Palette.color(QPalette::Active, QPalette::Button)) == Qt::white;
}

} // namespace

QColor ReadableOn(const QColor& Fixed, const QColor& Background, const QPalette& Palette) {
    if (!IsDarkPalette(Palette) || ContrastRatio(Fixed, Background) >= MinimumTextContrast) {
        return Fixed;
    }
    // Hue and saturation stay; the lightness rises in the smallest steps the colour can take until
    // the text stands out. White, the end of the road, reaches 4.58:1 against any background that
    // is dark itself (white stands out more on it than black). The palette is judged by its button
    // face, though, and a control with a light colour of its own may stand on a dark palette: there
    // the steps can end without reaching the contrast, and white is the nearest they come.
    const int hue = Fixed.hslHue();
    const int saturation = Fixed.hslSaturation();
    for (int lightness = Fixed.lightness() + 1; lightness < 255; ++lightness) {
        const QColor lighter = QColor::fromHsl(hue, saturation, lightness);
        if (ContrastRatio(lighter, Background) >= MinimumTextContrast) {
            return lighter;
        }
    }
    return QColor(255, 255, 255);
}
