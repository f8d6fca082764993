#pragma once

#include <QFont>

// Replaces the font's family by the installed family that the toolkit would end up showing for it:
// the family itself if the toolkit's font database has it, else the first of the toolkit's
// substitutes for it that it has, else the family of the font that the user's fontconfig
// configuration matches to the name (its alias rules and preferences decide, as they do for the
// toolkit). Asked for a family that is not installed, the toolkit finds the same one by sorting
// every installed font against the name, which on a desktop with many fonts costs more than the
// rest of the start-up; one fontconfig match per name and style suffices, once per process. A font
// with several families, or none, is left as it is.
void ResolveFamily(QFont& Font);
