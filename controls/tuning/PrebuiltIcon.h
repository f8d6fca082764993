#pragma once

#include <QIcon>

class QString;

// The window icon as the build made its pixels (tuning/tools/IconPixels.cpp): each size a resource
// ":/icons/<Name>/<size>.argb" in the form of the window's icon property (width, height, then one
// ARGB word per pixel), wrapped where it lies in the program's read-only data: nothing is decoded or
// copied, and the toolkit needs no image reader for it. The toolkit writes the icon property from
// these pixels word for word as it would from the images they were made of.
//
// Only the classic drawing (32 × 32), or every size the resources hold; a null icon where none of
// them is such a resource.
QIcon PrebuiltIcon(const QString& Name, bool ClassicOnly);
