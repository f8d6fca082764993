#pragma once

#include <QColor>

class QPalette;

// The contrast ratio of two colours as the accessibility guidelines define it: from 1 (the same
// luminance) to 21 (black on white).
double ContrastRatio(const QColor& A, const QColor& B);

// Whether a palette is a dark one: its button face, on which the controls of a window stand, lies
// nearer to black than to white.
bool IsDarkPalette(const QPalette& Palette);

// The colour in which a fixed text colour is drawn on Background. On a light palette it is the
// colour itself, exactly; on a dark one (whose button face, on which the controls of a window
// stand, lies nearer to black than to white) a fixed colour that would not stand out against the
// background becomes a lighter tone of the same hue, just light enough for a contrast of 4.5:1. In a
// high-contrast palette, light or dark, it is the nearest tone of its hue that reaches 7:1.
QColor ReadableOn(const QColor& Fixed, const QColor& Background, const QPalette& Palette);

// Fixed itself where it reaches Minimum against Background; otherwise, on a dark background, the
// least lighter tone of its hue that does (white at the end of the road). Fixed as it is on a light
// background.
QColor LightenedOn(const QColor& Fixed, const QColor& Background, double Minimum);

// Fixed itself where it reaches Minimum against Background; otherwise the nearest tone of its hue
// that does, darker on a light background and lighter on a dark one.
QColor StandingOutOn(const QColor& Fixed, const QColor& Background, double Minimum);

// Black or white, whichever stands out more against Background; at least 4.58:1 either way.
QColor StrongestAgainst(const QColor& Background);

// Whether a palette is a high-contrast one: its window, button and field texts each stand within a
// hair of pure black on pure white (or white on black) against their backgrounds, at least 20.5:1.
// Ordinary light schemes stay below (Adwaita's black on #faf9f8 is 20.1:1, Fusion's black on
// #efefef 18.1:1, Breeze Light 13.6:1).
bool IsHighContrastPalette(const QPalette& Palette);

// What a text must reach against its background: 4.5:1, or 7:1 in a high-contrast palette.
double TextContrastFor(const QPalette& Palette);
