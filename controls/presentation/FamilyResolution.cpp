#include "FamilyResolution.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <map>
#include <memory>
#include <tuple>

namespace {

struct PatternDeleter {
    void operator()(FcPattern* Pattern) const { FcPatternDestroy(Pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Text(const QByteArray& Utf8) {
    return reinterpret_cast<const FcChar8*>(Utf8.constData());
}

// Whether the family is installed, without regard to case, as the toolkit looks a requested family
// up in its font database. fontconfig's generic names are listed there too, but without a font of
// their own: the toolkit draws them through its fallback like any family that is not installed.
bool Installed(const QString& Family) {
    for (const char* generic : {"Serif", "Sans Serif", "Monospace"}) {
        if (Family.compare(QLatin1String(generic), Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    return QFontDatabase::families().contains(Family, Qt::CaseInsensitive);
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
    if (Installed(Family)) {
        return Family;
    }
    for (const QString& substitute : QFont::substitutes(Family)) {
        if (Installed(substitute)) {
            return substitute; // in lower case, as the toolkit keeps it; it compares without case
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
