#pragma once

#include <QFont>

// Replaces the font's family by the installed family that the toolkit would end up showing for it:
// the family itself if it is installed, else the first installed of the toolkit's substitutes for
// it, else the family that the user's fontconfig configuration picks for the name (its alias rules
// and preferences decide). Asked for a family that is not installed, the toolkit would find the
// same one by sorting every installed font against the name, which on a desktop with many fonts
// takes longer than all the rest of the start-up; here one fontconfig match per name and style
// suffices, once per process. A font with several families, or none, is left as it is.
void ResolveFamily(QFont& Font);
