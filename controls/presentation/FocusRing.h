#pragma once

class QColor;
class QPainter;
class QPalette;
class QRect;

// The focus indicator of the library's controls, the same in every style: a steady ring drawn on top
// of what the style drew. Styles draw the focus in their own way or not at all (a scroll bar in most
// styles, or a default button that looks the same with and without the focus).
//
// Its colour and width follow the desktop: in a high-contrast palette the scheme's own focus colour
// (its highlight) two pixels wide; elsewhere one pixel in the desktop's accent colour where the
// desktop gives one (DesktopAccent), else in black or white, whichever stands out more. Whatever the
// colour, it stands out at least 3:1 against Around, the colour it is drawn on.
void PaintFocusRing(QPainter& Painter, const QRect& Ring, const QColor& Around, const QPalette& Palette);

// Whether the ring is the desktop's high-contrast one, which is drawn even where the style marks the
// focus itself: the style's mark is neither in the scheme's focus colour nor that thick.
bool HighContrastFocusRing(const QPalette& Palette);

// The colour PaintFocusRing draws in on Around.
QColor FocusRingColour(const QColor& Around, const QPalette& Palette);
