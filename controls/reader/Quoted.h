#pragma once

#include <string>
#include <string_view>

namespace description {

// A name or value as every German message of the library quotes it: „name“.
inline std::string Quoted(std::string_view Text) {
    return "„" + std::string(Text) + "“";
}

} // namespace description
