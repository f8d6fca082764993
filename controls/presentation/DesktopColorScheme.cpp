#include "DesktopColorScheme.h"

#include "DesktopAppearance.h"
#include "ReadableColor.h"

#include <QApplication>
#include <QPalette>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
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

// A high-contrast palette in the manner of the desktops' own: black on white, or white on black for a
// user who also prefers dark windows, the selection in the desktop's accent where it stands out
// enough, else in a strong blue on white and yellow on black. Greyed text still reaches 7:1, and a
// greyed field lies on a face a shade apart from the window's, so that it still reads as greyed.
QPalette OwnHighContrastPalette(bool dark) {
    const QColor face = dark ? QColor(0, 0, 0) : QColor(255, 255, 255);
    const QColor text = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    QColor selection = dark ? QColor(0xff, 0xff, 0x00) : QColor(0x00, 0x3d, 0xb8);
    if (const auto& accent = CurrentDesktopAppearance().Accent;
        accent && ContrastRatio(*accent, face) >= 4.5) {
        selection = *accent;
    }
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, QColor colour) {
        palette.setColor(QPalette::All, role, colour);
    };
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                                     QPalette::Button, QPalette::ToolTipBase, QPalette::Light}) {
        set(role, face);
    }
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
          QPalette::BrightText, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
        set(role, text);
    }
    set(QPalette::Midlight, dark ? QColor(0x30, 0x30, 0x30) : QColor(0xd0, 0xd0, 0xd0));
    set(QPalette::PlaceholderText, dark ? QColor(0xb0, 0xb0, 0xb0) : QColor(0x50, 0x50, 0x50));
    set(QPalette::Highlight, selection);
    set(QPalette::HighlightedText, StrongestAgainst(selection));
    set(QPalette::Link, dark ? QColor(0x80, 0xc0, 0xff) : QColor(0x00, 0x00, 0xc0));
    set(QPalette::LinkVisited, dark ? QColor(0xe0, 0xa0, 0xff) : QColor(0x60, 0x00, 0x90));
    const QColor greyed = dark ? QColor(0xb0, 0xb0, 0xb0) : QColor(0x4d, 0x4d, 0x4d);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, greyed);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     dark ? QColor(0x1a, 0x1a, 0x1a) : QColor(0xeb, 0xeb, 0xeb));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, greyed);
    return palette;
}

// The platform theme's palette, kept while one of ours stands in its place, and ours as the toolkit
// holds it (with the roles it filled in from its own).
std::optional<QPalette> themePalette;
std::optional<QPalette> ownPalette;

bool PrefersDark() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    return false; // the toolkit reports no preference before 6.5
#endif
}

void Follow() {
    const QPalette current = QApplication::palette();
    if (!ownPalette || current != *ownPalette) {
        // The platform theme's own, or a new one it handed over since ours was set.
        themePalette = current;
        ownPalette.reset();
    }
    QPalette wanted = *themePalette;
    bool own = false;
    if (PrefersDark() && !IsDarkPalette(wanted)) {
        wanted = OwnDarkPalette();
        own = true;
    }
    if (CurrentDesktopAppearance().HighContrast && !IsHighContrastPalette(wanted)) {
        wanted = OwnHighContrastPalette(IsDarkPalette(wanted));
        own = true;
    }
    if (!own) {
        if (ownPalette) {
            ownPalette.reset();
            QApplication::setPalette(*themePalette);
        }
        return;
    }
    if (ownPalette && wanted == *ownPalette) {
        return;
    }
    QApplication::setPalette(wanted);
    ownPalette = QApplication::palette();
}

} // namespace

void FollowDesktopColorScheme() {
    Follow();
    // Later, once the platform theme has handed over its own palette for the new scheme, if any.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp,
                     [] { QTimer::singleShot(0, qApp, Follow); });
#endif
    OnDesktopAppearanceChanged([] {
        Follow();
        // The focus ring's accent colour is read as it is painted.
        for (QWidget* widget : QApplication::allWidgets()) {
            widget->update();
        }
    });
}
