#pragma once

#include <QImage>
#include <cstdint>

// The 18 × 18 glyphs of the buttons, drawn as vector shapes at the screen's pixel density, so that
// they stay sharp at any scale factor.
inline constexpr int GlyphSize = 18;

// What a glyph shows: a check mark (OK), two curved arrows (retry), an open door (close), or nothing.
enum class Glyph : std::uint8_t { None, CheckMark, CurvedArrows, OpenDoor };

// The glyph in colour, for an enabled button.
QImage DrawGlyph(Glyph Shown, qreal DevicePixelRatio);
// The disabled variant: the outline of the coloured glyph's shape in grey, nothing filled.
QImage OutlineGlyph(const QImage& Glyph);
// Either variant, ready to paint; drawn once and kept.
const QImage& GlyphImage(Glyph Shown, bool Enabled, qreal DevicePixelRatio);
