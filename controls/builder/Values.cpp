/*
 * Holds the names that descriptions may use for constants, and the readers that turn a parsed
 * value into a typed one. A reader first checks the value's kind, then its content, and returns
 * either the result or a fault at the value's position. Names are compared exactly, so "clred" is
 * not found.
 */
#include "Values.h"

#include "EntryNames.h"

namespace description {

// Messages list the names in the order of the table.
const NameTable<TColor> Colors = {
    {"clGreen", clGreen},           {"clRed", clRed}, {"clMaroon", clMaroon}, {"clBtnFace", clBtnFace},
    {"clWindowText", clWindowText},
};
const NameTable<TFontStyle> FontStyles = {{"fsBold", fsBold}, {"fsItalic", fsItalic}};
// The lexer knows no keywords: true and false arrive as plain identifiers and get their meaning
// here.
const NameTable<bool> Booleans = {{"false", false}, {"true", true}};
const NameTable<TAlign> Alignments = {{"alNone", alNone}, {"alBottom", alBottom}};
const NameTable<TPanelBevel> PanelBevels = {
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}};
const NameTable<TStatusPanelBevel> StatusPanelBevels = {
    {"pbNone", pbNone}, {"pbLowered", pbLowered}, {"pbRaised", pbRaised}};
const NameTable<TBitBtnKind> ButtonKinds = {
    {"bkCustom", bkCustom}, {"bkOK", bkOK}, {"bkRetry", bkRetry}, {"bkClose", bkClose}};

Fault Expected(const Value& value, std::string_view what) {
    return Fault{value.Position, std::string(what) + " erwartet"};
}

Result<int> ReadInteger(const Value& value, int minimum, int maximum) {
    if (value.Type != Value::Kind::Integer) {
        return Expected(value, "Zahl");
    }
    // Tested before the cast, so that narrowing to int cannot change the value. Both bounds are
    // themselves allowed.
    if (value.Integer < minimum || value.Integer > maximum) {
        return Fault{value.Position, "der Wert " + std::to_string(value.Integer) + " liegt außerhalb von " +
                                         std::to_string(minimum) + " bis " + std::to_string(maximum)};
    }
    return static_cast<int>(value.Integer);
}

Result<std::string> ReadText(const Value& value) {
    if (value.Type != Value::Kind::String) {
        return Expected(value, "Zeichenkette");
    }
    return value.Text;
}

Result<TFontStyles> ReadFontStyles(const Value& value) {
    if (value.Type != Value::Kind::List) {
        return Expected(value, "Liste von Schriftstilen in „[ ]“");
    }
    TFontStyles styles;
    for (const Value& item : value.Items) {
        auto style = ReadName(item, FontStyles, "Schriftstil");
        if (!style.Ok()) {
            return style.Failure();
        }
        // In "[ fsBold, fsBold ]" the second entry is the fault, and its position is reported.
        if (styles.Contains(style.Value())) {
            return Repeated(item.Position, "der Schriftstil", item.Text);
        }
        styles = styles | style.Value();
    }
    return styles;
}

} // namespace description
