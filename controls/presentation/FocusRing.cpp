#include "FocusRing.h"

#include "DesktopAppearance.h"
#include "ReadableColor.h"

#include <QPainter>
#include <QPalette>

namespace {

// A mark that is not text must reach this against what lies next to it to be seen.
constexpr double MarkContrast = 3.0;

} // namespace

bool HighContrastFocusRing(const QPalette& Palette) {
    return IsHighContrastPalette(Palette);
}

QColor FocusRingColour(const QColor& Around, const QPalette& Palette) {
    if (HighContrastFocusRing(Palette)) {
        const QColor focus = Palette.color(QPalette::Active, QPalette::Highlight);
        return ContrastRatio(focus, Around) >= MarkContrast ? focus : StrongestAgainst(Around);
    }
    if (const auto accent = DesktopAccent(Palette)) {
        return StandingOutOn(*accent, Around, MarkContrast);
    }
    return StrongestAgainst(Around);
}

void PaintFocusRing(QPainter& Painter, const QRect& Ring, const QColor& Around, const QPalette& Palette) {
    // Filled edges rather than a stroked rectangle: each lies on whole pixels at any scale, so the
    // ring stays sharp and solid instead of blending with its neighbours.
    const QColor colour = FocusRingColour(Around, Palette);
    const int width = HighContrastFocusRing(Palette) ? 2 : 1;
    Painter.fillRect(Ring.left(), Ring.top(), Ring.width(), width, colour);
    Painter.fillRect(Ring.left(), Ring.bottom() - width + 1, Ring.width(), width, colour);
    Painter.fillRect(Ring.left(), Ring.top(), width, Ring.height(), colour);
    Painter.fillRect(Ring.right() - width + 1, Ring.top(), width, Ring.height(), colour);
}
