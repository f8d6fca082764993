#include "FamilyResolution.h"

#include <QByteArray>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <map>
#include <memory>
#include <tuple>

namespace {

struct PatternDeleter {
    void operator()(FcPattern* Pattern) const { FcPatternDestroy(Pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* Set) const { FcFontSetDestroy(Set); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* Set) const { FcObjectSetDestroy(Set); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Text(const QByteArray& Utf8) {
    return reinterpret_cast<const FcChar8*>(Utf8.constData());
}

// The family as an installed font spells it, if a font carries it under any of its names, compared
// without regard to case as the toolkit compares them; else nothing.
QString Installed(const QString& Family) {
    const QByteArray utf8 = Family.toUtf8();
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Text(utf8));
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts) {
        return {};
    }
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* value = nullptr;
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &value) == FcResultMatch; ++k) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(value));
            if (Family.compare(name, Qt::CaseInsensitive) == 0) {
                return name;
            }
        }
    }
    return {};
}

// The generic family the toolkit adds, weakly, for a style hint.
const char* GenericFamily(QFont::StyleHint Hint) {
    switch (Hint) {
    case QFont::SansSerif:
        return "sans-serif";
    case QFont::Serif:
        return "serif";
    case QFont::TypeWriter:
    case QFont::Monospace:
        return "monospace";
    case QFont::Cursive:
        return "cursive";
    case QFont::Fantasy:
        return "fantasy";
    default:
        return nullptr;
    }
}

// The family of the font that fontconfig matches best to a family that is not installed: the
// pattern is the one the toolkit sorts all fonts against for its fallback (the name, the slant, the
// desktop's language, the style hint's generic family), so the best match is the first font of that
// sorted list, the one the toolkit would take.
QString Matched(const QString& Family, QFont::Style Style, QFont::StyleHint Hint) {
    const QByteArray name = Family.toUtf8();
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Text(name));
    FcPatternAddInteger(pattern.get(), FC_SLANT,
                        Style == QFont::StyleItalic    ? FC_SLANT_ITALIC
                        : Style == QFont::StyleOblique ? FC_SLANT_OBLIQUE
                                                       : FC_SLANT_ROMAN);
    // The desktop's language goes in before the configuration's rules, which may test for it.
    const Pattern defaults(FcPatternCreate());
    FcDefaultSubstitute(defaults.get());
    FcChar8* language = nullptr;
    if (FcPatternGetString(defaults.get(), FC_LANG, 0, &language) == FcResultMatch) {
        FcPatternAddString(pattern.get(), FC_LANG, language);
    }
    if (const char* generic = GenericFamily(Hint)) {
        FcValue value;
        value.type = FcTypeString;
        value.u.s = reinterpret_cast<const FcChar8*>(generic);
        FcPatternAddWeak(pattern.get(), FC_FAMILY, value, FcTrue);
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch) {
        return Family; // no font at all: the toolkit decides
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

QString Resolved(const QString& Family, QFont::Style Style, QFont::StyleHint Hint) {
    if (const QString installed = Installed(Family); !installed.isEmpty()) {
        return installed;
    }
    // The toolkit keeps substitutes in lower case; the installed font gives the proper spelling.
    for (const QString& substitute : QFont::substitutes(Family)) {
        if (const QString installed = Installed(substitute); !installed.isEmpty()) {
            return installed;
        }
    }
    return Matched(Family, Style, Hint);
}

} // namespace

void ResolveFamily(QFont& Font) {
    const QStringList families = Font.families();
    if (families.size() != 1 || families.front().isEmpty()) {
        return;
    }
    QFont::StyleHint hint = Font.styleHint();
    if (hint == QFont::AnyStyle && Font.fixedPitch()) {
        hint = QFont::TypeWriter;
    }
    // The answer depends on the configuration, which a process reads once when it starts.
    using Request = std::tuple<QString, QFont::Style, QFont::StyleHint>;
    static std::map<Request, QString> resolved;
    const Request request{families.front(), Font.style(), hint};
    auto found = resolved.find(request);
    if (found == resolved.end()) {
        found = resolved.emplace(request, Resolved(families.front(), Font.style(), hint)).first;
    }
    if (found->second != families.front()) {
        Font.setFamily(found->second);
    }
}
