#pragma once

#include <QIcon>
#include <QString>

// An icon from an XPM image among the program's resources; a null icon when there is none. It is
// decoded straight from its strings: given as a file, it would go through the image-format plugins,
// whose loading costs more start-up time than everything else about the icon.
QIcon XpmIcon(const QString& ResourcePath);
