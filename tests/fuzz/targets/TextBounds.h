#pragma once

// What both fuzz targets check of a place that the reader reports: that it lies inside the text.

#include "reader/SourcePosition.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace fuzzing {

// Ends the run as a crash, which libFuzzer reports with the input that caused it.
[[noreturn]] inline void Violated(const char* what, description::SourcePosition at) {
    std::fprintf(stderr, "Eigenschaft verletzt: %s (Zeile %d, Spalte %d)\n", what, at.Line, at.Column);
    std::abort();
}

// Where a position may lie in a text: lines count from 1 and end at a line feed; a column counts
// characters from 1, and each character takes at least one byte, so the column is at most the byte
// length of its line plus one (the place just after its last character).
class Bounds {
public:
    explicit Bounds(std::string_view text) {
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) {
                lineLengths_.push_back(text.size() - start);
                return;
            }
            lineLengths_.push_back(end - start);
            start = end + 1;
        }
    }

    bool Contains(description::SourcePosition at) const {
        if (at.Line < 1 || at.Column < 1) {
            return false;
        }
        const auto line = static_cast<std::size_t>(at.Line);
        return line <= lineLengths_.size() &&
               static_cast<std::size_t>(at.Column) <= lineLengths_[line - 1] + 1;
    }

    void Check(description::SourcePosition at, const char* what) const {
        if (!Contains(at)) {
            Violated(what, at);
        }
    }

private:
    std::vector<std::size_t> lineLengths_;
};

} // namespace fuzzing
