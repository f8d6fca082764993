#include "IconSizes.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// The image held by one resource in the icon property's form, or a null image if it is not one.
// The pixels stay where the resource lies, in the program's read-only data; only a resource that
// does not lie on a word boundary is copied, since the toolkit reads the pixels as words.
QImage WrappedPixels(const QResource& Resource) {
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
    if (reinterpret_cast<std::uintptr_t>(data + 8) % alignof(std::uint32_t) != 0) {
        return wrapped.copy();
    }
    return wrapped;
}

void AddIconSizes() {
    QIcon icon = QApplication::windowIcon();
    const QDir sizes(":/MAINICON");
    // Filtered by hand: a wildcard filter would compile a regular expression, and bringing in the
    // code for that costs more resident memory than everything else about the listing.
    QStringList names;
    for (const QString& name : sizes.entryList(QDir::Files)) {
        if (name.endsWith(u".argb")) {
            names.push_back(name);
        }
    }
    // Smallest first, as the classic size came first: "16.argb" before "128.argb".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QStringView(a).chopped(5).toInt() < QStringView(b).chopped(5).toInt();
    });
    for (const QString& name : names) {
        QImage image = WrappedPixels(QResource(sizes.filePath(name)));
        if (!image.isNull()) {
            // Taken over as it is, without a converted copy: the window's icon property wants
            // exactly this format, so handing the sizes to the desktop needs no converted copy
            // either. Only the desktop shows them; the window never paints them.
            icon.addPixmap(QPixmap::fromImage(std::move(image), Qt::NoFormatConversion));
        }
    }
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
}

// Watches a window for its first paint and then goes, leaving the work to the event loop: by the time
// it comes to it, the painted window is on the screen.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget& Window) : QObject(&Window) { Window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, AddIconSizes);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void AddIconSizesAfterFirstPaint(QWidget& Window) {
    new FirstPaintWatcher(Window);
}
