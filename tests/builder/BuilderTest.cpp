// Building a window from its description: every fault is reported with file, line and column and
// leaves the form without controls; a valid description binds fields and handlers by name.

#include "Application.h"
#include "BitBtn.h"
#include "CheckedWidget.h"
#include "DescriptionError.h"
#include "Form.h"
#include "FormDescription.h"
#include "Panel.h"
#include "RowName.h"
#include "ScrollBar.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Feeds small descriptions written in the test itself to LoadDescriptionText and looks at the form
// that comes out. The fault table varies one valid text a line at a time, and a parameterised test
// loads each variant into a fresh form, while the valid build uses the same form class and text.
// Tests that need other controls declare a form class of their own inside the test body. The last
// tests leave the text behind and change live controls directly: deleting a parent panel, then
// switching button kinds and pressing Enter.
class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* Owner) : TForm(Owner) {}

    // The name given here is the one that messages start with, so it must match the "test.form" at
    // the head of each place in the fault rows.
    void Load(std::string_view text) { LoadDescriptionText(*this, "test.form", text, Published.For(*this)); }

    // Null until a load binds them, which is how the valid case can tell that binding took place.
    TPanel* Panel1 = nullptr;
    TBitBtn* Button1 = nullptr;
    int clicks = 0;
    void Button1Click(TObject*) { ++clicks; }

    static const TPublishedClass<TTestForm> Published;
};

// The strings are what a description must use, the member pointers are what gets bound to them. A
// name added here must also occur in the text of WithLine, since an unbound field or handler is
// itself a fault.
const TPublishedClass<TTestForm> TTestForm::Published{
    "TTestForm",
    {{"Panel1", &TTestForm::Panel1}, {"Button1", &TTestForm::Button1}},
    {{"Button1Click", &TTestForm::Button1Click}},
};

// A valid description with one line replaced, so that each fault stands at a known place.
std::string WithLine(int line, const std::string& replacement) {
    std::vector<std::string> lines = {
        "TTestForm Form {",                                            // 1
        "  Caption: \"Test\"",                                         // 2
        "  TPanel Panel1 {",                                           // 3
        "    Left: 1  Top: 2  Width: 30  Height: 40",                  // 4
        "    TBitBtn Button1 { Kind: bkRetry OnClick: Button1Click }", // 5
        "  }",                                                         // 6
        "}",                                                           // 7
    };
    lines.at(size_t(line - 1)) = replacement;
    std::string text;
    // Every line keeps its line feed, even an empty replacement, so the lines after it keep their
    // numbers.
    for (const auto& l : lines) {
        text += l + "\n";
    }
    return text;
}

struct BuildFault {
    std::string name;
    std::string text;
    // Compared with the start of the message. The closing colon matters: without it,
    // "test.form:4:1" would also accept column 14.
    const char* place; // file:line:column
    // Only a fragment, looked for anywhere in the message, so the rest of the wording may change
    // freely.
    const char* message;
};

// The row's name, for the test's listing.
void PrintTo(const BuildFault& row, std::ostream* out) {
    *out << row.name;
}

// Columns count from 1 and point at the offending word or value. In "    Left: 1  Farbe: 2" four
// blanks put Left at 5 and the 1 at 11, so Farbe stands at 14. Something that is absent has no
// place of its own, so unbound fields and handlers are reported at 1:1. Some rows break two rules,
// as Panel2 in place of Button1 also leaves Button1 unbound; they expect the fault that has a
// place in the text.
const std::vector<BuildFault> faultRows = {
    {"a description of another form class", WithLine(1, "TForm2 Form {"), "test.form:1:1:", "TForm2"},
    {"an unknown class", WithLine(3, "  TKnopf Panel1 {"), "test.form:3:3:", "unbekannte Klasse „TKnopf“"},
    {"an unknown setting", WithLine(4, "    Left: 1  Farbe: 2"),
     "test.form:4:14:", "unbekannte Einstellung „Farbe“"},
    {"an unknown setting of the form", WithLine(2, "  Width: 5"), "test.form:2:3:", "„Width“"},
    {"a repeated setting", WithLine(4, "    Left: 1  Left: 2"), "test.form:4:14:", "doppelt"},
    {"a value of the wrong type", WithLine(4, "    Left: \"eins\""), "test.form:4:11:", "Zahl erwartet"},
    {"a value out of range", WithLine(4, "    Width: -5"), "test.form:4:12:", "außerhalb"},
    {"an unknown enumeration value",
     WithLine(5, "    TBitBtn Button1 { Kind: bkHelp OnClick: Button1Click }"), "test.form:5:29:", "bkHelp"},
    {"a bool that is not one", WithLine(4, "    Visible: yes"), "test.form:4:14:", "true oder false"},
    {"an unknown colour", WithLine(4, "    Font: { Color: clPink }"), "test.form:4:20:", "clPink"},
    {"an unknown font field", WithLine(4, "    Font: { Size: 8 }"), "test.form:4:13:", "„Size“"},
    {"a repeated font style", WithLine(4, "    Font: { Style: [fsBold, fsBold] }"),
     "test.form:4:29:", "doppelt"},
    {"a duplicate name", WithLine(5, "    TPanel Panel1 { }"), "test.form:5:5:", "schon vergeben"},
    {"the form's own name again", WithLine(5, "    TPanel Form { }"), "test.form:5:5:", "schon vergeben"},
    {"a control the form does not publish", WithLine(5, "    TPanel Panel2 { }"),
     "test.form:5:5:", "kein Feld „Panel2“"},
    {"a field of another class", WithLine(3, "  TScrollBar Panel1 {"), "test.form:3:3:", "passt nicht"},
    {"a handler the form does not publish", WithLine(5, "    TBitBtn Button1 { OnClick: Button2Click }"),
     "test.form:5:32:", "keinen Handler „Button2Click“"},
    {"a published handler left unbound", WithLine(5, "    TBitBtn Button1 { }"),
     "test.form:1:1:", "„Button1Click“"},
    {"a published field left unbound", WithLine(5, ""), "test.form:1:1:", "„Button1“ kommt"},
    {"a syntax error", WithLine(4, "    Left 1"), "test.form:4:10:", "„:“"},
    {"a handler given as a text", WithLine(5, "    TBitBtn Button1 { OnClick: \"Button1Click\" }"),
     "test.form:5:32:", "Name eines Handlers"},
    {"a font that is no record", WithLine(4, "    Font: \"Arial\""), "test.form:4:11:", "Schrift in „{ }“"},
    {"a repeated font field", WithLine(4, "    Font: { Height: 8 Height: 9 }"), "test.form:4:23:", "doppelt"},
    {"a font name that is no text", WithLine(4, "    Font: { Name: Arial }"),
     "test.form:4:19:", "Zeichenkette erwartet"},
    {"font styles that are no list", WithLine(4, "    Font: { Style: fsBold }"),
     "test.form:4:20:", "Liste von Schriftstilen"},
};

// Each row builds a form of its own, which goes with the row.
class BuilderFault : public ::testing::TestWithParam<BuildFault> {};

TEST_P(BuilderFault, NamesFileLineAndColumnAndLeavesNoControls) {
    const BuildFault& row = GetParam();
    // Declared outside the try block so that it is still there to be inspected after the
    // exception.
    TTestForm form(Application);
    try {
        form.Load(row.text);
        ADD_FAILURE() << "no fault reported";
    } catch (const EDescriptionError& error) {
        const std::string message = error.what();
        // rfind with start 0 can match only at the very beginning, so this is a test for a prefix.
        EXPECT_EQ(message.rfind(row.place, 0), 0u) << message;
        EXPECT_NE(message.find(row.message), std::string::npos) << message;
    }
    EXPECT_EQ(form.ComponentCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Builder, BuilderFault, ::testing::ValuesIn(faultRows), RowName<BuildFault>);

TEST(Builder, ScrollBarRangeIsAppliedBeforeThePositionWhateverTheOrderWritten) {
    class TBarForm : public TForm {
    public:
        explicit TBarForm(TComponent* Owner) : TForm(Owner) {}
        void Load(std::string_view text) {
            // A local class cannot have a static data member, so the publication is a temporary
            // here; it lives until the call has returned.
            LoadDescriptionText(
                *this, "bar.form", text,
                TPublishedClass<TBarForm>{"TBarForm", {{"Bar", &TBarForm::Bar}}, {}}.For(*this));
        }
        TScrollBar* Bar = nullptr;
    };
    TBarForm form(Application);
    // Position comes first in the text, yet it is only valid within 200 to 1000, which the later
    // settings give.
    form.Load("TBarForm F { TScrollBar Bar { Position: 500 Max: 1000 Min: 200 } }");
    EXPECT_EQ(form.Bar->Min(), 200);
    EXPECT_EQ(form.Bar->Max(), 1000);
    EXPECT_EQ(form.Bar->Position(), 500);

    TBarForm outside(Application);
    // 11 is one past Max, and here the range is already written first, so the value itself must be
    // refused.
    EXPECT_THROW(outside.Load("TBarForm F { TScrollBar Bar { Min: 3 Max: 10 Position: 11 } }"),
                 EDescriptionError);
}

TEST(Builder, ValidDescriptionBindsFieldsAndHandlersByName) {
    TTestForm form(Application);
    form.Load(WithLine(2, "  Caption: \"Fenster\""));
    EXPECT_EQ(form.Caption(), "Fenster");
    // Fatal checks, because the lines below dereference both pointers.
    ASSERT_NE(form.Panel1, nullptr);
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Panel1->Name(), "Panel1");
    EXPECT_EQ(form.Panel1->Left(), 1);
    EXPECT_EQ(form.Panel1->Height(), 40);
    // Nesting in the text decides the parent: Button1 stands inside the braces of Panel1.
    EXPECT_EQ(form.Button1->Parent(), form.Panel1);
    // The text gives Button1 a Kind but no Caption, so this caption can only come from bkRetry.
    EXPECT_EQ(form.Button1->Caption(), "&Wiederholen") << "the standard caption of its kind";
    form.Show();
    // Clicks the middle of the real Qt button, so the count rises only if the click travels
    // through the control to the handler bound by name.
    QTest::mouseClick(WidgetAs<QPushButton>(*form.Button1), Qt::LeftButton);
    EXPECT_EQ(form.clicks, 1);
}

} // namespace

namespace {

TEST(Components, AChildThatOutlivesItsParentKeepsAWorkingWidget) {
    TForm form(Application);
    // The form owns both panels; SetParent below only nests one inside the other.
    auto* parent = new TPanel(&form);
    auto* child = new TPanel(&form);
    parent->SetParent(&form);
    child->SetParent(parent);
    delete parent; // older than the child, so freed first only by hand
    EXPECT_EQ(child->Parent(), nullptr);
    // Qt deletes child widgets along with their parent widget, so the child must have been
    // detached before that for this to work.
    child->SetLeft(5);
    EXPECT_EQ(child->Left(), 5);
    // Two panels less one: a count of 2 would mean that the form still lists the deleted one.
    EXPECT_EQ(form.ComponentCount(), 1u);
}

} // namespace

namespace {

// The window's one default button is the button that was given the kind bkOK last: only it is drawn
// as the default, and Enter clicks it while the focus is on a control that is no button.
TEST(Buttons, TheButtonGivenKindOkLastIsTheWindowsOneDefaultButton) {
    class TOkForm : public TForm {
    public:
        explicit TOkForm(TComponent* Owner) : TForm(Owner) {}
        void Load(std::string_view text) {
            LoadDescriptionText(
                *this, "ok.form", text,
                TPublishedClass<TOkForm>{
                    "TOkForm",
                    {{"Bar", &TOkForm::Bar}, {"First", &TOkForm::First}, {"Second", &TOkForm::Second}},
                    {{"FirstClick", &TOkForm::FirstClick}, {"SecondClick", &TOkForm::SecondClick}}}
                    .For(*this));
        }
        // The control that is no button, there to hold the focus while Enter is pressed.
        TScrollBar* Bar = nullptr;
        TBitBtn* First = nullptr;
        TBitBtn* Second = nullptr;
        int firstClicks = 0;
        int secondClicks = 0;
        void FirstClick(TObject*) { ++firstClicks; }
        void SecondClick(TObject*) { ++secondClicks; }
    };
    TOkForm form(Application);
    // Both buttons ask for bkOK, and Second, written later, should win.
    form.Load(
        "TOkForm F { ClientWidth: 200 ClientHeight: 100\n"
        "  TScrollBar Bar { Top: 70 Width: 200 Height: 17 TabOrder: 0 }\n"
        "  TBitBtn First { Left: 0 Width: 90 Height: 25 TabOrder: 1 Kind: bkOK OnClick: FirstClick }\n"
        "  TBitBtn Second { Left: 100 Width: 90 Height: 25 TabOrder: 2 Kind: bkOK OnClick: SecondClick }\n"
        "}");
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetAs<QWidget>(form)));
    // Set explicitly, so that the result does not depend on which control gets the focus when the
    // window is shown.
    WidgetAs<QWidget>(*form.Bar)->setFocus(Qt::OtherFocusReason);
    const auto enter = [&form] {
        // The key goes to the window, not to a chosen widget, so Qt delivers it by focus as it
        // would a real key press.
        QTest::keyClick(WidgetAs<QWidget>(form)->windowHandle(), Qt::Key_Return);
    };

    EXPECT_FALSE(form.First->Default());
    EXPECT_TRUE(form.Second->Default());
    enter();
    EXPECT_EQ(form.firstClicks, 0);
    EXPECT_EQ(form.secondClicks, 1);

    form.Second->SetKind(bkRetry);
    EXPECT_FALSE(form.First->Default()) << "the earlier button does not become the default again";
    EXPECT_FALSE(form.Second->Default());
    enter();
    // The sum is still the 1 from the first Enter, so neither button was clicked.
    EXPECT_EQ(form.firstClicks + form.secondClicks, 1) << "no default button, nothing clicked";

    // First has had the kind bkOK since loading. Giving it the same kind again must still make it
    // the default, so SetKind may not skip an unchanged value.
    form.First->SetKind(bkOK);
    EXPECT_TRUE(form.First->Default());
    enter();
    EXPECT_EQ(form.firstClicks, 1);
    EXPECT_EQ(form.secondClicks, 1);
}

} // namespace
