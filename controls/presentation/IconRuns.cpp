#include "IconRuns.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::uint32_t kRepeated = 0x8000'0000u;
constexpr std::size_t kWord = sizeof(std::uint32_t);

// Resources are not always word-aligned: every word is read through a copy.
std::uint32_t WordAt(std::span<const std::byte> Bytes, std::size_t Offset) {
    std::uint32_t word;
    std::memcpy(&word, Bytes.data() + Offset, kWord);
    return word;
}

// Fills N words with one pixel, eight at a time: nearly every pixel of the icon sizes lies in a run,
// and a word at a time would make filling them the dearest part of handing the icon on.
void FillWords(std::uint32_t* Out, std::size_t N, std::uint32_t Pixel) {
    const std::array<std::uint32_t, 8> eight = {Pixel, Pixel, Pixel, Pixel, Pixel, Pixel, Pixel, Pixel};
    for (; N >= eight.size(); N -= eight.size(), Out += eight.size()) {
        std::memcpy(Out, eight.data(), sizeof eight);
    }
    std::memcpy(Out, eight.data(), N * kWord);
}

} // namespace

std::optional<IconRuns> IconRuns::Read(std::span<const std::byte> Bytes) {
    if (Bytes.size() < 2 * kWord || Bytes.size() % kWord != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = WordAt(Bytes, 0);
    const std::uint32_t height = WordAt(Bytes, kWord);
    if (width == 0 || width > 4096 || height == 0 || height > 4096) {
        return std::nullopt;
    }
    const std::span<const std::byte> records = Bytes.subspan(2 * kWord);
    const std::uint64_t pixels = std::uint64_t{width} * height;
    std::uint64_t given = 0;
    // A record's count word, then one pixel for a run or its pixels for literals, each inside the
    // bytes. The sum cannot wrap: every count is below 2^31, and there are fewer records than bytes.
    const std::byte* record = records.data();
    const std::byte* const end = record + records.size();
    while (record < end) {
        std::uint32_t word;
        std::memcpy(&word, record, kWord);
        const std::uint32_t count = word & ~kRepeated;
        const std::size_t payload = (word & kRepeated) != 0 ? 1 : count;
        if (count == 0 || payload >= static_cast<std::size_t>(end - record) / kWord) {
            return std::nullopt;
        }
        given += count;
        record += (1 + payload) * kWord;
    }
    if (given != pixels) {
        return std::nullopt;
    }
    return IconRuns(records, static_cast<int>(width), static_cast<int>(height));
}

IconRuns::IconRuns(std::span<const std::byte> Records, int Width, int Height)
    : records_(Records), width_(Width), height_(Height) {
}

std::size_t IconRuns::Next(std::span<std::uint32_t> Out) {
    // The state in locals for the loop, written back once: the record at hand is a run or literals
    // with left_ pixels still to give.
    std::uint32_t* out = Out.data();
    std::uint32_t* const end = out + Out.size();
    std::size_t offset = offset_;
    std::size_t left = left_;
    bool repeated = repeated_;
    std::uint32_t pixel = runPixel_;
    while (out < end) {
        if (left == 0) {
            if (offset == records_.size()) {
                break;
            }
            const std::uint32_t record = WordAt(records_, offset);
            left = record & ~kRepeated;
            repeated = (record & kRepeated) != 0;
            offset += kWord;
            if (repeated) {
                pixel = WordAt(records_, offset);
                offset += kWord;
            }
        }
        const std::size_t n = std::min(left, static_cast<std::size_t>(end - out));
        if (repeated) {
            FillWords(out, n, pixel);
        } else {
            std::memcpy(out, records_.data() + offset, n * kWord);
            offset += n * kWord;
        }
        out += n;
        left -= n;
    }
    offset_ = offset;
    left_ = left;
    repeated_ = repeated;
    runPixel_ = pixel;
    return static_cast<std::size_t>(out - Out.data());
}

void IconRuns::Rewind() {
    offset_ = 0;
    left_ = 0;
}

std::vector<std::uint32_t> EncodeIconRuns(int Width, int Height, std::span<const std::uint32_t> Pixels) {
    std::vector<std::uint32_t> words = {static_cast<std::uint32_t>(Width),
                                        static_cast<std::uint32_t>(Height)};
    std::size_t literalStart = 0; // where the pixels not yet written begin
    const auto writeLiterals = [&](std::size_t End) {
        if (End > literalStart) {
            words.push_back(static_cast<std::uint32_t>(End - literalStart));
            words.insert(words.end(), Pixels.begin() + static_cast<std::ptrdiff_t>(literalStart),
                         Pixels.begin() + static_cast<std::ptrdiff_t>(End));
        }
    };
    std::size_t i = 0;
    while (i < Pixels.size()) {
        std::size_t end = i + 1;
        while (end < Pixels.size() && Pixels[end] == Pixels[i]) {
            ++end;
        }
        // A run of two takes as many words as two literal pixels, and would break a literal record.
        if (end - i >= 3) {
            writeLiterals(i);
            words.push_back(kRepeated | static_cast<std::uint32_t>(end - i));
            words.push_back(Pixels[i]);
            literalStart = end;
        }
        i = end;
    }
    writeLiterals(Pixels.size());
    return words;
}
