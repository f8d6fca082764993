#include "Glyphs.h"
#include "ReadableColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <numbers>

namespace {

const QColor Green(0, 170, 0);

// The rims of the light palette's glyphs: the only colours of theirs that follow the face.
const QColor DarkGreen(0, 100, 0);
const QColor DoorFrameRim(64, 64, 64);
const QColor DoorLeafRim(96, 64, 0);
const QColor OutlineGrey(128, 128, 128);

// A rim colour of the light palette's glyphs, as it stands out on Face. It aims above the outline's
// minimum: a one-pixel rim blends at its edges with the fill inside it, which may be darker.
QColor Rim(const QColor& colour, const QColor& face) {
    constexpr double aim = 4.5;
    static_assert(aim > MinimumOutlineContrast);
    return LightenedOn(colour, face, aim);
}

void DrawCheckMark(QPainter& painter, const QColor& face) {
    QPainterPath tick;
    tick.moveTo(2.5, 9.5);
    tick.lineTo(7.0, 14.0);
    tick.lineTo(15.5, 3.5);
    // A darker rim under a lighter stroke keeps the mark readable on a light face; on a dark face
    // the rim is a lighter green that stands out from it.
    painter.strokePath(tick, QPen(Rim(DarkGreen, face), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(tick, QPen(Green, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// An arrow along a circle around (9, 9), from one angle to another, counter-clockwise in degrees,
// with its head at the end.
void DrawCurvedArrow(QPainter& painter, double fromDegrees, double spanDegrees, const QColor& face) {
    const QColor rim = Rim(DarkGreen, face);
    constexpr double radius = 5.8;
    const QPointF centre(9.0, 9.0);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    arc.arcMoveTo(circle, fromDegrees);
    arc.arcTo(circle, fromDegrees, spanDegrees - 18);
    painter.strokePath(arc, QPen(rim, 3.4, Qt::SolidLine, Qt::FlatCap));
    painter.strokePath(arc, QPen(Green, 1.6, Qt::SolidLine, Qt::FlatCap));

    const double end = (fromDegrees + spanDegrees) * std::numbers::pi / 180.0;
    const double base = (fromDegrees + spanDegrees - 20) * std::numbers::pi / 180.0;
    const QPointF tip = centre + QPointF(radius * std::cos(end), -radius * std::sin(end));
    const QPointF foot = centre + QPointF(radius * std::cos(base), -radius * std::sin(base));
    const QPointF outward = (foot - centre) / radius;
    const std::array<QPointF, 3> head = {tip, foot + outward * 3.2, foot - outward * 3.2};
    painter.setPen(QPen(rim, 0.8));
    painter.setBrush(Green);
    painter.drawPolygon(head.data(), static_cast<int>(head.size()));
}

void DrawOpenDoor(QPainter& painter, const QColor& face) {
    // The door frame with the dark opening, then the leaf swung open on its left hinge.
    painter.setPen(QPen(Rim(DoorFrameRim, face), 1.0));
    painter.setBrush(QColor(24, 24, 48));
    painter.drawRect(QRectF(5.5, 1.5, 10.0, 15.0));

    QPolygonF leaf;
    leaf << QPointF(5.5, 1.5) << QPointF(11.5, 3.5) << QPointF(11.5, 17.5) << QPointF(5.5, 16.5);
    painter.setPen(QPen(Rim(DoorLeafRim, face), 1.0));
    painter.setBrush(QColor(176, 128, 48));
    painter.drawPolygon(leaf);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 220, 0));
    painter.drawEllipse(QPointF(10.0, 10.0), 1.1, 1.1);
}

} // namespace

QImage DrawGlyph(Glyph Shown, qreal DevicePixelRatio, const QColor& Face) {
    const int side = static_cast<int>(std::ceil(GlyphSize * DevicePixelRatio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(DevicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (Shown) {
    case Glyph::CheckMark:
        DrawCheckMark(painter, Face);
        break;
    case Glyph::CurvedArrows:
        DrawCurvedArrow(painter, 20, 160, Face);
        DrawCurvedArrow(painter, 200, 160, Face);
        break;
    case Glyph::OpenDoor:
        DrawOpenDoor(painter, Face);
        break;
    case Glyph::None:
        break;
    }
    return image;
}

QImage OutlineGlyph(const QImage& Glyph, const QColor& Face) {
    const QImage source = Glyph.convertToFormat(QImage::Format_ARGB32);
    QImage outline(source.size(), QImage::Format_ARGB32);
    outline.fill(Qt::transparent);
    outline.setDevicePixelRatio(Glyph.devicePixelRatio());
    const auto opaque = [&source](int x, int y) {
        return x >= 0 && y >= 0 && x < source.width() && y < source.height() &&
               qAlpha(source.pixel(x, y)) > 96;
    };
    // A pixel of the shape that touches the outside is part of the outline.
    const QRgb grey = Rim(OutlineGrey, Face).rgb();
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (opaque(x, y) &&
                !(opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1))) {
                outline.setPixel(x, y, grey);
            }
        }
    }
    return outline;
}

bool DrawnAsOnLightFace(const QColor& Face) {
    for (const QColor& rim : {DarkGreen, DoorFrameRim, DoorLeafRim, OutlineGrey}) {
        if (Rim(rim, Face) != Rim(rim, LightFace)) {
            return false;
        }
    }
    return true;
}
