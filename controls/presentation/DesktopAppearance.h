#pragma once

#include <QColor>
#include <functional>
#include <optional>

class QPalette;

// What the desktop says of the look its user wants beyond the palette, through the settings portal's
// appearance namespace (org.freedesktop.appearance) and, where the toolkit has it (Qt 6.10 and
// later), the toolkit's own contrast hint: whether the user asked for high contrast, and the accent
// colour (GNOME 47 and later). Read once when first asked and followed while the program runs.
struct DesktopAppearance {
    bool HighContrast = false;
    std::optional<QColor> Accent; // none where the desktop gives none
};

// The appearance as the desktop last said it. The first call reads it, on the thread of the
// application object, which must exist.
const DesktopAppearance& CurrentDesktopAppearance();

// Calls Changed on the application's thread whenever the appearance changes while the program
// runs, after CurrentDesktopAppearance() has taken the new values.
void OnDesktopAppearanceChanged(std::function<void()> Changed);

// The accent colour of the desktop for marks such as the focus ring: the portal's where it gives
// one; on Plasma, whose accent colour is its colour scheme's selection colour, the palette's
// highlight; none elsewhere.
std::optional<QColor> DesktopAccent(const QPalette& Palette);
