// The icon sizes in blocks of eight pixels: what the build writes, the program reads back pixel for
// pixel, in pieces of any length; and bytes that are not a whole, consistent image are refused
// before a single pixel is decoded.

#include "IconBlocks.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::uint32_t> DecodedInPieces(IconBlocks Blocks, std::size_t Piece) {
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> buffer(Piece);
    while (const std::size_t n = Blocks.Next(buffer)) {
        pixels.insert(pixels.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return pixels;
}

std::span<const std::byte> Bytes(const std::vector<std::uint32_t>& Words) {
    return std::as_bytes(std::span(Words));
}

struct Pattern {
    std::string name;
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

std::vector<std::uint32_t> Repeated(std::uint32_t Pixel, std::size_t Count) {
    return std::vector<std::uint32_t>(Count, Pixel);
}

std::vector<std::uint32_t> Joined(std::initializer_list<std::vector<std::uint32_t>> Parts) {
    std::vector<std::uint32_t> joined;
    for (const auto& part : Parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

TEST(IconBlocks, GiveBackEveryPixelInPiecesOfAnyLength) {
    constexpr std::uint32_t clear = 0x00000000, blue = 0xff336699, glass = 0x80ffffff;
    std::vector<std::uint32_t> gradient(24 * 24);
    for (std::size_t i = 0; i < gradient.size(); ++i) {
        gradient[i] = 0xff000000u | static_cast<std::uint32_t>(i * 97);
    }
    std::vector<std::uint32_t> wide(64 * 48);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        wide[i] = 0xff000000u | static_cast<std::uint32_t>(i * 7919);
    }
    const std::vector<Pattern> patterns = {
        {"transparent throughout, no pixel word at all", 8, 2, Repeated(clear, 16)},
        {"one colour throughout", 4, 4, Repeated(glass, 16)},
        {"no two alike", 24, 24, gradient},
        {"no two alike, more pixel words than are read at a time", 64, 48, wide},
        {"one colour after literals ending in it, and after another one colour", 8, 4,
         Joined({{clear, blue, blue, blue, blue, blue, blue, blue},
                 Repeated(blue, 8),
                 Repeated(glass, 8),
                 {blue, glass, blue, glass, clear, clear, clear, clear}})},
        // More than sixteen blocks: the codes take a second word, half of which stays unused.
        {"codes over two words", 24, 8,
         Joined({Repeated(blue, 100), Repeated(glass, 60), Repeated(clear, 32)})},
    };
    for (const Pattern& pattern : patterns) {
        const std::vector<std::uint32_t> encoded =
            EncodeIconBlocks(pattern.width, pattern.height, pattern.pixels);
        std::optional<IconBlocks> blocks = IconBlocks::Read(Bytes(encoded));
        ASSERT_TRUE(blocks.has_value()) << pattern.name;
        EXPECT_EQ(blocks->Width(), pattern.width) << pattern.name;
        EXPECT_EQ(blocks->Height(), pattern.height) << pattern.name;
        for (const std::size_t piece : std::vector<std::size_t>{1, 2, 5, 8, 13, 4096}) {
            EXPECT_EQ(DecodedInPieces(*blocks, piece), pattern.pixels)
                << pattern.name << ", pieces of " << piece;
        }
        // Once every pixel is out, nothing more comes until it starts again, also after a piece
        // that ended inside a block.
        std::vector<std::uint32_t> first(3);
        EXPECT_EQ(blocks->Next(first), 3u) << pattern.name;
        blocks->Rewind();
        std::vector<std::uint32_t> all(pattern.pixels.size());
        EXPECT_EQ(blocks->Next(all), all.size()) << pattern.name;
        EXPECT_EQ(blocks->Next(all), 0u) << pattern.name;
        EXPECT_EQ(all, pattern.pixels) << pattern.name;
    }
}

// Bytes of which only the first Readable can be read, as of a file cut short after it was opened.
class BytesCutShort : public IconBytes {
public:
    BytesCutShort(std::span<const std::byte> Bytes, std::size_t Readable)
        : bytes_(Bytes), readable_(Readable) {}
    std::size_t Size() const override { return bytes_.Size(); }

protected:
    bool CopyAt(std::size_t Offset, std::span<std::byte> Into) const override {
        return Offset + Into.size() <= readable_ && bytes_.ReadAt(Offset, Into);
    }

private:
    IconBytesInMemory bytes_;
    std::size_t readable_;
};

TEST(IconBlocks, GiveTransparentPixelsWhereTheBytesCanNoLongerBeRead) {
    std::vector<std::uint32_t> pixels(64 * 48);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i * 7919);
    }
    const std::vector<std::uint32_t> encoded = EncodeIconBlocks(64, 48, pixels);
    // The size and the codes can be read, and the pixels' first read; the rest cannot.
    const std::size_t codes = 2 + 64 * 48 / 8 / 16;
    std::optional<IconBlocks> blocks = IconBlocks::Read(
        std::make_shared<BytesCutShort>(Bytes(encoded), (codes + 1024) * sizeof(std::uint32_t)));
    ASSERT_TRUE(blocks.has_value());
    const std::vector<std::uint32_t> decoded = DecodedInPieces(*blocks, 4096);
    ASSERT_EQ(decoded.size(), pixels.size()) << "the image stays whole";
    EXPECT_TRUE(std::equal(decoded.begin(), decoded.begin() + 1024, pixels.begin()));
    EXPECT_TRUE(std::all_of(decoded.begin() + 1024, decoded.end(), [](std::uint32_t p) { return p == 0; }));
}

TEST(IconBlocks, ShrinkFlatDrawings) {
    std::vector<std::uint32_t> flat(256 * 256, 0);
    for (std::size_t i = 100 * 256; i < 160 * 256; ++i) {
        flat[i] = 0xff2a7f3c;
    }
    // The size, the codes, and the two colours.
    EXPECT_EQ(EncodeIconBlocks(256, 256, flat).size(), 2u + 256 * 256 / 8 / 16 + 2);
}

TEST(IconBlocks, RefuseBytesThatAreNotOneWholeImage) {
    // Two blocks (4 × 4 pixels): codes 1 and 2 need one and eight pixel words.
    const std::vector<std::uint32_t> whole = {4, 4, 0b10'01, 7, 1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(IconBlocks::Read(Bytes(whole)).has_value());
    const std::vector<std::pair<std::string, std::vector<std::uint32_t>>> broken = {
        {"nothing", {}},
        {"a width alone", {4}},
        {"no codes", {4, 4}},
        {"zero width", {0, 4, 0}},
        {"zero height", {4, 0, 0}},
        {"wider than 4096", {4104, 1, 0}},
        {"pixels not a multiple of eight", {3, 3, 0}},
        {"a code that means nothing", {4, 4, 0b11'00}},
        {"a code past the last block", {4, 4, 0b01'00'00}},
        {"a pixel word too few", {4, 4, 0b10'01, 7, 1, 2, 3, 4, 5, 6, 7}},
        {"a pixel word too many", {4, 4, 0b10'01, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& [name, words] : broken) {
        EXPECT_FALSE(IconBlocks::Read(Bytes(words)).has_value()) << name;
    }
    EXPECT_FALSE(IconBlocks::Read(Bytes(whole).first(Bytes(whole).size() - 1)).has_value())
        << "bytes that are not a whole number of words";
}

} // namespace
