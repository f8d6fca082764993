#include "FocusRing.h"

#include "ReadableColor.h"

#include <QPainter>

void PaintFocusRing(QPainter& Painter, const QRect& Ring, const QColor& Around) {
    // Four filled edges rather than a stroked rectangle: each lies on whole pixels at any scale, so
    // the ring stays sharp and solid instead of blending with its neighbours.
    const QColor colour = StrongestAgainst(Around);
    Painter.fillRect(Ring.left(), Ring.top(), Ring.width(), 1, colour);
    Painter.fillRect(Ring.left(), Ring.bottom(), Ring.width(), 1, colour);
    Painter.fillRect(Ring.left(), Ring.top(), 1, Ring.height(), colour);
    Painter.fillRect(Ring.right(), Ring.top(), 1, Ring.height(), colour);
}
