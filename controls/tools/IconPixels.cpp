// Build-time converter: reads an image with the toolkit's own decoder and writes its pixels in the
// form the window's icon property holds them, so that the program wraps them when it runs instead
// of decoding an image format: width, height, then one 32-bit ARGB value (not premultiplied) per
// pixel, row by row, each word in the byte order of the machine that builds (and runs) the program.
//   icon_pixels INPUT OUTPUT
#include "IconPropertyWords.h"

#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: %s BILD AUSGABE\n", argv[0]);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s lässt sich nicht als Bild lesen\n", argv[0], argv[1]);
        return 1;
    }
    const std::vector<std::uint32_t> words = IconPropertyWords(image);
    QFile output(QString::fromLocal8Bit(argv[2]));
    const auto bytes = static_cast<qint64>(words.size() * sizeof(std::uint32_t));
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(reinterpret_cast<const char*>(words.data()), bytes) != bytes) {
        std::fprintf(stderr, "%s: %s lässt sich nicht schreiben\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
