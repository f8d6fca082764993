#pragma once

#include "Glyphs.h"

#include <QImage>

// A glyph as the build drew it (tuning/tools/GlyphPixels.cpp, with DrawGlyph and OutlineGlyph):
// the colour or the disabled variant at one pixel per point on the light palette's face. The pixels
// lie in the library's read-only data and are wrapped, not copied. A null image for Glyph::None.
QImage PrebuiltGlyph(Glyph Shown, bool Enabled);
