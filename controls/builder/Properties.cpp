// The table of settings of each class that a description can create, one line a setting, and the
// list of those classes by name.

#include "BitBtn.h"
#include "ControlClasses.h"
#include "Edit.h"
#include "Form.h"
#include "GroupBox.h"
#include "Label.h"
#include "Panel.h"
#include "RecordRules.h"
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

// The settings that the class tables below build on through their Base. Places may be negative,
// from -10000 to 10000 by IntegerRule's defaults; sizes start at 0.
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

// Color stands here and in the form's table, not in the common one, though its setter belongs to
// TControl: other classes do not take the setting.
const PropertyTable PanelProperties{
    &ControlProperties,
    {
        {"BevelOuter", NameRule(&TPanel::SetBevelOuter, PanelBevels, "Rahmen")},
        {"BevelWidth", IntegerRule(&TPanel::SetBevelWidth, 1, 10)},
        {"Color", ColorRule(&TControl::SetColor)},
    },
};

const PropertyTable GroupBoxProperties{&ControlProperties, {{"Caption", TextRule(&TGroupBox::SetCaption)}}};

// The bounds of Max and Position are read from the bar when the rule runs, not when the table is
// built. With Min 5 and Max 20 already applied, Position may be 5 to 20, and 30 is a fault. Were
// Position listed before Max, it would be checked against whatever maximum the bar held until
// then.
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

// OnClick calls no setter: its rule only notes the event's address and the handler's name in the
// build context, to be bound later.
const PropertyTable BitBtnProperties{
    &ControlProperties,
    {
        {"Kind", NameRule(&TBitBtn::SetKind, ButtonKinds, "Art")},
        {"Caption", TextRule(&TBitBtn::SetCaption)},
        {"DisabledHint", TextRule(&TBitBtn::SetDisabledHint)},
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

// Has no base, so settings such as Align, TabOrder or Visible are unknown for the form. Its client
// area must be at least 1 by 1, where a control may have size 0.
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

// Ties a class to its table. The rules cast the control to their setter's class without a check,
// so C must be that class or derive from it; a wrong pairing still compiles. Only the table's
// address is kept, so the table must live as long as the entry.
template <class C>
ControlClass Class(std::string_view name, const PropertyTable& properties) {
    return {name, [](TComponent* owner) -> TControl* { return new C(owner); }, &properties};
}

// TLabel shares the table of TStaticText, which holds only while TLabel derives from it.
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

// The name must match exactly, including case: "TEdit" is found, "tedit" gives nullptr. The result
// points into Classes and stays valid while the program runs.
const ControlClass* FindControlClass(std::string_view Name) {
    return FindNamed(Classes, Name);
}

// Handed out separately because the form is not among Classes, so a description cannot create one
// as a control.
const PropertyTable& FormProperties() {
    return FormTable;
}

} // namespace description
