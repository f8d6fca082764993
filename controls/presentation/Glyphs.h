#pragma once

#include "BitBtn.h"

#include <QImage>

// The 18 × 18 glyphs of the button kinds, drawn as vector shapes at the screen's pixel density, so that
// they stay sharp at any scale factor.
inline constexpr int GlyphSize = 18;

// The glyph of a kind in colour, for an enabled button.
QImage DrawGlyph(TBitBtnKind Kind, qreal DevicePixelRatio);
// The disabled variant: the outline of the coloured glyph's shape in grey, nothing filled.
QImage OutlineGlyph(const QImage& Glyph);
// Either variant, ready to paint; drawn once and kept.
const QImage& GlyphImage(TBitBtnKind Kind, bool Enabled, qreal DevicePixelRatio);
