#pragma once

#include <algorithm>
#include <string_view>

namespace description {

// The name of a table's entry: its Name member, or the first half of a (name, value) pair.
template <class Entry>
std::string_view NameOf(const Entry& entry) {
    if constexpr (requires { entry.Name; }) {
        return entry.Name;
    } else {
        return entry.first;
    }
}

// The entry of a table with the given name, or nullptr. The reader's tables are short and written
// by hand, so a plain search beats any index.
template <class Table>
auto FindNamed(Table& entries, std::string_view name) -> decltype(&*std::begin(entries)) {
    const auto found = std::find_if(std::begin(entries), std::end(entries),
                                    [name](const auto& e) { return NameOf(e) == name; });
    return found == std::end(entries) ? nullptr : &*found;
}

} // namespace description
