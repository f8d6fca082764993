#pragma once

#include <QFont>
#include <fontconfig/fontconfig.h>
#include <vector>

// The fonts of a family the toolkit needs, to choose among them for a font of that family as it
// would among all of them. The toolkit takes the style nearest to the font in weight, slant and
// width, and a font that names no width asks for the normal one. Where the family has, in the normal
// width, every weight and slant that it has in any other width, from the same foundry, each font of
// another width has a twin of the normal width that is as near to such a font in all but the width
// and nearer in that: it is never the toolkit's choice and is left out. A font that names its style,
// or another width, and a family with a variable font, a bitmap font or a font that does not say
// its width, weight and slant keep every font of the family. The fonts kept stay in their order.
std::vector<FcPattern*> StylesToHold(const QFont& Font, const std::vector<FcPattern*>& Fonts);
