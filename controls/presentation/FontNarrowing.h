#pragma once

#include <QFont>
#include <QString>
#include <vector>

// The toolkit registers every font that fontconfig knows the first time it needs a font, and on a
// desktop with many fonts that costs more than the rest of the start-up. The windows show only a
// few families, so the toolkit is made to register just those: the fonts of the resolved families
// of the given fonts and of the desktop's fonts per widget class, all the styles the toolkit may
// choose among for them (HeldStyles.h: of a family in several widths, the normal one where it has
// every style). fontconfig itself keeps the user's configuration and, but for the start, every
// font, so its rules still decide which family a name becomes and how it is rendered (hinting,
// antialiasing, subpixel order), and a text whose every character every registered font holds is
// drawn exactly as with all fonts registered. Until the first window has been painted, fontconfig
// itself holds only those fonts too: the toolkit asks it for every font it sets up, and the best
// match for a held family is a font of that family (unless the configuration turns that family into
// another installed one).
// Must run before anything asks the toolkit for a font; if something already did, it changes
// nothing.
void NarrowFontsTo(const std::vector<QFont>& Fonts);

// Gives fontconfig's set of system fonts back whole, if NarrowFontsTo left it narrowed: done once
// the first window has been painted.
void GiveFontconfigAllFonts();

// For its lifetime, fontconfig's set of system fonts is whole, even while it is narrowed: to resolve
// a name against every font.
class WithAllFontconfigFonts {
public:
    WithAllFontconfigFonts();
    ~WithAllFontconfigFonts();
    WithAllFontconfigFonts(const WithAllFontconfigFonts&) = delete;
    WithAllFontconfigFonts& operator=(const WithAllFontconfigFonts&) = delete;

private:
    bool narrowed_;
};

// Whether the toolkit holds only the narrowed fonts.
bool FontsNarrowed();

// Whether the toolkit's narrowed fonts hold a family (the installed family, as ResolveFamily gives
// it); true when the fonts are not narrowed.
bool NarrowedFontsHold(const QString& Family);

// Back to every installed font, for what the narrowed fonts cannot show: the toolkit registers all
// fonts anew, and every widget lays its text out again with them, so that the toolkit's own
// fallback finds a font for every character, as it would have without narrowing.
void WidenFonts();

// Widens the fonts unless every narrowed font holds every character of the text: only then is the
// text drawn with no fallback font, exactly as it would be with all fonts registered.
void ShowableEverywhere(const QString& Text);
