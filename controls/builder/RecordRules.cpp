#include "RecordRules.h"

#include "Rules.h"
#include "StatusBar.h"

namespace description {
namespace {

const FieldTable<TFont> FontFields = {
    {"Name", Field(ReadText, &TFont::SetName)},
    {"Height", Field([](const Value& v) { return ReadInteger(v, 1, 500); }, &TFont::SetHeight)},
    {"Style", Field(ReadFontStyles, &TFont::SetStyle)},
    {"Color", Field([](const Value& v) { return ReadName(v, Colors, "Farbe"); }, &TFont::SetColor)},
};

const FieldTable<TStatusPanel> StatusPanelFields = {
    {"Text", Field(ReadText, &TStatusPanel::SetText)},
    {"Width", Field([](const Value& v) { return ReadInteger(v, 0, Extent); }, &TStatusPanel::SetWidth)},
    {"Bevel",
     Field([](const Value& v) { return ReadName(v, StatusPanelBevels, "Rahmen"); }, &TStatusPanel::SetBevel)},
};

} // namespace

// The fields are read into a font of their own and handed to the control together: the control
// changes its font once, not once per field, and never shows, measures or resolves a font that is
// only half given.
PropertyRule FontRule() {
    return [](TControl& control, const Value& value, BuildContext&) -> Result<void> {
        TFont font;
        font.Assign(control.Font());
        if (auto read = ReadRecord(value, font, FontFields, "Schrift"); !read.Ok()) {
            return read;
        }
        if (!value.Fields.empty()) {
            control.Font().Assign(font);
        }
        return {};
    };
}

PropertyRule StatusPanelsRule() {
    return [](TControl& control, const Value& value, BuildContext&) -> Result<void> {
        if (value.Type != Value::Kind::List) {
            return Expected(value, "Liste von Feldern in „[ ]“");
        }
        auto& panels = static_cast<TStatusBar&>(control).Panels();
        for (const Value& item : value.Items) {
            if (auto read = ReadRecord(item, panels.Add(), StatusPanelFields, "Feld der Statuszeile");
                !read.Ok()) {
                return read;
            }
        }
        return {};
    };
}

} // namespace description
