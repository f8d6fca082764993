#pragma once

// Reading what the screen shows: contrast ratios as the accessibility guidelines define them, and
// the pixels of a region of a window, at the density it is drawn in.

#include "Contrast.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

// What the window shows of a widget and a margin of pixels around it, in device pixels.
inline QImage GrabWithMargin(const QWidget* widget, int margin) {
    const QRect area(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return widget->window()
        ->grab(area.adjusted(-margin, -margin, margin, margin))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// How many pixels of each colour an image region holds.
inline std::map<QRgb, int> ColourCounts(const QImage& image, const QRect& region) {
    std::map<QRgb, int> counts;
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xff000000u];
        }
    }
    return counts;
}

inline QColor MostFrequent(const std::map<QRgb, int>& counts) {
    const auto top = std::max_element(counts.begin(), counts.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
    return top == counts.end() ? QColor() : QColor::fromRgb(top->first);
}

// The "darker" colour scheme that qt6ct ships, every role of it, as a desktop with a dark theme
// hands it to the program.
inline QPalette DarkPalette() {
    static const char* const roles[] = {"#ffffff", "#424245", "#979797",  "#5e5c5b", "#302f2e", "#4a4947",
                                        "#ffffff", "#ffffff", "#ffffff",  "#3d3d3d", "#222020", "#e7e4e0",
                                        "#12608a", "#f9f9f9", "#0986d3",  "#a70b06", "#5c5b5a", "#ffffff",
                                        "#3f3f36", "#ffffff", "#80ffffff"};
    QPalette palette;
    for (int role = 0; role < static_cast<int>(std::size(roles)); ++role) {
        const QColor colour = QColor::fromString(roles[role]);
        palette.setColor(QPalette::All, static_cast<QPalette::ColorRole>(role), colour);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return palette;
}
