#include "IconResource.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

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

QIcon IconFromResource(const QString& ResourcePath) {
    QImage image = IconResourceImage(QResource(ResourcePath));
    if (image.isNull()) {
        return {};
    }
    // As it is, without a converted copy: the window's icon property wants exactly this format.
    return QIcon(QPixmap::fromImage(std::move(image), Qt::NoFormatConversion));
}
