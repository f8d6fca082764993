#include "FontconfigFamilies.h"

#include <string>
#include <unordered_map>

namespace {

using FamilyTable = std::unordered_map<std::string, std::vector<FcPattern*>>;

// A family name as the table keys it: ASCII letters in lower case. Cheap enough for every font of a
// desktop with thousands; names that differ in the case of other letters are told apart, and such
// a family is then left to fontconfig's matching, which finds it all the same.
std::string Key(const char* Family) {
    std::string key(Family);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

void AddFonts(FamilyTable& Table, const FcFontSet* Fonts) {
    if (Fonts == nullptr) {
        return;
    }
    for (int i = 0; i < Fonts->nfont; ++i) {
        FcPattern* font = Fonts->fonts[i];
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            std::vector<FcPattern*>& fonts = Table[Key(reinterpret_cast<const char*>(family))];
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
    const auto found = table.find(Key(Family.toUtf8().constData()));
    return found == table.end() ? none : found->second;
}
