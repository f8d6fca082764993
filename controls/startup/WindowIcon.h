#pragma once

#include <QIcon>

class QString;

// The application icon as the toolkit reads image files: every image in the resource folder
// ":/icons/<Name>" (the classic drawing and the sizes the build drew of the vector icon), each
// read by the toolkit's own image readers when a size is first asked for. A null icon where the
// folder holds no image.
QIcon WindowIcon(const QString& Name);
