#include "IconSizes.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

void AddIconSizes() {
    QIcon icon = QApplication::windowIcon();
    const QDir sizes(":/MAINICON");
    // Filtered by hand: a wildcard filter would compile a regular expression, and bringing in the
    // code for that costs more resident memory than everything else about the listing.
    QStringList names;
    for (const QString& name : sizes.entryList(QDir::Files)) {
        if (name.endsWith(u".png")) {
            names.push_back(name);
        }
    }
    // Smallest first, as the classic size came first: "16.png" before "128.png".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).baseName().toInt() < QFileInfo(b).baseName().toInt();
    });
    for (const QString& name : names) {
        QImageReader reader(sizes.filePath(name), "png");
        QImage image = reader.read();
        if (!image.isNull()) {
            // Taken over as decoded, without a converted copy: the window's icon property wants
            // exactly this format (ARGB, not premultiplied), so handing the sizes to the desktop
            // needs no converted copy either. Only the desktop shows them; the window never
            // paints them.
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
