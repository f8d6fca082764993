// In Fusion a group box's frame is an image of the toolkit's resources. The library reads it before
// the window is first painted, with the toolkit's own PNG reader: the window looks exactly as when the
// style reads the image itself, painting it loads no image-format plugin, and afterwards the toolkit
// finds every installed plugin again.

#include "StyleImages.h"

#include "MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmapCache>

namespace {

// The image-format plugins this process has loaded, by their files.
QStringList LoadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "/proc/self/maps lässt sich nicht lesen";
        return {};
    }
    QStringList loaded;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0 && !loaded.contains(QString::fromUtf8(line.mid(at)))) {
            loaded << QString::fromUtf8(line.mid(at));
        }
    }
    return loaded;
}

QString ImagePluginFolder() {
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats");
}

TEST(StyleImages, TheFramesArePaintedWithoutImagePluginsAndLookAsTheStyleDrawsThem) {
    if (!QApplication::style()->inherits("QFusionStyle")) {
        GTEST_SKIP() << "der Stil ist nicht Fusion, sondern " << QApplication::style()->name().toStdString();
    }
    const QStringList installed = QDir(ImagePluginFolder()).entryList({QStringLiteral("*.so")}, QDir::Files);
    if (installed.isEmpty()) {
        GTEST_SKIP() << "in " << ImagePluginFolder().toStdString() << " liegen keine Bildformat-Module";
    }
    ASSERT_EQ(LoadedImagePlugins(), QStringList()) << "before the window is built";
    QPixmapCache::clear();
    const QStringList folders = QCoreApplication::libraryPaths();

    TForm1 form(Application);
    QWidget* window = WidgetAs<QWidget>(form);
    ReadStyleImagesAhead(*window);
    EXPECT_EQ(QCoreApplication::libraryPaths(), folders) << "the plugin folders are back";
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QImage readAhead = window->grab().toImage();
    EXPECT_EQ(LoadedImagePlugins(), QStringList()) << "painted with the frame read ahead";

    // Without the image in its cache, the style reads it itself.
    QPixmapCache::clear();
    const QImage readByStyle = window->grab().toImage();
    EXPECT_EQ(readAhead, readByStyle) << "the frames read ahead look as the style's own";

    // The toolkit knows each installed plugin's format again: those whose file names say it.
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    const std::pair<const char*, const char*> byFile[] = {
        {"libqgif.so", "gif"}, {"libqico.so", "ico"}, {"libqjpeg.so", "jpeg"}, {"libqsvg.so", "svg"}};
    int checked = 0;
    for (const auto& [file, format] : byFile) {
        if (installed.contains(QLatin1String(file))) {
            EXPECT_TRUE(formats.contains(format)) << format << " from " << file;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "none of the installed plugins is one of those named here: "
                          << installed.join(u' ').toStdString();
}

} // namespace
