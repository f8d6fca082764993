/*
 * Assembles an icon from all files in the resource folder of that name; a missing or empty folder
 * gives an empty icon.
 */
#include "WindowIcon.h"

#include <QDir>
#include <QString>
#include <algorithm>

QIcon WindowIcon(const QString& Name) {
    const QDir folder(QStringLiteral(":/icons/") + Name);
    QStringList files = folder.entryList(QDir::Files);
    // Smallest first: the files are named by their size.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        // Compared as numbers, since as text "128.png" would come before "16.png".
        return a.section(u'.', 0, 0).toInt() < b.section(u'.', 0, 0).toInt();
    });
    QIcon icon;
    for (const QString& file : files) {
        icon.addFile(folder.filePath(file));
    }
    return icon;
}
