#include "PrebuiltGlyphs.h"

#include <cstdint>
#include <iterator>

// kGlyphSide, kGlyphFormats[variant] and kGlyphPixels[glyph - 1][variant][pixel], variant 0 the
// colour glyph and 1 the disabled one, written by the build.
#include "GlyphPixels.inc"

static_assert(kGlyphSide == GlyphSize);
static_assert(std::size(kGlyphPixels) == static_cast<std::size_t>(Glyph::OpenDoor));

QImage PrebuiltGlyph(Glyph Shown, bool Enabled) {
    if (Shown == Glyph::None) {
        return {};
    }
    const int variant = Enabled ? 0 : 1;
    const std::uint32_t* pixels = kGlyphPixels[static_cast<int>(Shown) - 1][variant];
    return QImage(reinterpret_cast<const uchar*>(pixels), kGlyphSide, kGlyphSide, kGlyphSide * 4,
                  static_cast<QImage::Format>(kGlyphFormats[variant]));
}
