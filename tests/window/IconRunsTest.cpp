// The run-length form of the icon sizes: what the build writes, the program reads back pixel for
// pixel, in pieces of any length; and bytes that are not a whole, consistent image are refused
// before a single pixel is decoded.

#include "IconRuns.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs is taken by value, so the caller's own reader stays where it was and can be handed over
// again for the next piece length. The last piece may be shorter than the buffer, whose tail then
// still holds older pixels; hence only the first n are appended. A result of 0 ends the loop, so
// Piece must be at least 1.
std::vector<std::uint32_t> DecodedInPieces(IconRuns Runs, std::size_t Piece) {
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> buffer(Piece);
    while (const std::size_t n = Runs.Next(buffer)) {
        pixels.insert(pixels.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return pixels;
}

// The span only borrows the vector's storage, so the vector must outlive it.
std::span<const std::byte> Bytes(const std::vector<std::uint32_t>& Words) {
    return std::as_bytes(std::span(Words));
}

struct Pattern {
    std::string name;
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

TEST(IconRuns, GiveBackEveryPixelInPiecesOfAnyLength) {
    constexpr std::uint32_t a = 0x00000000, b = 0xff336699, c = 0x80ffffff;
    std::vector<std::uint32_t> gradient(300);
    for (std::size_t i = 0; i < gradient.size(); ++i) {
        // 300 pixels go past what the lowest byte can count: the last is 0xff00012b, so neighbours
        // differ across that step too.
        gradient[i] = 0xff000000u | static_cast<std::uint32_t>(i);
    }
    const std::vector<Pattern> patterns = {
        {"one pixel", 1, 1, {b}},
        {"all one colour", 4, 3, std::vector<std::uint32_t>(12, c)},
        {"no two alike", 300, 1, gradient},
        {"pairs, which stay literal", 3, 2, {a, a, b, b, c, c}},
        {"runs of three at both ends", 3, 3, {a, a, a, b, c, b, c, c, c}},
        {"a run between literals", 8, 1, {b, c, a, a, a, a, c, b}},
    };
    for (const Pattern& pattern : patterns) {
        const std::vector<std::uint32_t> encoded =
            EncodeIconRuns(pattern.width, pattern.height, pattern.pixels);
        std::optional<IconRuns> runs = IconRuns::Read(Bytes(encoded));
        ASSERT_TRUE(runs.has_value()) << pattern.name;
        EXPECT_EQ(runs->Width(), pattern.width) << pattern.name;
        EXPECT_EQ(runs->Height(), pattern.height) << pattern.name;
        // Short pieces cut records apart: in "a run between literals" the first five pixels are b,
        // c, a, a, a, which leaves the fourth a for the next call. 4096 is longer than the largest
        // pattern.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{4096}}) {
            EXPECT_EQ(DecodedInPieces(*runs, piece), pattern.pixels)
                << pattern.name << ", pieces of " << piece;
        }
        // Once every pixel is out, nothing more comes until it starts again.
        std::vector<std::uint32_t> all(pattern.pixels.size());
        EXPECT_EQ(runs->Next(all), all.size()) << pattern.name;
        EXPECT_EQ(runs->Next(all), 0u) << pattern.name;
        runs->Rewind();
        EXPECT_EQ(runs->Next(all), all.size()) << pattern.name;
        EXPECT_EQ(all, pattern.pixels) << pattern.name;
    }
}

TEST(IconRuns, ShrinkFlatDrawings) {
    std::vector<std::uint32_t> flat(256 * 256, 0);
    for (std::size_t i = 100 * 256; i < 160 * 256; ++i) {
        flat[i] = 0xff2a7f3c;
    }
    // The drawing is three runs of 25600, 15360 and 24576 pixels. With two words for the size and
    // two for each run that makes 8 words, so the limit of 16 leaves some room.
    EXPECT_LE(EncodeIconRuns(256, 256, flat).size(), 16u);
}

TEST(IconRuns, RefuseBytesThatAreNotOneWholeImage) {
    // After width and height come records. With this bit set, the rest of the word counts repeats
    // of the one pixel that follows; without it, it counts the literal pixels that follow.
    constexpr std::uint32_t run = 0x8000'0000u;
    const std::vector<std::pair<std::string, std::vector<std::uint32_t>>> broken = {
        {"nothing", {}},
        {"a width alone", {2}},
        {"no pixels at all", {2, 1}},
        {"zero width", {0, 1}},
        {"zero height", {1, 0}},
        {"wider than 4096", {4097, 1, run | 4097, 7}},
        {"too few pixels", {2, 2, run | 3, 7}},
        {"too many pixels", {2, 2, run | 5, 7}},
        {"a record of no pixels", {2, 1, 0, run | 2, 7}},
        {"a run without its pixel", {2, 1, run | 2}},
        {"literals past the end", {2, 1, 2, 7}},
        {"a record after the last pixel", {2, 1, run | 2, 7, 1, 7}},
    };
    for (const auto& [name, words] : broken) {
        EXPECT_FALSE(IconRuns::Read(Bytes(words)).has_value()) << name;
    }
    // Bytes that are not a whole number of words.
    const std::vector<std::uint32_t> whole = {2, 1, run | 2, 7};
    // The same image is accepted at 16 bytes and refused at 15, so the length alone decides.
    EXPECT_TRUE(IconRuns::Read(Bytes(whole)).has_value());
    EXPECT_FALSE(IconRuns::Read(Bytes(whole).first(Bytes(whole).size() - 1)).has_value());
}

} // namespace
