#pragma once

#include <QIcon>
#include <QImage>

class QResource;
class QString;

// An image that one of the program's resources holds in the form of the window's icon property
// (width, height, then one ARGB word per pixel, not premultiplied), as controls/tools/IconPixels.cpp
// writes it at build time; a null image if the resource is not one. The pixels stay where the
// resource lies, in the program's read-only data: nothing is decoded or copied.
QImage IconResourceImage(const QResource& Resource);

// An icon of the one image at ResourcePath, taken over as it lies; a null icon when there is none.
QIcon IconFromResource(const QString& ResourcePath);
