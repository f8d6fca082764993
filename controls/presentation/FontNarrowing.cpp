#include "FontNarrowing.h"

#include "FamilyResolution.h"
#include "FontconfigFamilies.h"
#include "HeldStyles.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <unordered_set>

namespace {

struct CharSetDeleter {
    void operator()(FcCharSet* Set) const { FcCharSetDestroy(Set); }
};

struct Narrowing {
    bool tried = false;
    bool narrowed = false;
    QSet<QString> families;                            // every name of every font held, case-folded
    std::unique_ptr<FcCharSet, CharSetDeleter> common; // the characters every font held has
    QString anyFile;                                   // a file of one of them
    std::vector<FcPattern*> subset;                    // the fonts held, in fontconfig's order
    FcFontSet all{};                                   // fontconfig's set of system fonts, whole
    bool fontconfigNarrowed = false;                   // whether fontconfig's set is the subset
};

Narrowing& State() {
    static Narrowing state;
    return state;
}

// The widget classes whose fonts the desktop's theme may set apart from its general font: what the
// window and the toolkit's own parts of it (menus, tool tips, the error box) are drawn with.
constexpr const char* kThemedClasses[] = {
    "QWidget",   "QLabel",      "QAbstractButton", "QPushButton", "QCheckBox", "QRadioButton",
    "QGroupBox", "QLineEdit",   "QStatusBar",      "QMenu",       "QMenuBar",  "QMenuItem",
    "QTipLabel", "QMessageBox", "QComboBox",       "QToolButton",
};

// Widens the fonts when the program's fonts change while it runs: the desktop's font, or the
// theme's, may then be any family.
// Once the first window has been painted, the rest of fontconfig's fonts come back: see
// NarrowFontsTo.
class FontChangeWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ApplicationFontChange) {
            WidenFonts();
        } else if (event->type() == QEvent::Paint && !restoreQueued_) {
            restoreQueued_ = true;
            QTimer::singleShot(0, this, [] { GiveFontconfigAllFonts(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool restoreQueued_ = false;
};

// Whether the toolkit's font database holds nothing but the held families (and fontconfig's generic
// names, which it lists without fonts of their own): else it had been filled before.
bool OnlyHeldRegistered(const Narrowing& State) {
    for (const QString& family : QFontDatabase::families()) {
        const QString folded = family.toCaseFolded();
        if (!State.families.contains(folded) && folded != u"serif" && folded != u"sans serif" &&
            folded != u"monospace") {
            return false;
        }
    }
    return true;
}

} // namespace

void NarrowFontsTo(const std::vector<QFont>& Fonts) {
    Narrowing& state = State();
    if (state.tried) {
        return;
    }
    state.tried = true;

    std::vector<QFont> shown = Fonts;
    shown.push_back(QApplication::font());
    for (const char* className : kThemedClasses) {
        shown.push_back(QApplication::font(className));
    }
    std::unordered_set<const FcPattern*> held;
    std::vector<QFont> resolved; // the fonts looked at already: most widget classes share one
    for (QFont font : shown) {
        ResolveFamily(font);
        if (std::find(resolved.begin(), resolved.end(), font) != resolved.end()) {
            continue;
        }
        resolved.push_back(font);
        const std::vector<FcPattern*> fonts = FontsOfFamily(font.families().value(0));
        if (fonts.empty()) {
            return; // a family the toolkit would stand another in for: it needs every font to choose
        }
        for (FcPattern* pattern : StylesToHold(font, fonts)) {
            if (!held.insert(pattern).second) {
                continue;
            }
            FcChar8* name = nullptr;
            for (int n = 0; FcPatternGetString(pattern, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
                state.families.insert(QString::fromUtf8(reinterpret_cast<const char*>(name)).toCaseFolded());
            }
            FcCharSet* characters = nullptr;
            if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) != FcResultMatch) {
                characters = nullptr;
            }
            if (!state.common) {
                state.common.reset(characters ? FcCharSetCopy(characters) : FcCharSetCreate());
            } else {
                state.common.reset(characters ? FcCharSetIntersect(state.common.get(), characters)
                                              : FcCharSetCreate());
            }
            FcChar8* file = nullptr;
            if (state.anyFile.isEmpty() && FcPatternGetString(pattern, FC_FILE, 0, &file) == FcResultMatch) {
                state.anyFile = QString::fromUtf8(reinterpret_cast<const char*>(file));
            }
        }
    }

    // The toolkit lists fontconfig's fonts once, when it first needs a font, and matches a pattern
    // against all of them for every font it sets up, for the rendering settings: until the first
    // window has been painted, fontconfig's set of system fonts holds the held fonts only, in their
    // order. The set is fontconfig's own; it is given back whole once the window is painted, and
    // whenever a name is to be resolved against every font (WithAllFontconfigFonts).
    FcFontSet* system = FcConfigGetFonts(nullptr, FcSetSystem);
    if (system == nullptr || state.anyFile.isEmpty()) {
        return;
    }
    for (int i = 0; i < system->nfont; ++i) {
        if (held.count(system->fonts[i]) != 0) {
            state.subset.push_back(system->fonts[i]);
        }
    }
    if (state.subset.size() == static_cast<std::size_t>(system->nfont)) {
        return; // every font is shown: nothing to leave out
    }
    state.all = *system;
    system->nfont = static_cast<int>(state.subset.size());
    system->sfont = static_cast<int>(state.subset.size());
    system->fonts = state.subset.data();
    state.fontconfigNarrowed = true;
    if (!OnlyHeldRegistered(state)) {
        GiveFontconfigAllFonts(); // the toolkit had registered every font already
        return;
    }
    state.narrowed = true;
    qApp->installEventFilter(new FontChangeWatcher(qApp));
}

void GiveFontconfigAllFonts() {
    Narrowing& state = State();
    if (!state.fontconfigNarrowed) {
        return;
    }
    *FcConfigGetFonts(nullptr, FcSetSystem) = state.all;
    state.fontconfigNarrowed = false;
}

WithAllFontconfigFonts::WithAllFontconfigFonts() : narrowed_(State().fontconfigNarrowed) {
    if (narrowed_) {
        *FcConfigGetFonts(nullptr, FcSetSystem) = State().all;
    }
}

WithAllFontconfigFonts::~WithAllFontconfigFonts() {
    if (narrowed_) {
        Narrowing& state = State();
        FcFontSet* system = FcConfigGetFonts(nullptr, FcSetSystem);
        system->nfont = static_cast<int>(state.subset.size());
        system->sfont = static_cast<int>(state.subset.size());
        system->fonts = state.subset.data();
    }
}

bool FontsNarrowed() {
    return State().narrowed;
}

bool NarrowedFontsHold(const QString& Family) {
    const Narrowing& state = State();
    return !state.narrowed || state.families.contains(Family.toCaseFolded());
}

void WidenFonts() {
    Narrowing& state = State();
    if (!state.narrowed) {
        return;
    }
    state.narrowed = false;
    GiveFontconfigAllFonts();
    // Taking an application font away makes the toolkit forget every font it registered and list
    // fontconfig's fonts anew when it next needs one: all of them now. The font added for it is one
    // already installed, so nothing about the fonts changes. It goes with all application fonts (the
    // library adds no other): taking away only this one would leave its emptied slot behind, and a
    // toolkit that still has application slots when it goes down forgets its fonts once more, which
    // crashes where that happens in the process's exit handlers, after the font cache is gone.
    if (QFontDatabase::addApplicationFont(state.anyFile) >= 0) {
        QFontDatabase::removeAllApplicationFonts();
    }
    // Every widget lays its text out anew, with the fonts found among all.
    for (QWidget* widget : QApplication::allWidgets()) {
        QEvent changed(QEvent::FontChange);
        QCoreApplication::sendEvent(widget, &changed);
    }
}

void ShowableEverywhere(const QString& Text) {
    const Narrowing& state = State();
    if (!state.narrowed) {
        return;
    }
    for (const char32_t character : Text.toUcs4()) {
        // Line breaks and other control characters are laid out, not drawn from a font.
        if (character < 0x20 || character == 0x2028 || character == 0x2029) {
            continue;
        }
        if (!FcCharSetHasChar(state.common.get(), character)) {
            WidenFonts();
            return;
        }
    }
}
