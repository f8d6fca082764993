// Reads screenshots of the real window for the shell tests, where ImageMagick alone would make the
// arithmetic unreadable. Each command prints what it saw in one German line and exits 0 when the
// condition holds, 1 when it does not, 2 on wrong use. Rectangles are X Y WIDTH HEIGHT in pixels of
// the screenshot.
//
//   pixel_probe ring WITH WITHOUT X Y W H DEPTH
//       WITH shows a ring DEPTH pixels wide along the rectangle's edge: one colour all round, every
//       pixel of it changed from WITHOUT, at least 3:1 against every pixel next to it in WITH.
//   pixel_probe same A B X Y W H
//       the rectangle is the same, pixel for pixel, in both screenshots.
//   pixel_probe text SHOT X Y W H HUE MIN_CONTRAST
//       the rectangle holds text on a background (its most frequent colour): the text's own colour,
//       the most frequent of the others, has the hue HUE (degrees, ±3) and at least MIN_CONTRAST
//       against the background. Prints both colours and the contrast.
//   pixel_probe colour SHOT X Y
//       prints the colour of one pixel as #rrggbb.
//   pixel_probe ink SHOT X Y W H
//       the rectangle holds text whose ink (pixels at least 1.5:1 against the rectangle's most
//       frequent colour) keeps off the rectangle's outermost rows and columns: a text cut by its
//       control's edge reaches them. Prints the ink's box within the rectangle.
//   pixel_probe mark WITH WITHOUT X Y W H MIN_PIXELS
//       WITH shows a mark along the rectangle's edge (its outer 3 pixels) that WITHOUT lacks: the most
//       frequent colour of the changed pixels there, on at least MIN_PIXELS pixels, at least 3:1
//       against what lies next to it in WITH: the colour filling the rectangle's inside and the one
//       around it (2 pixels outside). Prints the colours and the contrast.
//   pixel_probe strongest SHOT X Y W H MIN_CONTRAST
//       the rectangle holds text on a background (its most frequent colour) whose strongest pixel,
//       the one that stands out most, as the stems of a small font's glyphs do, reaches
//       MIN_CONTRAST against the background. Prints both colours and the contrast.
//   pixel_probe hue SHOT X Y W H HUE
//       prints how many pixels of the rectangle are of the hue HUE (±12°) and strongly coloured
//       (HSV saturation at least 100 of 255); always exits 0.

#include "Contrast.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

double Contrast(QRgb a, QRgb b) {
    return Contrast(QColor::fromRgb(a), QColor::fromRgb(b));
}
std::string Name(QRgb c) {
    return QColor::fromRgb(c).name().toStdString();
}

QImage Load(const char* file) {
    QImage image(QString::fromLocal8Bit(file));
    if (image.isNull()) {
        std::fprintf(stderr, "Bild nicht lesbar: %s\n", file);
        std::exit(2);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QRect Rect(char** args) {
    return QRect(std::atoi(args[0]), std::atoi(args[1]), std::atoi(args[2]), std::atoi(args[3]));
}

std::vector<QPoint> Band(const QRect& outer, int depth) {
    std::vector<QPoint> pixels;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (x < outer.left() + depth || x > outer.right() - depth || y < outer.top() + depth ||
                y > outer.bottom() - depth) {
                pixels.push_back({x, y});
            }
        }
    }
    return pixels;
}

int Ring(const QImage& with, const QImage& without, const QRect& edge, int depth) {
    const std::vector<QPoint> ring = Band(edge, depth);
    const QRgb colour = with.pixel(ring.front());
    int offColour = 0;
    int unchanged = 0;
    for (const QPoint p : ring) {
        offColour += with.pixel(p) != colour;
        unchanged += with.pixel(p) == without.pixel(p);
    }
    double least = 21;
    for (const QRect& next :
         {edge.adjusted(-depth, -depth, depth, depth), edge.adjusted(depth, depth, -depth, -depth)}) {
        for (const QPoint p : Band(next, depth)) {
            least = std::min(least, Contrast(colour, with.pixel(p)));
        }
    }
    std::printf(
        "Ring %s, %zu Pixel, davon %d in anderer Farbe und %d unverändert; Kontrast mindestens %.2f:1\n",
        Name(colour).c_str(), ring.size(), offColour, unchanged, least);
    return offColour == 0 && unchanged == 0 && least >= 3.0 ? 0 : 1;
}

int Same(const QImage& a, const QImage& b, const QRect& area) {
    int differ = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            differ += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    std::printf("%d Pixel verschieden\n", differ);
    return differ == 0 ? 0 : 1;
}

int Text(const QImage& shot, const QRect& area, int hue, double minimum) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[shot.pixel(x, y)];
        }
    }
    const auto byCount = [](const auto& a, const auto& b) {
        return a.second < b.second;
    };
    const auto background = std::max_element(counts.begin(), counts.end(), byCount);
    const QRgb back = background->first;
    counts.erase(background);
    if (counts.empty()) {
        std::printf("Kein Text, nur %s\n", Name(back).c_str());
        return 1;
    }
    const auto text = std::max_element(counts.begin(), counts.end(), byCount);
    const QColor colour = QColor::fromRgb(text->first);
    const double contrast = Contrast(text->first, back);
    const int seenHue = colour.hslHue();
    const int hueOff = std::min(std::abs(seenHue - hue), 360 - std::abs(seenHue - hue));
    std::printf("Text %s (%d Pixel, Farbton %d°) auf %s, Kontrast %.2f:1\n", Name(text->first).c_str(),
                text->second, seenHue, Name(back).c_str(), contrast);
    return text->second >= 50 && hueOff <= 3 && contrast >= minimum ? 0 : 1;
}

int Strongest(const QImage& shot, const QRect& area, double minimum) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[shot.pixel(x, y)];
        }
    }
    const auto byCount = [](const auto& a, const auto& b) {
        return a.second < b.second;
    };
    const QRgb back = std::max_element(counts.begin(), counts.end(), byCount)->first;
    QRgb strongest = back;
    for (const auto& entry : counts) {
        const QRgb rgb = entry.first;
        if (Contrast(rgb, back) > Contrast(strongest, back)) {
            strongest = rgb;
        }
    }
    const double contrast = Contrast(strongest, back);
    std::printf("Text %s auf %s, Kontrast %.2f:1\n", Name(strongest).c_str(), Name(back).c_str(), contrast);
    return contrast >= minimum ? 0 : 1;
}

int Ink(const QImage& shot, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[shot.pixel(x, y)];
        }
    }
    const QRgb back = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first;
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Contrast(shot.pixel(x, y), back) >= 1.5) {
                ink |= QRect(x - area.left(), y - area.top(), 1, 1);
            }
        }
    }
    if (ink.isNull()) {
        std::printf("Keine Schrift auf %s\n", Name(back).c_str());
        return 1;
    }
    const bool whole =
        ink.left() > 0 && ink.top() > 0 && ink.right() < area.width() - 1 && ink.bottom() < area.height() - 1;
    std::printf("Schrift in x %d..%d, y %d..%d von %d × %d auf %s: %s\n", ink.left(), ink.right(), ink.top(),
                ink.bottom(), area.width(), area.height(), Name(back).c_str(),
                whole ? "ganz" : "abgeschnitten");
    return whole ? 0 : 1;
}

// The most frequent colour of the pixels where keep says yes.
template <typename Keep>
QRgb MostFrequentWhere(const QImage& shot, const QRect& area, Keep keep, int* count = nullptr) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (keep(x, y)) {
                ++counts[shot.pixel(x, y)];
            }
        }
    }
    if (counts.empty()) {
        if (count != nullptr) {
            *count = 0;
        }
        return 0;
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (count != nullptr) {
        *count = most->second;
    }
    return most->first;
}

int Mark(const QImage& with, const QImage& without, const QRect& area, int minimum) {
    // The mark lies along the control's edge, within its outer three pixels: a ring or a frame.
    constexpr int band = 3;
    const QRect inner = area.adjusted(band, band, -band, -band);
    std::map<QRgb, int> changed;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!inner.contains(x, y) && with.pixel(x, y) != without.pixel(x, y)) {
                ++changed[with.pixel(x, y)];
            }
        }
    }
    // What lies next to it: the face inside, the window outside. The face is read two pixels
    // further in, past a mark wider than the band (a high-contrast ring two pixels wide inside a
    // default button's frame), which would otherwise be the most frequent colour of a face that a
    // style fills with a gradient.
    const QRgb face = MostFrequentWhere(with, inner.adjusted(2, 2, -2, -2), [](int, int) { return true; });
    const QRect outer = area.adjusted(-2, -2, 2, 2);
    const QRgb around = MostFrequentWhere(with, outer, [&](int x, int y) { return !area.contains(x, y); });
    // Of the colours that changed on enough pixels, the one that stands out most is the mark; a
    // style may tint the face next to it as well.
    QRgb mark = 0;
    int count = 0;
    double contrast = 0;
    for (const auto& [colour, pixels] : changed) {
        const double stands = std::min(Contrast(colour, face), Contrast(colour, around));
        if (pixels >= minimum && stands > contrast) {
            mark = colour;
            count = pixels;
            contrast = stands;
        }
    }
    if (count == 0) {
        std::printf("Keine Markierung: am Rand keine Farbe auf %d Pixeln verändert\n", minimum);
        return 1;
    }
    std::printf("Markierung %s am Rand (%d Pixel), innen %s, außen %s: Kontrast mindestens %.2f:1\n",
                Name(mark).c_str(), count, Name(face).c_str(), Name(around).c_str(), contrast);
    return contrast >= 3.0 ? 0 : 1;
}

int Hue(const QImage& shot, const QRect& area, int hue) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = QColor::fromRgb(shot.pixel(x, y));
            const int off = std::min(std::abs(c.hsvHue() - hue), 360 - std::abs(c.hsvHue() - hue));
            count += c.hsvHue() >= 0 && c.hsvSaturation() >= 100 && off <= 12;
        }
    }
    std::printf("%d\n", count);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "ring" && argc == 9) {
        return Ring(Load(argv[2]), Load(argv[3]), Rect(argv + 4), std::atoi(argv[8]));
    }
    if (command == "same" && argc == 8) {
        return Same(Load(argv[2]), Load(argv[3]), Rect(argv + 4));
    }
    if (command == "text" && argc == 9) {
        return Text(Load(argv[2]), Rect(argv + 3), std::atoi(argv[7]), std::atof(argv[8]));
    }
    if (command == "colour" && argc == 5) {
        std::printf("%s\n", Name(Load(argv[2]).pixel(std::atoi(argv[3]), std::atoi(argv[4]))).c_str());
        return 0;
    }
    if (command == "ink" && argc == 7) {
        return Ink(Load(argv[2]), Rect(argv + 3));
    }
    if (command == "mark" && argc == 9) {
        return Mark(Load(argv[2]), Load(argv[3]), Rect(argv + 4), std::atoi(argv[8]));
    }
    if (command == "strongest" && argc == 8) {
        return Strongest(Load(argv[2]), Rect(argv + 3), std::atof(argv[7]));
    }
    if (command == "hue" && argc == 8) {
        return Hue(Load(argv[2]), Rect(argv + 3), std::atoi(argv[7]));
    }
    std::fprintf(stderr, "Aufruf: %s ring|same|text|strongest|colour|ink|mark|hue ... (siehe Quelltext)\n",
                 argv[0]);
    return 2;
}
