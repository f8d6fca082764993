// Of a family's fonts, those in another width than the normal one are left out where each has a
// twin of the normal width in weight, slant and foundry, and the font asks for no style by name and
// no other width; in every other case the family keeps all its fonts.

#include "HeldStyles.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <string>

namespace {

// A table drives the single test: each row gives a family's fonts, what the request asks for, and
// the indices of the fonts that must remain. The test turns the row's fonts into fontconfig
// patterns, passes them with the request to StylesToHold, and compares the answer with the
// patterns at those indices. The patterns live for one row and are destroyed after its comparison.
constexpr int Regular = FC_WEIGHT_REGULAR;
constexpr int Bold = FC_WEIGHT_BOLD;
constexpr int Roman = FC_SLANT_ROMAN;
constexpr int Italic = FC_SLANT_ITALIC;
constexpr int Normal = FC_WIDTH_NORMAL;
constexpr int Condensed = FC_WIDTH_CONDENSED;
// A marker for the table alone: Make never writes it into a pattern but leaves the width out.
constexpr int NoWidth = -1;

struct TestFont {
    int weight;
    int slant;
    int width; // NoWidth: the font does not say
    std::string foundry = "";
    bool scalable = true;
    bool variable = false;
};

struct Case {
    const char* name;
    std::vector<TestFont> fonts;
    // Ascending, as the result is compared in order as well as in content.
    std::vector<std::size_t> kept; // the indices of the fonts the family keeps
    int stretch = QFont::AnyStretch;
    const char* styleName = "";
};

// Fonts 0 and 2 are condensed and have their twins in 1 and 3; the italic 4 exists only in the
// normal width. Leaving out the twinned ones keeps 1, 3 and 4.
const std::vector<TestFont> Twinned = {{Regular, Roman, Condensed},
                                       {Regular, Roman, Normal},
                                       {Bold, Roman, Condensed},
                                       {Bold, Roman, Normal},
                                       {Regular, Italic, Normal}};

// One font without a twin keeps the whole family: with a regular normal and a bold condensed font,
// the weights differ, so both 0 and 1 stay.
const Case Cases[] = {
    {"every other width twinned", Twinned, {1, 3, 4}},
    {"the normal width asked for by name", Twinned, {1, 3, 4}, QFont::Unstretched},
    {"only the normal width", {{Regular, Roman, Normal}, {Bold, Roman, Normal}}, {0, 1}},
    {"a weight only condensed", {{Regular, Roman, Normal}, {Bold, Roman, Condensed}}, {0, 1}},
    {"a slant only condensed", {{Regular, Roman, Normal}, {Regular, Italic, Condensed}}, {0, 1}},
    {"the twin from another foundry",
     {{Regular, Roman, Normal, "a"}, {Regular, Roman, Condensed, "b"}},
     {0, 1}},
    {"the same foundry", {{Regular, Roman, Normal, "a"}, {Regular, Roman, Condensed, "a"}}, {0}},
    {"a condensed width asked for", Twinned, {0, 1, 2, 3, 4}, QFont::Condensed},
    {"a style asked for by name", Twinned, {0, 1, 2, 3, 4}, QFont::AnyStretch, "Condensed"},
    {"a variable font", {{Regular, Roman, Normal}, {Regular, Roman, Condensed, "", true, true}}, {0, 1}},
    {"a bitmap font", {{Regular, Roman, Normal}, {Regular, Roman, Condensed, "", false}}, {0, 1}},
    {"a font that does not say its width", {{Regular, Roman, Normal}, {Regular, Roman, NoWidth}}, {0, 1}},
};

// The caller owns the pattern and must destroy it.
FcPattern* Make(const TestFont& Wanted) {
    FcPattern* font = FcPatternCreate();
    FcPatternAddString(font, FC_FAMILY, reinterpret_cast<const FcChar8*>("Family"));
    FcPatternAddInteger(font, FC_WEIGHT, Wanted.weight);
    FcPatternAddInteger(font, FC_SLANT, Wanted.slant);
    if (Wanted.width != NoWidth) {
        FcPatternAddInteger(font, FC_WIDTH, Wanted.width);
    }
    if (!Wanted.foundry.empty()) {
        FcPatternAddString(font, FC_FOUNDRY, reinterpret_cast<const FcChar8*>(Wanted.foundry.c_str()));
    }
    FcPatternAddBool(font, FC_SCALABLE, Wanted.scalable ? FcTrue : FcFalse);
    FcPatternAddBool(font, FC_VARIABLE, Wanted.variable ? FcTrue : FcFalse);
    return font;
}

TEST(HeldStyles, LeavesOutOtherWidthsOnlyWhereTheNormalWidthHasEveryStyle) {
    for (const Case& c : Cases) {
        std::vector<FcPattern*> fonts;
        for (const TestFont& wanted : c.fonts) {
            fonts.push_back(Make(wanted));
        }
        QFont request(QStringLiteral("Family"));
        request.setStretch(c.stretch);
        request.setStyleName(QString::fromUtf8(c.styleName));
        std::vector<FcPattern*> expected;
        for (const std::size_t i : c.kept) {
            expected.push_back(fonts[i]);
        }
        // The vectors hold pointers, so the result must contain the very patterns passed in, not
        // equal copies. A mismatch does not end the test, so the patterns are still destroyed and
        // the remaining rows run.
        EXPECT_EQ(StylesToHold(request, fonts), expected) << c.name;
        for (FcPattern* font : fonts) {
            FcPatternDestroy(font);
        }
    }
}

} // namespace
