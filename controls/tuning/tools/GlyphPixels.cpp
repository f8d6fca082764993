// Build-time drawer of the buttons' glyphs: draws each glyph as the library draws it for a button
// at one pixel per point on the light palette's face, in colour and as the disabled outline, and
// writes the pixels as C++ arrays that presentation/PrebuiltGlyphs.cpp wraps when the program runs.
// The usual button then shows its glyph without drawing a vector shape at start-up.
//   glyph_pixels OUTPUT
#include "Glyphs.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr std::array kGlyphs = {Glyph::CheckMark, Glyph::CurvedArrows, Glyph::OpenDoor};

std::string Words(const QImage& Image) {
    std::string text;
    char word[16];
    for (int y = 0; y < Image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(Image.constScanLine(y));
        text += "        ";
        for (int x = 0; x < Image.width(); ++x) {
            std::snprintf(word, sizeof word, "0x%08x,", static_cast<unsigned>(row[x]));
            text += word;
        }
        text += "\n";
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s AUSGABE\n", argv[0]);
        return 2;
    }
    // Glyph one first, in the order of the enumeration; each in colour, then disabled.
    std::string pixels;
    std::array<int, 2> formats{-1, -1};
    for (const Glyph glyph : kGlyphs) {
        const QImage colour = DrawGlyph(glyph, 1.0);
        const std::array<QImage, 2> variants{colour, OutlineGlyph(colour)};
        pixels += "    {\n";
        for (std::size_t variant = 0; variant < variants.size(); ++variant) {
            const QImage& image = variants[variant];
            if (image.size() != QSize(GlyphSize, GlyphSize) || image.depth() != 32 ||
                (formats[variant] >= 0 && formats[variant] != image.format())) {
                std::fprintf(stderr, "%s: Zeichen %d in unerwarteter Form\n", argv[0],
                             static_cast<int>(glyph));
                return 1;
            }
            formats[variant] = image.format();
            pixels += "     {\n" + Words(image) + "     },\n";
        }
        pixels += "    },\n";
    }
    std::string text = "// Written at build time by controls/tools/GlyphPixels.cpp.\n";
    text += "inline constexpr int kGlyphSide = " + std::to_string(GlyphSize) + ";\n";
    text += "inline constexpr int kGlyphFormats[2] = {" + std::to_string(formats[0]) + ", " +
            std::to_string(formats[1]) + "};\n";
    text += "alignas(4) inline constexpr std::uint32_t kGlyphPixels[" + std::to_string(kGlyphs.size()) +
            "][2][" + std::to_string(GlyphSize * GlyphSize) + "] = {\n" + pixels + "};\n";
    std::FILE* output = std::fopen(argv[1], "w");
    if (output == nullptr || std::fputs(text.c_str(), output) < 0 || std::fclose(output) != 0) {
        std::fprintf(stderr, "%s: %s lässt sich nicht schreiben\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
