#include "NamedFamilyMatch.h"

#include "FontconfigFamilies.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The versions whose matching ranks as described in the header (2.14 to 2.17).
constexpr int kFirstCheckedVersion = 21400;
constexpr int kFirstUncheckedVersion = 21800;

// A configuration gives a name about a hundred families, and fontconfig hands out the n-th value of
// a property by walking its list from the start, so reading them all costs about as much as
// matching a few dozen fonts: below this many fonts for each family name, matching them all costs
// less.
constexpr std::size_t kFontsPerFamilyName = 4;

// What fontconfig ranks before the family names and the language, besides whether a font is
// variable. A pattern with any of them is matched against every font. By name, as some are newer
// than the oldest headers.
constexpr const char* kRankedFirst[] = {
    FC_FILE,  "fontwrapper", FC_FONTFORMAT, "namedinstance",    FC_SCALABLE,
    FC_COLOR, FC_FOUNDRY,    FC_CHARSET,    FC_POSTSCRIPT_NAME,
};

bool Has(FcPattern* Pattern, const char* Object) {
    FcValue value;
    return FcPatternGet(Pattern, Object, 0, &value) == FcResultMatch;
}

// Whether the font is as close as any font can be to the pattern in the property: fontconfig scores
// the best pair of a pattern value and a font value, and the pattern's first value held exactly
// scores nothing, as does a property the font does not have.
template <typename Same>
bool BestPossible(FcPattern* Pattern, FcPattern* Font, const char* Object, Same&& same) {
    FcValue wanted;
    if (FcPatternGet(Pattern, Object, 0, &wanted) != FcResultMatch) {
        return true;
    }
    FcValue value;
    int n = 0;
    for (; FcPatternGet(Font, Object, n, &value) == FcResultMatch; ++n) {
        if (same(wanted, value)) {
            return true;
        }
    }
    return n == 0;
}

bool SameVariable(const FcValue& Wanted, const FcValue& Value) {
    // fontconfig takes any other pair of values as different by 1, FcDontCare included.
    return Wanted.type == FcTypeBool && Value.type == FcTypeBool && (Wanted.u.b ^ Value.u.b) != 1;
}

bool SameLanguage(const FcValue& Wanted, const FcValue& Value) {
    if (Wanted.type == FcTypeString && Value.type == FcTypeLangSet) {
        return FcLangSetHasLang(Value.u.l, Wanted.u.s) == FcLangEqual;
    }
    if (Wanted.type == FcTypeLangSet && Value.type == FcTypeLangSet) {
        return FcLangSetCompare(Wanted.u.l, Value.u.l) == FcLangEqual;
    }
    return false; // a language given as a string in the font: fontconfig does not export its compare
}

// Whether the font carries one of the names as a family name: fonts of other names may be among
// the candidates.
bool CarriesOneOf(FcPattern* Font, const std::vector<std::string_view>& Names) {
    FcChar8* family = nullptr;
    for (int n = 0; FcPatternGetString(Font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
        for (const std::string_view name : Names) {
            if (CertainlySameFamilyName(reinterpret_cast<const char*>(family), name)) {
                return true;
            }
        }
    }
    return false;
}

// The font among the candidates that the match was prepared from: the same face of the same file.
FcPattern* MatchedFont(FcPattern* Match, const std::vector<FcPattern*>& Candidates) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(Match, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetInteger(Match, FC_INDEX, 0, &index) != FcResultMatch) {
        return nullptr;
    }
    for (FcPattern* font : Candidates) {
        FcChar8* fontFile = nullptr;
        int fontIndex = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &fontFile) == FcResultMatch &&
            FcPatternGetInteger(font, FC_INDEX, 0, &fontIndex) == FcResultMatch && fontIndex == index &&
            std::strcmp(reinterpret_cast<const char*>(fontFile), reinterpret_cast<const char*>(file)) == 0) {
            return font;
        }
    }
    return nullptr;
}

struct MatchDeleter {
    void operator()(FcPattern* Match) const { FcPatternDestroy(Match); }
};

} // namespace

bool WorthMatchingAmongNamedFamilies(FcPattern* Pattern) {
    FcPatternIter families;
    if (!FcPatternFindIter(Pattern, &families, FC_FAMILY)) {
        return false;
    }
    const auto count = static_cast<std::size_t>(FcPatternIterValueCount(Pattern, &families));
    return FontconfigFontCount() >= kFontsPerFamilyName * count;
}

FcPattern* MatchAmongNamedFamilies(FcPattern* Pattern) {
    const int version = FcGetVersion();
    if (version < kFirstCheckedVersion || version >= kFirstUncheckedVersion) {
        return nullptr;
    }
    for (const char* object : kRankedFirst) {
        if (Has(Pattern, object)) {
            return nullptr;
        }
    }
    std::vector<std::string_view> names;
    FcPatternIter families;
    if (FcPatternFindIter(Pattern, &families, FC_FAMILY)) {
        const int count = FcPatternIterValueCount(Pattern, &families);
        names.reserve(static_cast<std::size_t>(count));
        for (int n = 0; n < count; ++n) {
            FcValue value;
            if (FcPatternIterGetValue(Pattern, &families, n, &value, nullptr) != FcResultMatch ||
                value.type != FcTypeString) {
                return nullptr;
            }
            names.emplace_back(reinterpret_cast<const char*>(value.u.s));
        }
    }
    std::optional<FontconfigFonts> fonts = FontsPossiblyNamed(names);
    if (!fonts || (fonts->system.empty() && fonts->application.empty())) {
        return nullptr;
    }

    // fontconfig's own sets, in its order: it breaks ties by that order.
    FcFontSet system{static_cast<int>(fonts->system.size()), static_cast<int>(fonts->system.size()),
                     fonts->system.data()};
    FcFontSet application{static_cast<int>(fonts->application.size()),
                          static_cast<int>(fonts->application.size()), fonts->application.data()};
    FcFontSet* sets[] = {&system, &application};
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, MatchDeleter> match(FcFontSetMatch(nullptr, sets, 2, Pattern, &result));
    if (!match) {
        return nullptr;
    }
    std::vector<FcPattern*> candidates = std::move(fonts->system);
    candidates.insert(candidates.end(), fonts->application.begin(), fonts->application.end());
    FcPattern* font = MatchedFont(match.get(), candidates);
    if (font == nullptr || !CarriesOneOf(font, names) ||
        !BestPossible(Pattern, font, FC_VARIABLE, SameVariable) ||
        !BestPossible(Pattern, font, FC_LANG, SameLanguage)) {
        return nullptr;
    }
    return match.release();
}
