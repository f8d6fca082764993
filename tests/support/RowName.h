#pragma once

// The name of one row of a parameterised test: the row's own name, as a test name may be written
// (letters, digits and "_"), so that each row runs, passes and fails as a test of its own that can
// be chosen by name: "columns count characters, not bytes" becomes
// "columns_count_characters_not_bytes".

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>

inline std::string TestNameOf(const std::string& Name) {
    // German letters as they are written without them: "Weiß" becomes "Weiss".
    static const std::pair<std::string_view, std::string_view> spelled[] = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
    std::string name;
    for (std::size_t i = 0; i < Name.size(); ++i) {
        const char c = Name[i];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain) {
            name += c;
            continue;
        }
        bool replaced = false;
        for (const auto& [letter, spelling] : spelled) {
            if (std::string_view(Name).substr(i).starts_with(letter)) {
                name += spelling;
                i += letter.size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced && !name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') {
        name.pop_back();
    }
    return name;
}

template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& Info) {
    return TestNameOf(Info.param.name);
}
