#pragma once

// Readers of setting values: each checks a value's kind and range and gives the setting's value or
// the fault, at the value's place, that tells what was expected.

#include "BitBtn.h"
#include "Control.h"
#include "FindNamed.h"
#include "Graphics.h"
#include "Panel.h"
#include "Quoted.h"
#include "Result.h"
#include "StatusBar.h"
#include "Tree.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace description {

// Enumeration values and named constants are read through explicit tables of their names.
template <class T>
using NameTable = std::vector<std::pair<std::string_view, T>>;

extern const NameTable<TColor> Colors;
extern const NameTable<TFontStyle> FontStyles;
extern const NameTable<bool> Booleans;
extern const NameTable<TAlign> Alignments;
extern const NameTable<TPanelBevel> PanelBevels;
extern const NameTable<TStatusPanelBevel> StatusPanelBevels;
extern const NameTable<TBitBtnKind> ButtonKinds;

// "what erwartet", at the value.
Fault Expected(const Value& value, std::string_view what);

// The names of a table, as a message lists them.
template <class T>
std::string ListNames(const NameTable<T>& names) {
    std::string list;
    for (const auto& [name, value] : names) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

// Reads a value as one of the names of a table.
template <class T>
Result<T> ReadName(const Value& value, const NameTable<T>& names, std::string_view what) {
    if (value.Type != Value::Kind::Identifier) {
        return Fault{value.Position, std::string(what) + " erwartet (" + ListNames(names) + ")"};
    }
    if (const auto* found = FindNamed(names, value.Text)) {
        return found->second;
    }
    return Fault{value.Position, "unbekannter Wert " + Quoted(value.Text) + " für " + std::string(what) +
                                     "; erlaubt: " + ListNames(names)};
}

Result<int> ReadInteger(const Value& value, int minimum, int maximum);
Result<std::string> ReadText(const Value& value);
// A list of font styles in brackets, each at most once.
Result<TFontStyles> ReadFontStyles(const Value& value);

} // namespace description
