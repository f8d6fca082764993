#pragma once

class QColor;
class QPainter;
class QRect;

// The focus indicator of the library's controls, the same in every style: a steady ring one pixel
// wide, in black or white, whichever stands out more against the colour around it. Styles draw the
// focus in their own way or not at all (a scroll bar in most styles, or a default button that looks
// the same with and without the focus); this ring is drawn on top of what the style drew.
void PaintFocusRing(QPainter& Painter, const QRect& Ring, const QColor& Around);
