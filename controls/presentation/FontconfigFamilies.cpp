#include "FontconfigFamilies.h"

#include <QHash>

namespace {

using FamilyTable = QHash<QString, std::vector<FcPattern*>>;

void AddFonts(FamilyTable& Table, const FcFontSet* Fonts) {
    if (Fonts == nullptr) {
        return;
    }
    for (int i = 0; i < Fonts->nfont; ++i) {
        FcPattern* font = Fonts->fonts[i];
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            std::vector<FcPattern*>& fonts =
                Table[QString::fromUtf8(reinterpret_cast<const char*>(family)).toCaseFolded()];
            if (fonts.empty() || fonts.back() != font) {
                fonts.push_back(font);
            }
        }
    }
}

const FamilyTable& Table() {
    static const FamilyTable table = [] {
        FamilyTable read;
        FcInit();
        AddFonts(read, FcConfigGetFonts(nullptr, FcSetSystem));
        AddFonts(read, FcConfigGetFonts(nullptr, FcSetApplication));
        return read;
    }();
    return table;
}

} // namespace

const std::vector<FcPattern*>& FontsOfFamily(const QString& Family) {
    static const std::vector<FcPattern*> none;
    const FamilyTable& table = Table();
    const auto found = table.find(Family.toCaseFolded());
    return found == table.end() ? none : found.value();
}
