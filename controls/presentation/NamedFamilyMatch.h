#pragma once

#include <fontconfig/fontconfig.h>

// The font that fontconfig's FcFontMatch gives for a pattern that its configuration and defaults
// have been applied to, found by matching only the fonts that carry one of the pattern's family
// names: on a desktop with thousands of fonts, matching them all costs several million
// instructions a name. fontconfig ranks fonts first by a few properties, then by the family names
// bound strongly, then by the language, and only then by the family names bound weakly, which
// fonts of other families do not carry at all. So where the best of those fonts carries one of the
// names and is as good as any font can be in what is ranked before them (here: whether a font is
// variable, and the language), no other font can beat it, and it is fontconfig's answer. Null
// where that does not hold, where the pattern holds another of the properties ranked first, or for
// a version of fontconfig whose ranking has not been checked: the caller then matches against
// every font. The caller destroys the match.
FcPattern* MatchAmongNamedFamilies(FcPattern* Pattern);

// Whether matching among the named families costs less than matching every font: not with a few
// hundred fonts, against the hundred family names a configuration gives a name.
bool WorthMatchingAmongNamedFamilies(FcPattern* Pattern);
