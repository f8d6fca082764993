#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// An icon image in blocks of eight pixels, as the build writes the window icon's larger sizes. The
// drawings are mostly flat colour: a block of one colour takes one word, or none when it has the
// colour of the pixel before it, so the whole icon takes a third of its pixels' size. Every block is
// decoded in a few instructions, with no search through runs.
//
// The form, in words of the machine's byte order: width, height, then a code of two bits a block
// (sixteen to a word, the first block in the lowest bits), then the blocks' pixels in order:
//   0  eight times the pixel before the block (transparent black before the first): no word
//   1  eight times one pixel: that word
//   2  eight pixels as they are: eight words
// The pixels themselves are those of the window's icon property (one 32-bit ARGB word a pixel, not
// premultiplied, row by row); width × height must be a multiple of eight, as for every icon size a
// desktop asks for.
class IconBlocks {
public:
    // The image in Bytes, checked whole: a null result unless its size is 1 to 4096 pixels a side, a
    // multiple of eight pixels in all, every code is one of the three, and the pixel words are exactly
    // as many as the codes ask for.
    static std::optional<IconBlocks> Read(std::span<const std::byte> Bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Writes the next pixels into Out, as many as fit and as are left, and says how many it wrote;
    // 0 once every pixel has been given. Only the pixels written are decoded.
    std::size_t Next(std::span<std::uint32_t> Out);

    // Starts again at the first pixel.
    void Rewind();

private:
    IconBlocks(std::span<const std::byte> Codes, std::span<const std::byte> Pixels, int Width, int Height);

    // Decodes the next Count blocks into Out, which has room for them.
    void DecodeBlocks(std::uint32_t* Out, std::size_t Count);

    std::span<const std::byte> codes_;
    std::span<const std::byte> pixels_;
    int width_ = 0;
    int height_ = 0;
    std::size_t blocks_ = 0;              // blocks in the image
    std::size_t block_ = 0;               // the next block to decode
    std::size_t pixelOffset_ = 0;         // where its pixel words begin in pixels_
    std::uint32_t previous_ = 0;          // the pixel before it
    std::array<std::uint32_t, 8> held_{}; // a block decoded for a piece that had no room for all of it
    std::size_t heldFrom_ = 8;            // its first pixel not yet given; 8 when none is held
};

// The block form of a Width × Height image whose pixels are Pixels, row by row; Width × Height must be
// a multiple of eight.
std::vector<std::uint32_t> EncodeIconBlocks(int Width, int Height, std::span<const std::uint32_t> Pixels);
