#pragma once

#include <QIcon>

class QString;

// An icon of the one image at ResourcePath, a resource in the form of the window's icon property
// (width, height, then one ARGB word per pixel, not premultiplied), as controls/tools/IconPixels.cpp
// writes it at build time; a null icon when the resource is not one. The pixels stay where the
// resource lies, in the program's read-only data: nothing is decoded or copied.
QIcon IconFromResource(const QString& ResourcePath);
