// A name is matched among the fonts of its pattern's families only where that gives exactly the
// font fontconfig's full match gives; elsewhere the shortcut declines. Run under the machine's
// configuration and under each of tests/window/fontconfig/.

#include "NamedFamilyMatch.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// fontconfig keeps a pattern's elements by their offset from the pattern, so LeakSanitizer takes
// those of the configuration's own patterns for leaked at the end of the process: fontconfig gives
// its configuration back once the tests are done.
class FontconfigFinished : public ::testing::Environment {
public:
    void TearDown() override { FcFini(); }
};
[[maybe_unused]] ::testing::Environment* const kFontconfigFinished =
    ::testing::AddGlobalTestEnvironment(new FontconfigFinished);

struct PatternDeleter {
    void operator()(FcPattern* Pattern) const { FcPatternDestroy(Pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Text(const char* Value) {
    return reinterpret_cast<const FcChar8*>(Value);
}

// What identifies a match: the face, and the family it is shown as.
std::string Face(FcPattern* Match) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = -1;
    FcPatternGetString(Match, FC_FILE, 0, &file);
    FcPatternGetString(Match, FC_FAMILY, 0, &family);
    FcPatternGetInteger(Match, FC_INDEX, 0, &index);
    return std::string(file != nullptr ? reinterpret_cast<const char*>(file) : "-") + "#" +
           std::to_string(index) + " (" + (family != nullptr ? reinterpret_cast<const char*>(family) : "-") +
           ")";
}

// Whether the shortcut answered, and whether its answer, if any, is fontconfig's.
struct Outcome {
    bool answered = false;
    std::string shortcut;
    std::string full;
};

Outcome MatchBothWays(FcPattern* Prepared) {
    Outcome outcome;
    FcResult result = FcResultNoMatch;
    const Pattern full(FcFontMatch(nullptr, Prepared, &result));
    outcome.full = full ? Face(full.get()) : "nothing";
    const Pattern shortcut(MatchAmongNamedFamilies(Prepared));
    outcome.answered = shortcut != nullptr;
    outcome.shortcut = shortcut ? Face(shortcut.get()) : "nothing";
    return outcome;
}

// The pattern as the program asks fontconfig for a design name: with the slant, the desktop's
// language or another, the generic family weakly, then the configuration and the defaults.
Pattern DesignPattern(const char* Family, int Slant, const char* Language, const char* Generic) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Text(Family));
    FcPatternAddInteger(pattern.get(), FC_SLANT, Slant);
    FcPatternAddString(pattern.get(), FC_LANG, Text(Language));
    if (Generic != nullptr) {
        FcValue value;
        value.type = FcTypeString;
        value.u.s = Text(Generic);
        FcPatternAddWeak(pattern.get(), FC_FAMILY, value, FcTrue);
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

TEST(NamedFamilyMatch, GivesFontconfigsOwnFontOrDeclines) {
    const char* families[] = {
        "MS Sans Serif", "Times New Roman", "DejaVu Sans", "Liberation Serif",
        "dejavusans",    "Sans Serif",      "monospace",   "Keine Schrift dieses Namens"};
    const char* generics[] = {nullptr, "sans-serif", "serif"};
    const char* languages[] = {"de", "en", "ar", "ja", "zh-cn", "ru"};
    int answered = 0;
    int cases = 0;
    for (const char* family : families) {
        for (const int slant : {FC_SLANT_ROMAN, FC_SLANT_ITALIC}) {
            for (const char* language : languages) {
                for (const char* generic : generics) {
                    const Pattern pattern = DesignPattern(family, slant, language, generic);
                    const Outcome outcome = MatchBothWays(pattern.get());
                    ++cases;
                    if (outcome.answered) {
                        ++answered;
                        EXPECT_EQ(outcome.shortcut, outcome.full)
                            << family << ", slant " << slant << ", " << language << ", "
                            << (generic != nullptr ? generic : "no generic family");
                    }
                }
            }
        }
    }
    // The design's own names, in the desktop's language, are what the program asks for; a version
    // of fontconfig whose ranking has not been checked is always matched in full.
    const bool checkedVersion = FcGetVersion() >= 21400 && FcGetVersion() < 21800;
    for (const char* family : {"MS Sans Serif", "Times New Roman"}) {
        const Pattern pattern = DesignPattern(family, FC_SLANT_ITALIC, "de", "sans-serif");
        EXPECT_EQ(MatchBothWays(pattern.get()).answered, checkedVersion) << family;
    }
    RecordProperty("answered", std::to_string(answered) + " of " + std::to_string(cases));
}

// The first family name of every font fontconfig knows, each once.
std::vector<std::string> InstalledFamilies() {
    std::vector<std::string> families;
    const Pattern all(FcPatternCreate());
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, all.get(), objects);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
            const std::string name(reinterpret_cast<const char*>(family));
            if (std::find(families.begin(), families.end(), name) == families.end()) {
                families.push_back(name);
            }
        }
    }
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    return families;
}

// Whether some font of the family covers the language.
bool FamilyCovers(const std::string& Family, const char* Language) {
    const Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, Text(Family.c_str()));
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, Text(Language));
    FcPatternAddLangSet(wanted.get(), FC_LANG, languages);
    FcLangSetDestroy(languages);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, wanted.get(), objects);
    const bool covers = fonts != nullptr && fonts->nfont > 0;
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    return covers;
}

// A family bound only weakly, with a language that its fonts lack and another family's font has:
// fontconfig ranks the language first, so its answer is a font of another family, which the
// shortcut must not miss.
TEST(NamedFamilyMatch, LeavesALanguageTheFamiliesLackToTheFullMatch) {
    const std::vector<std::string> families = InstalledFamilies();
    for (const char* language : {"ar", "he", "ru", "el", "ja", "hi", "th", "ko", "hy"}) {
        for (const std::string& lacking : families) {
            if (FamilyCovers(lacking, language)) {
                continue;
            }
            for (const std::string& covering : families) {
                if (!FamilyCovers(covering, language)) {
                    continue;
                }
                Pattern pattern(FcPatternCreate());
                FcValue value;
                value.type = FcTypeString;
                value.u.s = Text(lacking.c_str());
                FcPatternAddWeak(pattern.get(), FC_FAMILY, value, FcTrue);
                FcPatternAddString(pattern.get(), FC_LANG, Text(language));
                FcDefaultSubstitute(pattern.get());
                const Outcome outcome = MatchBothWays(pattern.get());
                EXPECT_FALSE(outcome.answered) << lacking << " for " << language << ": " << outcome.shortcut;
                EXPECT_EQ(outcome.full.find("(" + lacking + ")"), std::string::npos) << outcome.full;
                return;
            }
        }
    }
    GTEST_SKIP() << "no installed family covers a language another lacks";
}

} // namespace
