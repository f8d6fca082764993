#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// Where an image's bytes lie. The window icon's sizes lie in the program's file, out of its memory,
// and are read a piece at a time; a test's lie in memory.
class IconBytes {
public:
    virtual ~IconBytes() = default;
    virtual std::size_t Size() const = 0;
    // Copies Into.size() bytes from Offset; false unless all of them lie within Size() and could be
    // read.
    bool ReadAt(std::size_t Offset, std::span<std::byte> Into) const {
        return Offset <= Size() && Into.size() <= Size() - Offset && CopyAt(Offset, Into);
    }

protected:
    // Copies Into.size() bytes from Offset, which lie within Size(); false if they cannot be read.
    virtual bool CopyAt(std::size_t Offset, std::span<std::byte> Into) const = 0;
};

// Bytes in memory that outlive every use of them.
class IconBytesInMemory : public IconBytes {
public:
    explicit IconBytesInMemory(std::span<const std::byte> Bytes) : bytes_(Bytes) {}
    std::size_t Size() const override { return bytes_.size(); }

protected:
    bool CopyAt(std::size_t Offset, std::span<std::byte> Into) const override;

private:
    std::span<const std::byte> bytes_;
};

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
    // as many as the codes ask for. Only the size and the codes are read now, the pixels as they are
    // decoded.
    static std::optional<IconBlocks> Read(std::shared_ptr<const IconBytes> Bytes);
    // The same for bytes in memory that outlive the result.
    static std::optional<IconBlocks> Read(std::span<const std::byte> Bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Writes the next pixels into Out, as many as fit and as are left, and says how many it wrote;
    // 0 once every pixel has been given. Only the pixels written are decoded. Pixel words that can no
    // longer be read (a file cut short since) come out transparent: the image stays whole.
    std::size_t Next(std::span<std::uint32_t> Out);

    // Starts again at the first pixel.
    void Rewind();

private:
    IconBlocks(std::shared_ptr<const IconBytes> Bytes, std::vector<std::uint32_t> Codes, std::size_t PixelsAt,
               int Width, int Height);

    // Decodes the next Count blocks into Out, which has room for them, reading their pixel words a
    // buffer at a time.
    void Decode(std::uint32_t* Out, std::size_t Count);
    // How many of the next blocks, up to Count, have their pixel words within Room words, and how many
    // words those are.
    std::pair<std::size_t, std::size_t> Fitting(std::size_t Count, std::size_t Room) const;
    // Decodes the next Count blocks from their pixel words, Words.
    void DecodeBlocks(std::uint32_t* Out, std::size_t Count, const std::uint32_t* Words);

    std::shared_ptr<const IconBytes> bytes_;
    std::vector<std::uint32_t> codes_;
    std::size_t pixelsAt_ = 0; // where the pixel words begin in bytes_
    int width_ = 0;
    int height_ = 0;
    std::size_t blocks_ = 0;              // blocks in the image
    std::size_t block_ = 0;               // the next block to decode
    std::size_t pixelWord_ = 0;           // its first pixel word, counted from the first
    std::uint32_t previous_ = 0;          // the pixel before it
    std::array<std::uint32_t, 8> held_{}; // a block decoded for a piece that had no room for all of it
    std::size_t heldFrom_ = 8;            // its first pixel not yet given; 8 when none is held
};

// The block form of a Width × Height image whose pixels are Pixels, row by row; Width × Height must be
// a multiple of eight.
std::vector<std::uint32_t> EncodeIconBlocks(int Width, int Height, std::span<const std::uint32_t> Pixels);
