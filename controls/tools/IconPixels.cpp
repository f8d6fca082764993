// Build-time converter: reads an image with the toolkit's own decoder and writes its pixels in the
// form the window's icon property holds them, so that the program wraps them when it runs instead
// of decoding an image format: width, height, then one 32-bit ARGB value (not premultiplied) per
// pixel, row by row, each word in the byte order of the machine that builds (and runs) the program.
//   icon_pixels [--as-pixmap | --blocks] INPUT OUTPUT
// --blocks writes the same pixels in blocks of eight (see presentation/IconBlocks.h), which the program
// decodes a piece at a time when it hands the icon on.
// --as-pixmap writes the pixels as the toolkit hands them on after it has made a screen pixmap of
// the image, which holds colours premultiplied by their opacity: a fully transparent pixel keeps no
// colour. The classic drawing was always given to the window that way, and its property stays the
// same word for word.
#include "IconBlocks.h"
#include "IconPropertyWords.h"

#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

int main(int argc, char** argv) {
    const bool asPixmap = argc == 4 && std::strcmp(argv[1], "--as-pixmap") == 0;
    const bool asBlocks = argc == 4 && std::strcmp(argv[1], "--blocks") == 0;
    if (argc != 3 && !asPixmap && !asBlocks) {
        std::fprintf(stderr, "Aufruf: %s [--as-pixmap | --blocks] BILD AUSGABE\n", argv[0]);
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
    std::vector<std::uint32_t> words = IconPropertyWords(image);
    if (asBlocks && (image.width() * image.height()) % 8 != 0) {
        std::fprintf(stderr, "%s: %s hat keine durch acht teilbare Zahl von Pixeln\n", argv[0], input);
        return 1;
    }
    if (asBlocks) {
        words = EncodeIconBlocks(image.width(), image.height(), std::span(words).subspan(2));
    }
    QFile output(QString::fromLocal8Bit(outputName));
    const auto bytes = static_cast<qint64>(words.size() * sizeof(std::uint32_t));
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(reinterpret_cast<const char*>(words.data()), bytes) != bytes) {
        std::fprintf(stderr, "%s: %s lässt sich nicht schreiben\n", argv[0], outputName);
        return 1;
    }
    return 0;
}
