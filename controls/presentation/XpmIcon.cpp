/*
 * Builds an icon from the quoted strings found in the text of an XPM file; what stands between the
 * strings is ignored.
 */
#include "XpmIcon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <vector>

QIcon XpmIcon(const QString& ResourcePath) {
    QFile file(ResourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = file.readAll();
    std::vector<QByteArray> strings;
    for (qsizetype open = text.indexOf('"'); open >= 0; open = text.indexOf('"', open + 1)) {
        const qsizetype close = text.indexOf('"', open + 1);
        if (close < 0) {
            return {};
        }
        strings.push_back(text.mid(open + 1, close - open - 1));
        open = close;
    }
    // These pointers borrow from the byte arrays in strings, which must stay alive and unchanged
    // until the image is built.
    std::vector<const char*> lines;
    for (const QByteArray& line : strings) {
        lines.push_back(line.constData());
    }
    lines.push_back(nullptr);
    const QImage image(lines.data());
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
