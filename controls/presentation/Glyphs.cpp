#include "Glyphs.h"

#include <map>
#include <tuple>
#include <utility>

namespace {

PrebuiltGlyphSource prebuiltGlyphs = nullptr;

} // namespace

void UsePrebuiltGlyphs(PrebuiltGlyphSource Source) {
    prebuiltGlyphs = Source;
}

const QImage& GlyphImage(Glyph Shown, bool Enabled, qreal DevicePixelRatio, const QColor& Face) {
    // Images, not pixmaps: they need no display and so may outlive the application object.
    static std::map<std::tuple<Glyph, bool, qreal, QRgb>, QImage> cache;
    const auto key = std::make_tuple(Shown, Enabled, DevicePixelRatio, Face.rgb());
    if (auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    // At one pixel per point, on a face on which the glyphs keep the light palette's colours, the
    // pictures drawn when the library was built are these very pixels: nothing to draw at run time.
    if (prebuiltGlyphs != nullptr && DevicePixelRatio == 1.0 && DrawnAsOnLightFace(Face)) {
        if (QImage prebuilt = prebuiltGlyphs(Shown, Enabled); !prebuilt.isNull()) {
            return cache.emplace(key, std::move(prebuilt)).first->second;
        }
    }
    const QImage colour = DrawGlyph(Shown, DevicePixelRatio, Face);
    return cache.emplace(key, Enabled ? colour : OutlineGlyph(colour, Face)).first->second;
}
