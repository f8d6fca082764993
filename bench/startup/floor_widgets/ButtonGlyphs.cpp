/*
 * Paints each button's glyph in code and returns it as an icon. The three public functions differ
 * only in the drawing they pass to drawn(), which prepares the pixmap and painter. An application
 * object must exist first, as QPixmap needs one.
 */
#include "ButtonGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace buttonglyphs {

namespace {

constexpr int side = 18;

template <typename Draw>
QIcon drawn(Draw draw) {
    QPixmap pixmap(side, side);
    // A new pixmap's content is undefined, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // Painting must be finished before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

} // namespace

QIcon check() {
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(3, 9.5), QPointF(7, 14), QPointF(15, 4)}));
    });
}

QIcon repeat() {
    return drawn([](QPainter& painter) {
        const QColor blue(0, 0, 160);
        painter.setPen(QPen(blue, 2, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arcs in sixteenths of a degree: from 60 degrees it runs 280 counter-clockwise
        // to 340, leaving a gap of 80 on the right. The arrowhead covers the start.
        painter.drawArc(QRectF(3, 3, 12, 12), 60 * 16, 280 * 16);
        QPainterPath head;
        head.moveTo(10, 1);
        head.lineTo(15, 4.5);
        head.lineTo(10, 8);
        head.closeSubpath();
        painter.fillPath(head, blue);
    });
}

QIcon close() {
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(128, 96, 0));
        // The half-pixel offsets let the one-pixel outline fall on whole pixels.
        painter.drawRect(QRectF(4.5, 1.5, 9, 15));
        painter.setBrush(QColor(200, 160, 64));
        painter.drawPolygon(
            QPolygonF({QPointF(4.5, 1.5), QPointF(10.5, 3.5), QPointF(10.5, 17.5), QPointF(4.5, 16.5)}));
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPointF(9, 10), 0.8, 0.8);
    });
}

} // namespace buttonglyphs
