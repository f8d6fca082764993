#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// An icon image in run-length form, as the build writes the window icon's larger sizes: the icon
// drawings are mostly flat colour, so a run of equal pixels takes two words instead of a word a
// pixel, and the whole icon a ninth of its pixels' size. The pixels themselves are those of the
// window's icon property (one 32-bit ARGB word a pixel, not premultiplied, row by row).
//
// The form, in words of the machine's byte order: width, height, then records until every pixel is
// given. A record's first word is a count N > 0; with the top bit set, the next word is one pixel
// repeated N times, without it, the next N words are N pixels as they are.
class IconRuns {
public:
    // The image in Bytes, checked whole: a null result unless its size is 1 to 4096 pixels a side and
    // its records give exactly width × height pixels and end exactly where the bytes end.
    static std::optional<IconRuns> Read(std::span<const std::byte> Bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Writes the next pixels into Out, as many as fit and as are left, and says how many it wrote;
    // 0 once every pixel has been given. The pixels are read straight from the bytes, which stay as
    // they are: only the pixels written are ever decoded.
    std::size_t Next(std::span<std::uint32_t> Out);

    // Starts again at the first pixel.
    void Rewind();

private:
    IconRuns(std::span<const std::byte> Records, int Width, int Height);

    std::span<const std::byte> records_;
    int width_ = 0;
    int height_ = 0;
    std::size_t offset_ = 0;     // where the next record begins in records_
    std::size_t left_ = 0;       // pixels left in the current record
    bool repeated_ = false;      // whether the current record is a run
    std::uint32_t runPixel_ = 0; // the pixel of the current run
};

// The run-length form of a Width × Height image whose pixels are Pixels, row by row: runs of at least
// three equal pixels become runs, everything else literal records.
std::vector<std::uint32_t> EncodeIconRuns(int Width, int Height, std::span<const std::uint32_t> Pixels);
