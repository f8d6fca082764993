// The classes that a description can create and the settings each of them takes, one line a setting.

#include "BitBtn.h"
#include "Edit.h"
#include "Form.h"
#include "GroupBox.h"
#include "Label.h"
#include "Panel.h"
#include "PropertyTable.h"
#include "Rules.h"
#include "ScrollBar.h"
#include "StaticText.h"
#include "StatusBar.h"

#include <array>
#include <utility>

namespace description {
namespace {

// Scroll bars count far beyond any place or size, though not without end.
constexpr int ScrollRange = 1000000;

const FieldTable<TFont> FontFields = {
    {"Name", Field(ReadText, &TFont::SetName)},
    {"Height", Field([](const Value& v) { return ReadInteger(v, 1, 500); }, &TFont::SetHeight)},
    {"Style", Field(ReadFontStyles, &TFont::SetStyle)},
    {"Color", Field([](const Value& v) { return ReadName(v, Colors, "Farbe"); }, &TFont::SetColor)},
};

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

const FieldTable<TStatusPanel> StatusPanelFields = {
    {"Text", Field(ReadText, &TStatusPanel::SetText)},
    {"Width", Field([](const Value& v) { return ReadInteger(v, 0, Extent); }, &TStatusPanel::SetWidth)},
    {"Bevel",
     Field([](const Value& v) { return ReadName(v, StatusPanelBevels, "Rahmen"); }, &TStatusPanel::SetBevel)},
};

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

const PropertyTable ControlProperties{
    nullptr,
    {
        {"Left", IntegerRule(&TControl::SetLeft)},
        {"Top", IntegerRule(&TControl::SetTop)},
        {"Width", IntegerRule(&TControl::SetWidth, 0)},
        {"Height", IntegerRule(&TControl::SetHeight, 0)},
        {"Align", NameRule(&TControl::SetAlign, Alignments, "Ausrichtung")},
        {"Font", FontRule()},
        {"TabOrder", IntegerRule(&TControl::SetTabOrder, 0, 1000)},
        {"Enabled", BoolRule(&TControl::SetEnabled)},
        {"Visible", BoolRule(&TControl::SetVisible)},
        {"AccessibleName", TextRule(&TControl::SetAccessibleName)},
    },
};

const PropertyTable PanelProperties{
    &ControlProperties,
    {
        {"BevelOuter", NameRule(&TPanel::SetBevelOuter, PanelBevels, "Rahmen")},
        {"BevelWidth", IntegerRule(&TPanel::SetBevelWidth, 1, 10)},
        {"Color", ColorRule(&TControl::SetColor)},
    },
};

const PropertyTable GroupBoxProperties{&ControlProperties, {{"Caption", TextRule(&TGroupBox::SetCaption)}}};

const PropertyTable ScrollBarProperties{
    &ControlProperties,
    {
        {"Min", IntegerRule(&TScrollBar::SetMin, -ScrollRange, ScrollRange)},
        // The range comes before the position, which must lie in it.
        {"Max", BoundedIntegerRule(&TScrollBar::SetMax,
                                   [](const TScrollBar& bar) { return std::pair(bar.Min(), ScrollRange); })},
        {"Position",
         BoundedIntegerRule(&TScrollBar::SetPosition,
                            [](const TScrollBar& bar) { return std::pair(bar.Min(), bar.Max()); })},
        {"SmallChange", IntegerRule(&TScrollBar::SetSmallChange, 1, ScrollRange)},
        {"LargeChange", IntegerRule(&TScrollBar::SetLargeChange, 1, ScrollRange)},
        {"OnChange", EventRule(&TScrollBar::OnChange)},
    },
};

const PropertyTable StaticTextProperties{&ControlProperties,
                                         {{"Caption", TextRule(&TStaticText::SetCaption)}}};

const PropertyTable EditProperties{&ControlProperties, {{"Text", TextRule(&TEdit::SetText)}}};

const PropertyTable BitBtnProperties{
    &ControlProperties,
    {
        {"Kind", NameRule(&TBitBtn::SetKind, ButtonKinds, "Art")},
        {"Caption", TextRule(&TBitBtn::SetCaption)},
        {"OnClick", EventRule(&TBitBtn::OnClick)},
    },
};

const PropertyTable StatusBarProperties{
    &ControlProperties,
    {
        {"Panels", StatusPanelsRule()},
        {"SizeGrip", BoolRule(&TStatusBar::SetSizeGrip)},
    },
};

const PropertyTable FormTable{
    nullptr,
    {
        {"Caption", TextRule(&TForm::SetCaption)},
        {"Left", IntegerRule(&TControl::SetLeft)},
        {"Top", IntegerRule(&TControl::SetTop)},
        {"ClientWidth", IntegerRule(&TForm::SetClientWidth, 1)},
        {"ClientHeight", IntegerRule(&TForm::SetClientHeight, 1)},
        {"Color", ColorRule(&TControl::SetColor)},
        {"Font", FontRule()},
    },
};

template <class C>
ControlClass Class(std::string_view name, const PropertyTable& properties) {
    return {name, [](TComponent* owner) -> TControl* { return new C(owner); }, &properties};
}

const auto Classes = std::to_array<ControlClass>({
    Class<TPanel>("TPanel", PanelProperties),
    Class<TGroupBox>("TGroupBox", GroupBoxProperties),
    Class<TScrollBar>("TScrollBar", ScrollBarProperties),
    Class<TStaticText>("TStaticText", StaticTextProperties),
    Class<TEdit>("TEdit", EditProperties),
    Class<TBitBtn>("TBitBtn", BitBtnProperties),
    Class<TLabel>("TLabel", StaticTextProperties),
    Class<TStatusBar>("TStatusBar", StatusBarProperties),
});

} // namespace

const ControlClass* FindControlClass(std::string_view Name) {
    return FindNamed(Classes, Name);
}

const PropertyTable& FormProperties() {
    return FormTable;
}

} // namespace description
