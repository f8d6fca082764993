#include "DesktopColorScheme.h"

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)

#include "ReadableColor.h"

#include <QApplication>
#include <QPalette>
#include <QStyleHints>
#include <QTimer>
#include <optional>

namespace {

// A dark palette in the manner of the dark themes of GNOME and Plasma: light text on dark grey
// faces, buttons a little lighter than the window, the selection blue.
QPalette OwnDarkPalette() {
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, QColor colour) {
        palette.setColor(QPalette::All, role, colour);
    };
    set(QPalette::Window, QColor(0x35, 0x35, 0x35));
    set(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    set(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    set(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    set(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    set(QPalette::ToolTipText, QColor(0xf0, 0xf0, 0xf0));
    set(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    set(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    set(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    set(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    set(QPalette::BrightText, QColor(0xff, 0x55, 0x55));
    set(QPalette::Light, QColor(0x50, 0x50, 0x50));
    set(QPalette::Midlight, QColor(0x44, 0x44, 0x44));
    set(QPalette::Mid, QColor(0x2e, 0x2e, 0x2e));
    set(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    set(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
    set(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    set(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    set(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    set(QPalette::LinkVisited, QColor(0xc0, 0x9a, 0xf0));
    // Greyed text still reads as text (3.6:1 on the window), yet plainly apart from enabled text.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(0x8a, 0x8a, 0x8a));
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    return palette;
}

// The platform theme's palette, kept while ours stands in its place.
std::optional<QPalette> themePalette;

void Follow() {
    const bool prefersDark = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
    if (prefersDark && !themePalette && !IsDarkPalette(QApplication::palette())) {
        themePalette = QApplication::palette();
        QApplication::setPalette(OwnDarkPalette());
    } else if (!prefersDark && themePalette) {
        QApplication::setPalette(*themePalette);
        themePalette.reset();
    }
}

} // namespace

void FollowDesktopColorScheme() {
    Follow();
    // Later, once the platform theme has handed over its own palette for the new scheme, if any.
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp,
                     [] { QTimer::singleShot(0, qApp, Follow); });
}

#else

void FollowDesktopColorScheme() {
}

#endif
