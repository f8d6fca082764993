/*
 * Cuts a family's fonts down to those of normal width, but only where this loses no combination of
 * weight, slant and foundry. Each font is first reduced to its style and width, then every font of
 * another width must find its style among the normal ones. In any other case the list comes back
 * whole, so doubt keeps more fonts, not fewer.
 */
#include "HeldStyles.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// What the toolkit tells a family's fonts apart by, besides the width.
struct Style {
    int weight = 0;
    int slant = 0;
    std::string_view foundry; // empty where the font names none
    bool operator==(const Style&) const = default;
};

struct Described {
    Style style;
    int width = 0;
};

// A font's style and width, if it is a scalable, not variable font that states them.
std::optional<Described> Describe(FcPattern* Font) {
    Described described;
    FcBool scalable = FcFalse;
    FcBool variable = FcFalse;
    if (FcPatternGetInteger(Font, FC_WEIGHT, 0, &described.style.weight) != FcResultMatch ||
        FcPatternGetInteger(Font, FC_SLANT, 0, &described.style.slant) != FcResultMatch ||
        FcPatternGetInteger(Font, FC_WIDTH, 0, &described.width) != FcResultMatch ||
        FcPatternGetBool(Font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) {
        return std::nullopt;
    }
    // A font that doesn't state this property counts as not variable, whereas one silent about
    // being scalable was refused above.
    if (FcPatternGetBool(Font, FC_VARIABLE, 0, &variable) == FcResultMatch && variable) {
        return std::nullopt;
    }
    FcChar8* foundry = nullptr;
    if (FcPatternGetString(Font, FC_FOUNDRY, 0, &foundry) == FcResultMatch) {
        // A view into the pattern's own string, valid only as long as the pattern.
        described.style.foundry = reinterpret_cast<const char*>(foundry);
    }
    return described;
}

} // namespace

std::vector<FcPattern*> StylesToHold(const QFont& Font, const std::vector<FcPattern*>& Fonts) {
    const int stretch = Font.stretch() == QFont::AnyStretch ? QFont::Unstretched : Font.stretch();
    if (!Font.styleName().isEmpty() || stretch != QFont::Unstretched) {
        return Fonts;
    }
    std::vector<Described> described;
    described.reserve(Fonts.size());
    for (FcPattern* font : Fonts) {
        const std::optional<Described> one = Describe(font);
        // Leaving here also keeps described parallel to Fonts, which the last loop indexes
        // together.
        if (!one) {
            return Fonts;
        }
        described.push_back(*one);
    }
    std::vector<Style> normal;
    for (const Described& font : described) {
        if (font.width == FC_WIDTH_NORMAL) {
            normal.push_back(font.style);
        }
    }
    // With normal weights 80 and 200, a condensed 200 passes but a condensed 50 returns
    // everything. With no normal width at all, the first font does.
    for (const Described& font : described) {
        if (font.width != FC_WIDTH_NORMAL &&
            std::find(normal.begin(), normal.end(), font.style) == normal.end()) {
            return Fonts; // a weight or slant the normal width lacks
        }
    }
    std::vector<FcPattern*> kept;
    for (std::size_t i = 0; i < Fonts.size(); ++i) {
        if (described[i].width == FC_WIDTH_NORMAL) {
            kept.push_back(Fonts[i]);
        }
    }
    return kept;
}
