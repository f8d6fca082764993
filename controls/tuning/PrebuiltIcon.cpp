#include "PrebuiltIcon.h"

#include "TuningLog.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// The image a resource holds in the icon property's form, or a null image where it is not one.
QImage IconResourceImage(const QResource& Resource) {
    if (!Resource.isValid() || Resource.compressionAlgorithm() != QResource::NoCompression ||
        Resource.size() < 8) {
        return {};
    }
    const uchar* data = Resource.data();
    std::uint32_t size[2];
    std::memcpy(size, data, sizeof size);
    const auto pixels = static_cast<qint64>(size[0]) * size[1];
    if (size[0] == 0 || size[0] > 4096 || size[1] == 0 || size[1] > 4096 ||
        Resource.size() != 8 + 4 * pixels) {
        return {};
    }
    const QImage wrapped(data + 8, static_cast<int>(size[0]), static_cast<int>(size[1]),
                         static_cast<qsizetype>(size[0]) * 4, QImage::Format_ARGB32);
    // The toolkit reads the pixels as words: only a resource off a word boundary is copied.
    if (reinterpret_cast<std::uintptr_t>(data + 8) % alignof(std::uint32_t) != 0) {
        return wrapped.copy();
    }
    return wrapped;
}

} // namespace

QIcon PrebuiltIcon(const QString& Name, bool ClassicOnly) {
    const QString folder = QStringLiteral(":/icons/") + Name;
    QStringList files = ClassicOnly ? QStringList{QStringLiteral("32.argb")}
                                    : QDir(folder).entryList({QStringLiteral("*.argb")});
    // Smallest first, as the toolkit lists the sizes it reads from image files.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.section(u'.', 0, 0).toInt() < b.section(u'.', 0, 0).toInt();
    });
    QIcon icon;
    for (const QString& file : files) {
        QImage image = IconResourceImage(QResource(folder + u'/' + file));
        if (image.isNull()) {
            qCInfo(TuningLog, "Das Symbol %s/%s ist keines in der Form der Fenstereigenschaft",
                   qUtf8Printable(folder), qUtf8Printable(file));
            return {};
        }
        // As it is, without a converted copy: the window's icon property wants exactly this format.
        icon.addPixmap(QPixmap::fromImage(std::move(image), Qt::NoFormatConversion));
    }
    return icon;
}
