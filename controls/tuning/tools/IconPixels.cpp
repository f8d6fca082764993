// Build-time converter: reads an image with the toolkit's own decoder and writes its pixels in the
// form the window's icon property holds them, so that the program wraps them when it runs instead
// of decoding an image format: width, height, then one 32-bit ARGB value (not premultiplied) per
// pixel, row by row, each word in the byte order of the machine that builds (and runs) the program.
//   icon_pixels [--as-pixmap] INPUT OUTPUT
// --as-pixmap writes the pixels as the toolkit hands them on after it has made a screen pixmap of
// the image, which holds colours premultiplied by their opacity: a fully transparent pixel keeps no
// colour, and a half transparent one the colour that survives the premultiplication. That is what
// the toolkit writes into the window's icon property from an icon read from the image file, so the
// property is the same word for word either way.
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// One image in the form of the window's icon property.
std::vector<std::uint32_t> IconPropertyWords(const QImage& Image) {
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

} // namespace

int main(int argc, char** argv) {
    const bool asPixmap = argc == 4 && std::strcmp(argv[1], "--as-pixmap") == 0;
    if (argc != 3 && !asPixmap) {
        std::fprintf(stderr, "Aufruf: %s [--as-pixmap] BILD AUSGABE\n", argv[0]);
        return 2;
    }
    const char* input = argv[argc - 2];
    const char* outputName = argv[argc - 1];
    QImage image(QString::fromLocal8Bit(input));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s lässt sich nicht als Bild lesen\n", argv[0], input);
        return 1;
    }
    if (asPixmap && image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    const std::vector<std::uint32_t> words = IconPropertyWords(image);
    QFile output(QString::fromLocal8Bit(outputName));
    const auto bytes = static_cast<qint64>(words.size() * sizeof(std::uint32_t));
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(reinterpret_cast<const char*>(words.data()), bytes) != bytes) {
        std::fprintf(stderr, "%s: %s lässt sich nicht schreiben\n", argv[0], outputName);
        return 1;
    }
    return 0;
}
