#include "IconSizes.h"

#include "IconBlocks.h"
#include "IconPropertyWords.h"
#include "IconSizesEngine.h"
#include "ProgramFile.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace {

// The few functions of libxcb used here, taken from the copy already loaded. The program does not
// link the library: as one of its own dependencies it would come early in the order in which the
// dynamic linker looks for every symbol of every library, and be searched for each of them.
struct Xcb {
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_grab_server) grabServer = nullptr;
    decltype(&xcb_ungrab_server) ungrabServer = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    bool Loaded() const {
        return internAtom && internAtomReply && changeProperty && grabServer && ungrabServer && flush;
    }
};

Xcb XcbFrom(void* Scope) {
    const auto take = [Scope]<typename Function>(const char* Name, Function& Into) {
        Into = reinterpret_cast<Function>(dlsym(Scope, Name));
    };
    Xcb xcb;
    take("xcb_intern_atom", xcb.internAtom);
    take("xcb_intern_atom_reply", xcb.internAtomReply);
    take("xcb_change_property", xcb.changeProperty);
    take("xcb_grab_server", xcb.grabServer);
    take("xcb_ungrab_server", xcb.ungrabServer);
    take("xcb_flush", xcb.flush);
    return xcb;
}

Xcb LoadedXcb() {
    // Where the toolkit's own libraries brought libxcb in at start (through Xlib, as Debian builds
    // them), its functions are found among everything loaded; opening the library by name costs
    // more than writing the whole icon.
    if (const Xcb xcb = XcbFrom(RTLD_DEFAULT); xcb.Loaded()) {
        return xcb;
    }
    // Otherwise only the X11 platform has it, in a scope of its own.
    void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return {};
    }
    const Xcb xcb = XcbFrom(library);
    dlclose(library); // the platform keeps it loaded
    return xcb;
}

// Writes the window's icon property itself, on X11, as the toolkit would (each size of the icon in
// its order: the classic drawing, then the sizes from the resources), decoding the sizes a few
// thousand pixels at a time into one small buffer and appending each piece to the property. The
// toolkit would first build the whole property in memory, from a decoded copy of every size.
// Other clients must never read a size half written: the server is held for the few requests
// that write the property, so that they see it before or after, never between.
void WriteIconProperty(const Xcb& X, xcb_connection_t* Connection, const QWidget& Window,
                       const QImage& Classic, std::vector<IconBlocks> Sizes) {
    static constexpr char name[] = "_NET_WM_ICON";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        X.internAtomReply(Connection, X.internAtom(Connection, 0, sizeof name - 1, name), nullptr),
        &std::free);
    if (!atom) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(Window.winId());
    const auto append = [&](std::span<const std::uint32_t> Words) {
        X.changeProperty(Connection, XCB_PROP_MODE_APPEND, window, atom->atom, XCB_ATOM_CARDINAL, 32,
                         static_cast<std::uint32_t>(Words.size()), Words.data());
    };
    const std::vector<std::uint32_t> classic = IconPropertyWords(Classic);
    X.grabServer(Connection);
    X.changeProperty(Connection, XCB_PROP_MODE_REPLACE, window, atom->atom, XCB_ATOM_CARDINAL, 32,
                     static_cast<std::uint32_t>(classic.size()), classic.data());
    std::array<std::uint32_t, 4096> pixels;
    for (IconBlocks& size : Sizes) {
        const std::array<std::uint32_t, 2> header = {static_cast<std::uint32_t>(size.Width()),
                                                     static_cast<std::uint32_t>(size.Height())};
        append(header);
        size.Rewind();
        while (const std::size_t decoded = size.Next(pixels)) {
            append(std::span(pixels).first(decoded));
        }
    }
    X.ungrabServer(Connection);
    X.flush(Connection);
}

// A size of the icon where it lies in the program's file.
class IconBytesInProgramFile : public IconBytes {
public:
    IconBytesInProgramFile(std::shared_ptr<const ProgramFile> File, const ProgramFile::Section& Section)
        : file_(std::move(File)), offset_(Section.Offset), size_(static_cast<std::size_t>(Section.Size)) {}

    std::size_t Size() const override { return size_; }

protected:
    bool CopyAt(std::size_t Offset, std::span<std::byte> Into) const override {
        return file_->ReadAt(offset_ + Offset, Into);
    }

private:
    std::shared_ptr<const ProgramFile> file_;
    std::uint64_t offset_;
    std::size_t size_;
};

// The icon's sizes from the program's file, smallest first.
std::vector<IconBlocks> IconSizesOf(const QString& Name) {
    const std::shared_ptr<const ProgramFile> file = ProgramFile::Running();
    if (!file) {
        return {};
    }
    const std::string prefix = ".icon." + Name.toStdString() + ".";
    std::vector<std::pair<int, IconBlocks>> sizes;
    for (const ProgramFile::Section& section : file->UnloadedSections(prefix)) {
        const std::string_view size = std::string_view(section.Name).substr(prefix.size());
        int side = 0;
        const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), side);
        if (error != std::errc() || end != size.data() + size.size()) {
            continue; // not a size's section
        }
        if (std::optional<IconBlocks> blocks =
                IconBlocks::Read(std::make_shared<IconBytesInProgramFile>(file, section))) {
            sizes.emplace_back(side, std::move(*blocks));
        }
    }
    // Smallest first, as the classic size came first.
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<IconBlocks> ordered;
    for (auto& [side, blocks] : sizes) {
        ordered.push_back(std::move(blocks));
    }
    return ordered;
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

void AddIconSizes(QWidget* Window, const QString& Name) {
    const QIcon classicIcon = QApplication::windowIcon();
    const QList<QSize> classicSizes = classicIcon.availableSizes();
    const QPixmap classic = classicSizes.size() == 1 ? classicIcon.pixmap(classicSizes.front()) : QPixmap();
    std::vector<IconBlocks> sizes = IconSizesOf(Name);
    if (sizes.empty()) {
        return;
    }
    const QIcon icon(new IconSizesEngine(classic, sizes));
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
    WriteIconProperty(xcb, x11->connection(), *Window, classic.toImage(), std::move(sizes));
}

// Watches a window for its first paint and then goes, leaving the work to the event loop: by the time
// it comes to it, the painted window is on the screen.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget& Window, QString Name) : QObject(&Window), name_(std::move(Name)) {
        Window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp,
                               [window = QPointer<QWidget>(static_cast<QWidget*>(watched)), name = name_] {
                                   AddIconSizes(window.data(), name);
                               });
            deleteLater();
        }
        return false;
    }

private:
    QString name_;
};

} // namespace

void AddIconSizesAfterFirstPaint(QWidget& Window, const QString& Name) {
    new FirstPaintWatcher(Window, Name);
}
