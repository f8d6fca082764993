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
// colour itself, exactly; on a dark one a fixed colour that would not stand out against the
// background becomes a lighter tone of the same hue, just light enough for a contrast of 4.5:1.
QColor ReadableOn(const QColor& Fixed, const QColor& Background, const QPalette& Palette);

// Black or white, whichever stands out more against Background; at least 4.58:1 either way.
QColor StrongestAgainst(const QColor& Background);
