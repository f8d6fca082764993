#include "Glyphs.h"

#include <map>
#include <tuple>

const QImage& GlyphImage(Glyph Shown, bool Enabled, qreal DevicePixelRatio, const QColor& Face) {
    // Images, not pixmaps: they need no display and so may outlive the application object.
    static std::map<std::tuple<Glyph, bool, qreal, QRgb>, QImage> cache;
    const auto key = std::make_tuple(Shown, Enabled, DevicePixelRatio, Face.rgb());
    if (auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    const QImage colour = DrawGlyph(Shown, DevicePixelRatio, Face);
    return cache.emplace(key, Enabled ? colour : OutlineGlyph(colour, Face)).first->second;
}
