#pragma once

#include <QString>
#include <cstddef>
#include <fontconfig/fontconfig.h>
#include <optional>
#include <string_view>
#include <vector>

// Every font fontconfig knows (the system's and the application's), by family name. Read once per
// process, on first use, from fontconfig's current configuration, with all its fonts.

// The fonts that carry the family under any of their family names, compared without regard to the
// case of ASCII letters, as the toolkit looks a family up; in fontconfig's order.
std::vector<FcPattern*> FontsOfFamily(const QString& Family);

// How many fonts fontconfig knows, the system's and the application's.
std::size_t FontconfigFontCount();

// Fonts in fontconfig's order: the system's, then the application's.
struct FontconfigFonts {
    std::vector<FcPattern*> system;
    std::vector<FcPattern*> application;
};

// Every font that carries one of the names under one of its family names as fontconfig's matching
// compares them (without regard to case or spaces), and perhaps a few more. Nothing where a name
// beyond ASCII may fold into ASCII letters by fontconfig's own tables of case.
std::optional<FontconfigFonts> FontsPossiblyNamed(const std::vector<std::string_view>& Names);

// Whether fontconfig's matching certainly takes the two family names for the same: both are plain
// ASCII and equal but for case and spaces.
bool CertainlySameFamilyName(std::string_view A, std::string_view B);
