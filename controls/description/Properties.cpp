// The classes that a description can create and the settings each of them takes, one line a setting.

#include "BitBtn.h"
#include "Edit.h"
#include "Form.h"
#include "GroupBox.h"
#include "Label.h"
#include "Panel.h"
#include "PropertyTable.h"
#include "ScrollBar.h"
#include "StaticText.h"
#include "StatusBar.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

namespace description {
namespace {

std::optional<Fault> Expected(const Value& value, std::string_view what) {
    return Fault{value.Position, std::string(what) + " erwartet"};
}

// Enumeration values and named constants are read through explicit tables of their names.
template <class T>
using NameTable = std::vector<std::pair<std::string_view, T>>;

// The comparison is exact, including case: "clred" does not find "clRed". An empty result means
// that the name is not in the table.
template <class T>
std::optional<T> FindName(const NameTable<T>& names, std::string_view name) {
    for (const auto& [n, v] : names) {
        if (n == name) {
            return v;
        }
    }
    return std::nullopt;
}

// Keeps the order of the table, so FontStyles becomes "fsBold, fsItalic". ReadName puts this list
// into its messages, which therefore follow a table when it gains an entry.
template <class T>
std::string ListNames(const NameTable<T>& names) {
    std::string list;
    for (const auto& [name, value] : names) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

const NameTable<TColor> Colors = {
    {"clGreen", clGreen},           {"clRed", clRed}, {"clMaroon", clMaroon}, {"clBtnFace", clBtnFace},
    {"clWindowText", clWindowText},
};
const NameTable<TFontStyle> FontStyles = {{"fsBold", fsBold}, {"fsItalic", fsItalic}};
const NameTable<bool> Booleans = {{"false", false}, {"true", true}};
const NameTable<TAlign> Alignments = {{"alNone", alNone}, {"alBottom", alBottom}};
const NameTable<TPanelBevel> PanelBevels = {
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}};
const NameTable<TStatusPanelBevel> StatusPanelBevels = {
    {"pbNone", pbNone}, {"pbLowered", pbLowered}, {"pbRaised", pbRaised}};
const NameTable<TBitBtnKind> ButtonKinds = {
    {"bkCustom", bkCustom}, {"bkOK", bkOK}, {"bkRetry", bkRetry}, {"bkClose", bkClose}};

// Reads a value as one of the names of a table.
template <class T>
std::variant<T, Fault> ReadName(const Value& value, const NameTable<T>& names, std::string_view what) {
    // Only a bare identifier counts as a name: a quoted "true" arrives as a string and is refused
    // here, before any lookup.
    if (value.Type != Value::Kind::Identifier) {
        return Fault{value.Position, std::string(what) + " erwartet (" + ListNames(names) + ")"};
    }
    if (auto found = FindName(names, value.Text)) {
        return *found;
    }
    return Fault{value.Position, "unbekannter Wert " + Quoted(value.Text) + " für " + std::string(what) +
                                     "; erlaubt: " + ListNames(names)};
}

// Both bounds are inclusive: with 1 to 500, the value 500 passes and 501 is a fault. The range is
// checked before the cast, so the conversion to int cannot cut anything off.
std::variant<int, Fault> ReadInteger(const Value& value, int minimum, int maximum) {
    if (value.Type != Value::Kind::Integer) {
        return Fault{value.Position, "Zahl erwartet"};
    }
    if (value.Integer < minimum || value.Integer > maximum) {
        return Fault{value.Position, "der Wert " + std::to_string(value.Integer) + " liegt außerhalb von " +
                                         std::to_string(minimum) + " bis " + std::to_string(maximum)};
    }
    return static_cast<int>(value.Integer);
}

// Turns a reader of values and a setter into a rule.
template <class C, class T, class Read>
PropertyRule Rule(Read read, void (C::*set)(T)) {
    // The cast to C is unchecked, so a rule may only be applied to controls that really are a C;
    // the pairing of class and table in Classes has to ensure this. The setter runs only after a
    // successful read. The result is fetched by index because T comes from the setter's parameter
    // and may be a reference, as in "const std::string&", which is not the type held in the
    // variant.
    return [read, set](TControl& control, const Value& value, BuildContext&) -> std::optional<Fault> {
        auto result = read(value);
        if (auto* fault = std::get_if<Fault>(&result)) {
            return *fault;
        }
        (static_cast<C&>(control).*set)(std::get<0>(result));
        return std::nullopt;
    };
}

constexpr int Extent = 10000; // no place or size of a window on any screen comes near it

template <class C>
PropertyRule IntegerRule(void (C::*set)(int), int minimum = -Extent, int maximum = Extent) {
    // The limits are copied into the reader. Left, without limits of its own, takes -10000 to
    // 10000; Width passes only a minimum of 0 and so takes 0 to 10000.
    return Rule([=](const Value& v) { return ReadInteger(v, minimum, maximum); }, set);
}

std::variant<std::string, Fault> ReadText(const Value& value) {
    if (value.Type != Value::Kind::String) {
        return Fault{value.Position, "Zeichenkette erwartet"};
    }
    return value.Text;
}

template <class C>
PropertyRule TextRule(void (C::*set)(const std::string&)) {
    return Rule(ReadText, set);
}

template <class C, class T>
PropertyRule NameRule(void (C::*set)(T), const NameTable<T>& names, std::string_view what) {
    // The table is captured by reference and the description as a view, so both must outlive the
    // rule. The tables at namespace scope and string literals do; a temporary table would leave
    // the rule with a dangling reference.
    return Rule([&names, what](const Value& v) { return ReadName(v, names, what); }, set);
}

template <class C>
PropertyRule BoolRule(void (C::*set)(bool)) {
    return NameRule(set, Booleans, "true oder false");
}

template <class C>
PropertyRule ColorRule(void (C::*set)(TColor)) {
    return NameRule(set, Colors, "Farbe");
}

template <class C>
PropertyRule EventRule(TNotifyEvent C::*event) {
    // The event is not set here. The rule records the address of the control's event member
    // together with the handler's name and position, and whether such a handler exists is not
    // checked at this point. The recorded address is valid only as long as the control lives.
    return [event](TControl& control, const Value& value, BuildContext& context) -> std::optional<Fault> {
        if (value.Type != Value::Kind::Identifier) {
            return Expected(value, "Name eines Handlers");
        }
        context.Handlers.push_back({&(static_cast<C&>(control).*event), value.Text, value.Position});
        return std::nullopt;
    };
}

// A record of named fields, each read by its own rule; unknown and repeated fields are faults.
template <class Target>
using FieldRule = std::function<std::optional<Fault>(Target&, const Value&)>;

// Fields are applied to the target one by one in the order of the record, and fields left out keep
// what the target already had. A fault does not undo earlier fields: "{ Height: 12 Height: 14 }"
// sets 12 and then reports the second Height. Callers that need all or nothing must pass a copy,
// as FontRule does.
template <class Target>
std::optional<Fault> ReadRecord(const Value& value, Target& target,
                                const std::vector<std::pair<std::string_view, FieldRule<Target>>>& fields,
                                std::string_view what) {
    if (value.Type != Value::Kind::Record) {
        return Expected(value, std::string(what) + " in „{ }“");
    }
    // Refers to the field names inside the value being read, which outlives this list.
    std::vector<std::string_view> seen;
    for (const Property& field : value.Fields) {
        const FieldRule<Target>* rule = nullptr;
        // The search does not stop at a match, so the last of several equal names would win; the
        // names within a table should stay distinct.
        for (const auto& [name, r] : fields) {
            if (name == field.Name) {
                rule = &r;
            }
        }
        if (rule == nullptr) {
            return Fault{field.Position,
                         "unbekannte Angabe " + Quoted(field.Name) + " für " + std::string(what)};
        }
        // Checked before the rule runs, so a repeated field never overwrites the first.
        if (std::find(seen.begin(), seen.end(), field.Name) != seen.end()) {
            return Fault{field.Position, "die Angabe " + Quoted(field.Name) + " steht doppelt"};
        }
        seen.push_back(field.Name);
        if (auto fault = (*rule)(target, field.Setting)) {
            return fault;
        }
    }
    return std::nullopt;
}

template <class Target, class T, class Read>
FieldRule<Target> Field(Read read, void (Target::*set)(T)) {
    // The counterpart of Rule for parts of a control: the target already has its exact type, so no
    // cast is needed, and there is no build context, so a field cannot register an event handler.
    return [read, set](Target& target, const Value& value) -> std::optional<Fault> {
        auto result = read(value);
        if (auto* fault = std::get_if<Fault>(&result)) {
            return *fault;
        }
        (target.*set)(std::get<0>(result));
        return std::nullopt;
    };
}

std::variant<TFontStyles, Fault> ReadFontStyles(const Value& value) {
    if (value.Type != Value::Kind::List) {
        return Fault{value.Position, "Liste von Schriftstilen in „[ ]“ erwartet"};
    }
    // An empty list is valid and gives a default-constructed set. As SetStyle receives the whole
    // set, "Style: [fsBold]" on an italic font replaces the italic instead of adding to it.
    TFontStyles styles;
    for (const Value& item : value.Items) {
        auto style = ReadName(item, FontStyles, "Schriftstil");
        if (auto* fault = std::get_if<Fault>(&style)) {
            return *fault;
        }
        // Has to come before the union, which would silently absorb a repeated style.
        if (styles.Contains(std::get<TFontStyle>(style))) {
            return Fault{item.Position, "der Schriftstil " + Quoted(item.Text) + " steht doppelt"};
        }
        styles = styles | std::get<TFontStyle>(style);
    }
    return styles;
}

// Fields are found by name, so a description may give them in any order. The height must lie
// between 1 and 500, so neither 0 nor a negative height gets through.
const std::vector<std::pair<std::string_view, FieldRule<TFont>>> FontFields = {
    {"Name", Field(ReadText, &TFont::SetName)},
    {"Height", Field([](const Value& v) { return ReadInteger(v, 1, 500); }, &TFont::SetHeight)},
    {"Style", Field(ReadFontStyles, &TFont::SetStyle)},
    {"Color", Field([](const Value& v) { return ReadName(v, Colors, "Farbe"); }, &TFont::SetColor)},
};

// The fields are read into a font of their own and handed to the control together: the control
// changes its font once, not once per field, and never shows, measures or resolves a font that is
// only half given.
PropertyRule FontRule() {
    return [](TControl& control, const Value& value, BuildContext&) -> std::optional<Fault> {
        TFont font;
        // Starting from the control's current font keeps what the record does not mention: "Font:
        // { Height: 14 }" changes the height and leaves name, style and colour as they were.
        font.Assign(control.Font());
        if (auto fault = ReadRecord(value, font, FontFields, "Schrift")) {
            return fault;
        }
        // "Font: { }" is accepted, but the control's font is then not assigned at all.
        if (!value.Fields.empty()) {
            control.Font().Assign(font);
        }
        return std::nullopt;
    };
}

const std::vector<std::pair<std::string_view, FieldRule<TStatusPanel>>> StatusPanelFields = {
    {"Text", Field(ReadText, &TStatusPanel::SetText)},
    {"Width", Field([](const Value& v) { return ReadInteger(v, 0, Extent); }, &TStatusPanel::SetWidth)},
    {"Bevel",
     Field([](const Value& v) { return ReadName(v, StatusPanelBevels, "Rahmen"); }, &TStatusPanel::SetBevel)},
};

// Each item appends a panel, and panels already there stay. Add runs before the item is examined,
// so an item that is no record, or has a faulty field, still leaves its panel behind: a fault in
// the third item leaves three panels added.
PropertyRule StatusPanelsRule() {
    return [](TControl& control, const Value& value, BuildContext&) -> std::optional<Fault> {
        if (value.Type != Value::Kind::List) {
            return Expected(value, "Liste von Feldern in „[ ]“");
        }
        auto& panels = static_cast<TStatusBar&>(control).Panels();
        for (const Value& item : value.Items) {
            if (auto fault = ReadRecord(item, panels.Add(), StatusPanelFields, "Feld der Statuszeile")) {
                return fault;
            }
        }
        return std::nullopt;
    };
}

// The position must lie in the range, which the table applies before it.
PropertyRule ScrollPositionRule() {
    return [](TControl& control, const Value& value, BuildContext&) -> std::optional<Fault> {
        auto& bar = static_cast<TScrollBar&>(control);
        // The limits are read from the bar when the rule runs, not when it is made. With a range
        // of 0 to 50, position 50 passes and 51 is a fault.
        auto position = ReadInteger(value, bar.Min(), bar.Max());
        if (auto* fault = std::get_if<Fault>(&position)) {
            return *fault;
        }
        bar.SetPosition(std::get<int>(position));
        return std::nullopt;
    };
}

// The lower bound is the bar's minimum at the time the rule runs, so a new Min has to be in place
// first. A maximum equal to the minimum is accepted; the upper bound is 10000 * 100 = 1000000.
PropertyRule ScrollMaxRule() {
    return [](TControl& control, const Value& value, BuildContext&) -> std::optional<Fault> {
        auto& bar = static_cast<TScrollBar&>(control);
        auto maximum = ReadInteger(value, bar.Min(), Extent * 100);
        if (auto* fault = std::get_if<Fault>(&maximum)) {
            return *fault;
        }
        bar.SetMax(std::get<int>(maximum));
        return std::nullopt;
    };
}

// The common base: it names no parent, and the tables of the individual controls point to it by
// address. Its rules cast to TControl at most, so they fit any control. Width and Height may be 0
// but not negative.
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

// Color is listed here and not in the common table, although its setter belongs to TControl, so of
// the controls in Classes only a panel accepts it.
const PropertyTable PanelProperties{
    &ControlProperties,
    {
        {"BevelOuter", NameRule(&TPanel::SetBevelOuter, PanelBevels, "Rahmen")},
        {"BevelWidth", IntegerRule(&TPanel::SetBevelWidth, 1, 10)},
        {"Color", ColorRule(&TControl::SetColor)},
    },
};

const PropertyTable GroupBoxProperties{&ControlProperties, {{"Caption", TextRule(&TGroupBox::SetCaption)}}};

// Min, Max and Position depend on one another in this order, because each later rule checks
// against limits the earlier ones set. With Min 10, Max 20 and Position 15, Max is checked against
// 10 and Position against 10 to 20. Applying Position first would check it against the old range.
const PropertyTable ScrollBarProperties{
    &ControlProperties,
    {
        {"Min", IntegerRule(&TScrollBar::SetMin, -Extent * 100, Extent * 100)},
        {"Max", ScrollMaxRule()},
        {"Position", ScrollPositionRule()},
        {"SmallChange", IntegerRule(&TScrollBar::SetSmallChange, 1, Extent * 100)},
        {"LargeChange", IntegerRule(&TScrollBar::SetLargeChange, 1, Extent * 100)},
        {"OnChange", EventRule(&TScrollBar::OnChange)},
    },
};

// TLabel uses this table as well, so the cast to TStaticText inside the rule requires TLabel to
// derive from it.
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

// Has no parent table, so what a form shares with controls is repeated here, and settings such as
// Align or TabOrder are not listed for it. The size is given as that of the client area and starts
// at 1, where a control's Width may be 0.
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
    // The owner passed to the constructor is what frees the new control, so the caller must not
    // delete the raw pointer while it has an owner. Only the address of the property table is
    // kept, so the table must live as long as the entry.
    return {name, [](TComponent* owner) -> TControl* { return new C(owner); }, &properties};
}

// The size is part of the type, so a ninth class needs the number raised as well. TForm is not
// listed: it cannot be found as a nested control, and its settings are reached through
// FormProperties.
const std::array<ControlClass, 8> Classes = {
    Class<TPanel>("TPanel", PanelProperties),
    Class<TGroupBox>("TGroupBox", GroupBoxProperties),
    Class<TScrollBar>("TScrollBar", ScrollBarProperties),
    Class<TStaticText>("TStaticText", StaticTextProperties),
    Class<TEdit>("TEdit", EditProperties),
    Class<TBitBtn>("TBitBtn", BitBtnProperties),
    Class<TLabel>("TLabel", StaticTextProperties),
    Class<TStatusBar>("TStatusBar", StatusBarProperties),
};

} // namespace

// The name must match exactly. An unknown class gives nullptr, which the caller has to handle;
// otherwise the pointer leads into the constant array and must not be freed.
const ControlClass* FindControlClass(std::string_view Name) {
    for (const ControlClass& c : Classes) {
        if (c.Name == Name) {
            return &c;
        }
    }
    return nullptr;
}

const PropertyTable& FormProperties() {
    return FormTable;
}

} // namespace description
