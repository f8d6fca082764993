#pragma once

#include <QImage>
#include <cstdint>

// The 18 × 18 glyphs of the buttons, drawn as vector shapes at the screen's pixel density, so that
// they stay sharp at any scale factor.
inline constexpr int GlyphSize = 18;

// What a glyph shows: a check mark (OK), two curved arrows (retry), an open door (close), or nothing.
enum class Glyph : std::uint8_t { None, CheckMark, CurvedArrows, OpenDoor };

// Glyphs stand on a button face of the desktop's palette. Their outlines stand out at least this much
// against it: on a dark face, the dark rims of the light palette's glyphs become lighter tones of
// their own hues.
inline constexpr double MinimumOutlineContrast = 3.0;
// The face of a light palette, for which the glyphs were drawn.
inline const QColor LightFace{0xef, 0xef, 0xef};

// The glyph in colour, for an enabled button on Face.
QImage DrawGlyph(Glyph Shown, qreal DevicePixelRatio, const QColor& Face = LightFace);
// The disabled variant: the outline of the coloured glyph's shape in grey, nothing filled.
QImage OutlineGlyph(const QImage& Glyph, const QColor& Face = LightFace);
// Whether the glyphs on Face look exactly as on the light palette's face: where every rim stands out
// from Face as it is.
bool DrawnAsOnLightFace(const QColor& Face);
// Either variant, ready to paint on Face; drawn once and kept.
const QImage& GlyphImage(Glyph Shown, bool Enabled, qreal DevicePixelRatio, const QColor& Face);
