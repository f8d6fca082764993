#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

// One image in the form the window's icon property holds it: width, height, then one 32-bit ARGB
// value (not premultiplied) per pixel, row by row. The build-time converter writes the icon's
// sizes in this form, and the library writes the classic icon in it at run time.
inline std::vector<std::uint32_t> IconPropertyWords(const QImage& Image) {
    const QImage image = Image.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint32_t> words;
    words.reserve(2 + static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    words.push_back(static_cast<std::uint32_t>(image.width()));
    words.push_back(static_cast<std::uint32_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        words.insert(words.end(), row, row + image.width());
    }
    return words;
}
