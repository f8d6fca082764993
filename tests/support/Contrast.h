#pragma once

// The contrast ratio of two colours as the accessibility guidelines define it, from 1 (the same
// luminance) to 21 (black on white). The tests keep a formula of their own, written from the
// guidelines, so that they check the library's readable colours rather than repeat them.

#include <QColor>
#include <algorithm>
#include <cmath>

inline double ChannelLinear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double RelativeLuminance(const QColor& c) {
    return 0.2126 * ChannelLinear(c.red()) + 0.7152 * ChannelLinear(c.green()) +
           0.0722 * ChannelLinear(c.blue());
}
inline double Contrast(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
