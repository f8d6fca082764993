#include "StyleImages.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QStringList>

namespace {

// Whether the style, or the style a desktop's style wraps (qt6ct's does), is Fusion.
bool DrawsWithFusion(const QStyle* Style) {
    while (Style != nullptr) {
        if (Style->inherits("QFusionStyle")) {
            return true;
        }
        const auto* proxy = qobject_cast<const QProxyStyle*>(Style);
        Style = proxy != nullptr ? proxy->baseStyle() : nullptr;
    }
    return false;
}

// For its lifetime the toolkit looks for plugins in no folder. Plugins already loaded stay; a kind
// of plugin first asked for meanwhile is found once the folders are back.
class WithoutPluginFolders {
public:
    WithoutPluginFolders() : folders_(QCoreApplication::libraryPaths()) {
        QCoreApplication::setLibraryPaths({});
    }
    ~WithoutPluginFolders() { QCoreApplication::setLibraryPaths(folders_); }
    WithoutPluginFolders(const WithoutPluginFolders&) = delete;
    WithoutPluginFolders& operator=(const WithoutPluginFolders&) = delete;

private:
    QStringList folders_;
};

} // namespace

void ReadStyleImagesAhead(const QWidget& Window) {
    const auto* groupBox = Window.findChild<QGroupBox*>();
    if (groupBox == nullptr || !DrawsWithFusion(groupBox->style())) {
        return;
    }
    const WithoutPluginFolders noPlugins;
    // Loading a pixmap from a file puts it into the toolkit's cache, where the style's own load of
    // the same file finds it.
    const QPixmap frame(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
}
