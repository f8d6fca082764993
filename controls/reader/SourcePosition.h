#pragma once

#include <string>
#include <string_view>

namespace description {

// A name or value as messages quote it.
inline std::string Quoted(std::string_view Text) {
    return "„" + std::string(Text) + "“";
}

// A place in a description: line and column both count from 1; columns count characters, not bytes.
struct SourcePosition {
    int Line = 1;
    int Column = 1;
    bool operator==(const SourcePosition&) const = default;
};

// What is wrong with a description, and where.
struct Fault {
    SourcePosition Position;
    std::string Message;
};

} // namespace description
