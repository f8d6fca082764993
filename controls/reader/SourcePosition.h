#pragma once

namespace description {

// A place in a description: line and column both count from 1; columns count characters, not bytes.
struct SourcePosition {
    int Line = 1;
    int Column = 1;
    bool operator==(const SourcePosition&) const = default;
};

} // namespace description
