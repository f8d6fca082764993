#pragma once

#include <QColor>

class QPalette;

// The colour in which a fixed text colour is drawn on Background. On a light palette it is the
// colour itself, exactly; on a dark one (whose button face, on which the controls of a window
// stand, lies nearer to black than to white) a fixed colour that would not stand out against the
// background becomes a lighter tone of the same hue, just light enough for a contrast of 4.5:1.
QColor ReadableOn(const QColor& Fixed, const QColor& Background, const QPalette& Palette);

// Black or white, whichever stands out more against Background; at least 4.58:1 either way.
QColor StrongestAgainst(const QColor& Background);
