#include "IconSizes.h"

#include "IconPropertyWords.h"
#include "IconResource.h"

#include <QApplication>
#include <QByteArrayView>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QResource>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace {

// The few functions of libxcb used here, taken from the copy the toolkit's X11 platform has loaded:
// linked into the program, the library would join the start of every process, and every symbol
// the dynamic linker looks up would be looked for in it too.
struct Xcb {
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    bool Loaded() const { return internAtom && internAtomReply && changeProperty && flush; }
};

Xcb LoadedXcb() {
    Xcb xcb;
    void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return xcb;
    }
    xcb.internAtom = reinterpret_cast<decltype(&xcb_intern_atom)>(dlsym(library, "xcb_intern_atom"));
    xcb.internAtomReply =
        reinterpret_cast<decltype(&xcb_intern_atom_reply)>(dlsym(library, "xcb_intern_atom_reply"));
    xcb.changeProperty =
        reinterpret_cast<decltype(&xcb_change_property)>(dlsym(library, "xcb_change_property"));
    xcb.flush = reinterpret_cast<decltype(&xcb_flush)>(dlsym(library, "xcb_flush"));
    dlclose(library); // the platform keeps it loaded
    return xcb;
}

// Writes the window's icon property itself, on X11, as the toolkit would (each size of the icon in
// its order: the classic drawing, then the sizes from the resources), but straight from the
// resources, which hold each size in the property's form already. The toolkit would build the whole
// property from a converted and detached copy of every image and a zero-filled list, which for
// these sizes costs more than everything else about them.
void WriteIconProperty(const Xcb& X, xcb_connection_t* Connection, const QWidget& Window,
                       const QImage& Classic, const std::vector<QByteArrayView>& Sizes) {
    static constexpr char name[] = "_NET_WM_ICON";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        X.internAtomReply(Connection, X.internAtom(Connection, 0, sizeof name - 1, name), nullptr),
        &std::free);
    if (!atom) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(Window.winId());
    const std::vector<std::uint32_t> classic = IconPropertyWords(Classic);
    X.changeProperty(Connection, XCB_PROP_MODE_REPLACE, window, atom->atom, XCB_ATOM_CARDINAL, 32,
                     static_cast<std::uint32_t>(classic.size()), classic.data());
    for (const QByteArrayView size : Sizes) {
        X.changeProperty(Connection, XCB_PROP_MODE_APPEND, window, atom->atom, XCB_ATOM_CARDINAL, 32,
                         static_cast<std::uint32_t>(size.size() / 4), size.data());
    }
    X.flush(Connection);
}

// Keeps the toolkit from rewriting a window's icon property when the application's icon changes.
class IconChangeBlocker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::ApplicationWindowIconChange || QObject::eventFilter(watched, event);
    }
};

void AddIconSizes(QWidget* Window, const QString& Folder) {
    QIcon icon = QApplication::windowIcon();
    const QList<QSize> classicSizes = icon.availableSizes();
    const QImage classic = classicSizes.size() == 1 ? icon.pixmap(classicSizes.front()).toImage() : QImage();
    const QDir sizes(Folder);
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
    // The sizes' data, in the program's read-only data, where each resource stays.
    std::vector<QByteArrayView> added;
    for (const QString& name : names) {
        const QResource resource(sizes.filePath(name));
        QImage image = IconResourceImage(resource);
        if (!image.isNull()) {
            added.emplace_back(resource.data(), resource.size());
            // Taken over as it is, without a converted copy: the window's icon property wants
            // exactly this format. Only the desktop shows them; the window never paints them.
            icon.addPixmap(QPixmap::fromImage(std::move(image), Qt::NoFormatConversion));
        }
    }
    if (icon.isNull()) {
        return;
    }
    // On X11 the window's property is written here, in the toolkit's form, when the icon had the
    // classic drawing alone before; elsewhere, and for every other window, the toolkit hands the
    // icon on itself.
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    const Xcb xcb = x11 != nullptr ? LoadedXcb() : Xcb();
    if (!xcb.Loaded() || x11->connection() == nullptr || Window == nullptr || classic.isNull()) {
        QApplication::setWindowIcon(icon);
        return;
    }
    IconChangeBlocker blocker;
    Window->installEventFilter(&blocker);
    QApplication::setWindowIcon(icon);
    Window->removeEventFilter(&blocker);
    WriteIconProperty(xcb, x11->connection(), *Window, classic, added);
}

// Watches a window for its first paint and then goes, leaving the work to the event loop: by the time
// it comes to it, the painted window is on the screen.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget& Window, QString Folder) : QObject(&Window), folder_(std::move(Folder)) {
        Window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp,
                               [window = QPointer<QWidget>(static_cast<QWidget*>(watched)),
                                folder = folder_] { AddIconSizes(window.data(), folder); });
            deleteLater();
        }
        return false;
    }

private:
    QString folder_;
};

} // namespace

void AddIconSizesAfterFirstPaint(QWidget& Window, const QString& Folder) {
    new FirstPaintWatcher(Window, Folder);
}
