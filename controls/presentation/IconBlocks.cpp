#include "IconBlocks.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kWord = sizeof(std::uint32_t);
constexpr std::size_t kBlock = 8;
constexpr std::size_t kCodesPerWord = 16;
constexpr std::uint32_t kLowBits = 0x5555'5555u;

enum Code : std::uint32_t { kAsBefore = 0, kOneColour = 1, kAsTheyAre = 2 };

// Resources are not always word-aligned: every word is read through a copy.
std::uint32_t WordAt(std::span<const std::byte> Bytes, std::size_t Offset) {
    std::uint32_t word;
    std::memcpy(&word, Bytes.data() + Offset, kWord);
    return word;
}

// Four pixels in one vector register, where the machine has them (a GCC and Clang extension).
using FourPixels = std::uint32_t __attribute__((vector_size(16)));

FourPixels Four(std::uint32_t Pixel) {
    return FourPixels{Pixel, Pixel, Pixel, Pixel};
}

// The bits set in a word, counted in a few instructions: without a popcount instruction in the
// machine's baseline, std::popcount calls a generic routine of the compiler's library.
std::size_t BitsSet(std::uint32_t Word) {
    Word = Word - ((Word >> 1) & 0x5555'5555u);
    Word = (Word & 0x3333'3333u) + ((Word >> 2) & 0x3333'3333u);
    Word = (Word + (Word >> 4)) & 0x0f0f'0f0fu;
    return (Word * 0x0101'0101u) >> 24;
}

std::size_t CodeWords(std::size_t Blocks) {
    return (Blocks + kCodesPerWord - 1) / kCodesPerWord;
}

} // namespace

std::optional<IconBlocks> IconBlocks::Read(std::span<const std::byte> Bytes) {
    if (Bytes.size() < 2 * kWord || Bytes.size() % kWord != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = WordAt(Bytes, 0);
    const std::uint32_t height = WordAt(Bytes, kWord);
    if (width == 0 || width > 4096 || height == 0 || height > 4096 || (width * height) % kBlock != 0) {
        return std::nullopt;
    }
    const std::size_t blocks = std::size_t{width} * height / kBlock;
    const std::size_t codeBytes = CodeWords(blocks) * kWord;
    if (Bytes.size() - 2 * kWord < codeBytes) {
        return std::nullopt;
    }
    const std::span<const std::byte> codes = Bytes.subspan(2 * kWord, codeBytes);
    // Sixteen codes at a time: the low and the high bit of each, counted.
    std::size_t words = 0;
    for (std::size_t i = 0; i < codes.size() / kWord; ++i) {
        std::uint32_t word = WordAt(codes, i * kWord);
        if (i == codes.size() / kWord - 1 && blocks % kCodesPerWord != 0) {
            // The codes past the last block must be 0.
            const std::uint32_t used = (1u << (2 * (blocks % kCodesPerWord))) - 1;
            if ((word & ~used) != 0) {
                return std::nullopt;
            }
        }
        const std::uint32_t low = word & kLowBits;
        const std::uint32_t high = (word >> 1) & kLowBits;
        if ((low & high) != 0) {
            return std::nullopt;
        }
        words += BitsSet(low) + kBlock * BitsSet(high);
    }
    const std::span<const std::byte> pixels = Bytes.subspan(2 * kWord + codeBytes);
    if (pixels.size() != words * kWord) {
        return std::nullopt;
    }
    return IconBlocks(codes, pixels, static_cast<int>(width), static_cast<int>(height));
}

IconBlocks::IconBlocks(std::span<const std::byte> Codes, std::span<const std::byte> Pixels, int Width,
                       int Height)
    : codes_(Codes), pixels_(Pixels), width_(Width), height_(Height),
      blocks_(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) / kBlock) {
}

void IconBlocks::DecodeBlocks(std::uint32_t* Out, std::size_t Count) {
    // The state in locals: this loop is nearly all the work of handing the icon on. A block of one
    // colour is written as two times four pixels, from four copies of the colour kept at hand.
    const std::byte* pixels = pixels_.data() + pixelOffset_;
    std::uint32_t previous = previous_;
    FourPixels four = Four(previous);
    std::size_t block = block_;
    for (const std::size_t last = block + Count; block < last;) {
        // The blocks of one word of codes, or what is left of it.
        const std::size_t first = block % kCodesPerWord;
        std::uint32_t codes = WordAt(codes_, block / kCodesPerWord * kWord) >> (2 * first);
        const std::size_t blocks = std::min(kCodesPerWord - first, last - block);
        for (std::size_t i = 0; i < blocks; ++i, Out += kBlock) {
            const std::uint32_t code = codes & 3;
            codes >>= 2;
            if (code == kAsTheyAre) {
                std::memcpy(Out, pixels, kBlock * kWord);
                pixels += kBlock * kWord;
                previous = Out[kBlock - 1];
                four = Four(previous);
                continue;
            }
            if (code == kOneColour) {
                std::memcpy(&previous, pixels, kWord);
                pixels += kWord;
                four = Four(previous);
            }
            std::memcpy(Out, &four, sizeof four);
            std::memcpy(Out + 4, &four, sizeof four);
        }
        block += blocks;
    }
    block_ = block;
    pixelOffset_ = static_cast<std::size_t>(pixels - pixels_.data());
    previous_ = previous;
}

std::size_t IconBlocks::Next(std::span<std::uint32_t> Out) {
    std::uint32_t* out = Out.data();
    std::uint32_t* const end = out + Out.size();
    // First what is left of a block that the last piece had no room for.
    const std::size_t fromHeld = std::min(kBlock - heldFrom_, Out.size());
    std::copy_n(held_.begin() + static_cast<std::ptrdiff_t>(heldFrom_), fromHeld, out);
    heldFrom_ += fromHeld;
    out += fromHeld;
    // Then whole blocks straight into the piece.
    const std::size_t whole = std::min(static_cast<std::size_t>(end - out) / kBlock, blocks_ - block_);
    DecodeBlocks(out, whole);
    out += whole * kBlock;
    // And a block for the piece's end that does not fit whole: decoded aside, given in part.
    if (out < end && block_ < blocks_) {
        DecodeBlocks(held_.data(), 1);
        heldFrom_ = static_cast<std::size_t>(end - out);
        std::copy_n(held_.begin(), heldFrom_, out);
        out = end;
    }
    return static_cast<std::size_t>(out - Out.data());
}

void IconBlocks::Rewind() {
    block_ = 0;
    pixelOffset_ = 0;
    previous_ = 0;
    heldFrom_ = kBlock;
}

std::vector<std::uint32_t> EncodeIconBlocks(int Width, int Height, std::span<const std::uint32_t> Pixels) {
    const std::size_t blocks = Pixels.size() / kBlock;
    std::vector<std::uint32_t> words = {static_cast<std::uint32_t>(Width),
                                        static_cast<std::uint32_t>(Height)};
    const std::size_t codesAt = words.size();
    words.resize(codesAt + CodeWords(blocks), 0);
    std::uint32_t previous = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::span<const std::uint32_t> block = Pixels.subspan(b * kBlock, kBlock);
        const bool oneColour =
            std::all_of(block.begin(), block.end(), [&](std::uint32_t p) { return p == block[0]; });
        Code code = kAsTheyAre;
        if (oneColour && block[0] == previous) {
            code = kAsBefore;
        } else if (oneColour) {
            code = kOneColour;
            words.push_back(block[0]);
        } else {
            words.insert(words.end(), block.begin(), block.end());
        }
        words[codesAt + b / kCodesPerWord] |= static_cast<std::uint32_t>(code) << (2 * (b % kCodesPerWord));
        previous = block[kBlock - 1];
    }
    return words;
}
