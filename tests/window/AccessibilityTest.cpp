// What a screen reader learns of the window: every control's role and German name, the scroll
// bar's value, and containers that read as containers.

#include "MainWindowFixture.h"
#include "RowName.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QSizeGrip>
#include <utility>

namespace {

struct AccessibleRow {
    std::string name; // the control's
    QAccessible::Role role;
    QString accessibleName;
};

// The row's name, for the test's listing.
void PrintTo(const AccessibleRow& row, std::ostream* out) {
    *out << row.name;
}

QAccessibleInterface* Interface(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// After a check of 32767, so that the verdict's labels show their texts.
const std::vector<AccessibleRow> accessibleRows = {
    {"ScrollBar1", QAccessible::ScrollBar, "Zu prüfende Zahl"},
    {"Edit1", QAccessible::EditableText, "Aktuell, nicht verfügbar"},
    {"BitBtn1", QAccessible::Button, "Prüfen"},
    {"BitBtn2", QAccessible::Button, "Wiederholen"},
    {"BitBtn3", QAccessible::Button, "Schließen"},
    {"Panel1", QAccessible::Pane, ""},
    {"StatusBar1", QAccessible::StatusBar, ""},
    {"GroupBox1", QAccessible::Grouping, "Eingabe"},
    {"GroupBox2", QAccessible::Grouping, "Ausgabe"},
    {"StaticText3", QAccessible::StaticText, "Aktuell"},
    {"StaticText4", QAccessible::StaticText, "... prüft Zahlen größer 3 bis 32767"},
    {"Label1", QAccessible::StaticText, "NEIN"},
    {"Label2", QAccessible::StaticText, "32767"},
    {"Label3", QAccessible::StaticText, "ist keine Primzahl"},
};

class EachAccessibleControl : public MainWindowTest, public ::testing::WithParamInterface<AccessibleRow> {};

TEST_P(EachAccessibleControl, HasItsRoleAndGermanName) {
    Press(Qt::Key_End);
    Press(Qt::Key_Return);
    const AccessibleRow& row = GetParam();
    auto* control = dynamic_cast<TControl*>(Form().FindComponent(row.name));
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* accessible = Interface(WidgetOf(*control));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), row.role);
    EXPECT_EQ(accessible->text(QAccessible::Name), row.accessibleName);
}

INSTANTIATE_TEST_SUITE_P(Accessibility, EachAccessibleControl, ::testing::ValuesIn(accessibleRows),
                         RowName<AccessibleRow>);

// Screen readers never say that a text field is greyed; its name says so while it is disabled.
TEST_F(MainWindowTest, TheFieldsNameSaysWhetherItIsAvailable) {
    QAccessibleInterface* field = Interface(WidgetOf(*Form().Edit1));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->state().disabled);
    EXPECT_EQ(field->text(QAccessible::Name), "Aktuell, nicht verfügbar");
    Form().Edit1->SetEnabled(true);
    EXPECT_FALSE(field->state().disabled);
    EXPECT_EQ(field->text(QAccessible::Name), "Aktuell");
    Form().Edit1->SetEnabled(false);
    EXPECT_EQ(field->text(QAccessible::Name), "Aktuell, nicht verfügbar");
}

// The default button's key is the window's Enter, not a key of the button's own: a screen reader
// reads a button's key as its accelerator, and Alt with the last letter of "Enter" presses nothing.
TEST_F(MainWindowTest, ButtonsTellTheirAcceleratorsAndNoOtherKey) {
    const std::pair<const TBitBtn*, QString> buttons[] = {
        {Form().BitBtn1, ""}, {Form().BitBtn2, "Alt+W"}, {Form().BitBtn3, "Alt+C"}};
    for (const auto& [button, key] : buttons) {
        QAccessibleInterface* accessible = Interface(Button(button));
        ASSERT_NE(accessible, nullptr);
        SCOPED_TRACE(accessible->text(QAccessible::Name).toStdString());
        EXPECT_EQ(accessible->text(QAccessible::Accelerator), key);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  key.isEmpty() ? QStringList() : QStringList{key});
    }
    EXPECT_TRUE(Interface(Button(Form().BitBtn1))->state().defaultButton);
    EXPECT_FALSE(Interface(Button(Form().BitBtn2))->state().defaultButton);
}

// The press action is the button's click: "Prüfen" checks, and does nothing once it is disabled.
TEST_F(MainWindowTest, TheButtonsPressActionClicksIt) {
    QAccessibleActionInterface* actions = Interface(Button(Form().BitBtn1))->actionInterface();
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Form().BitBtn1->Enabled());
    EXPECT_TRUE(WidgetOf(*Form().Label1)->isVisible());
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// A screen reader's review of the window meets the status bar's size grip too.
TEST_F(MainWindowTest, TheSizeGripHasAGermanName) {
    auto* grip = WidgetOf(*Form().StatusBar1)->findChild<QSizeGrip*>();
    ASSERT_NE(grip, nullptr);
    QAccessibleInterface* accessible = Interface(grip);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Fenstergröße ändern");
}

TEST_F(MainWindowTest, ScrollBarTellsItsValueAndRange) {
    Press(Qt::Key_End);
    QAccessibleValueInterface* value = Interface(Bar())->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 32767);
    EXPECT_EQ(value->minimumValue().toInt(), 3);
    EXPECT_EQ(value->maximumValue().toInt(), 32767);
}

// Assistive technology reads the roles Window and Border as a frame, the role of a top-level window.
// A screen reader that meets one inside the window takes it for the application's window, finds it
// never active and ignores every focus change within it.
void ExpectNoFrameBelow(QAccessibleInterface* parent, const QString& path) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        ASSERT_NE(child, nullptr);
        const QString where = path + "/" + QString::number(i) + " " + child->text(QAccessible::Name);
        SCOPED_TRACE(where.toStdString());
        EXPECT_NE(child->role(), QAccessible::Window);
        EXPECT_NE(child->role(), QAccessible::Border);
        ExpectNoFrameBelow(child, where);
    }
}

TEST_F(MainWindowTest, OnlyTheWindowItselfIsAWindow) {
    QAccessibleInterface* window = Interface(Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Prüfen einer Zahl auf Prim");
    Press(Qt::Key_Return);
    ExpectNoFrameBelow(window, "Form1");
}

// The notifications that tell a screen reader of a verdict exist only while one listens; here none
// does (the offscreen platform has no accessibility bridge), and the window keeps exactly the
// widgets of its description.
TEST_F(MainWindowTest, WithoutAScreenReaderNothingIsAddedForAnnouncements) {
    ASSERT_FALSE(QAccessible::isActive());
    Press(Qt::Key_Return);
    Press(Qt::Key_W, Qt::AltModifier);
    Press(Qt::Key_Return);
    EXPECT_EQ(WidgetOf(*Form().GroupBox2)->children().size(), 3);
    const QWidget* bar = WidgetOf(*Form().StatusBar1);
    EXPECT_EQ(bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 4); // 3 panels, the grip
}

TEST_F(MainWindowTest, StatusPanelsAreReadWithTheirTexts) {
    Press(Qt::Key_Return);
    const auto panels = WidgetOf(*Form().StatusBar1)->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(Interface(panels[0])->text(QAccessible::Name), "Anzahl durchgeführter Divisionen:");
    EXPECT_EQ(Interface(panels[1])->text(QAccessible::Name), "1");
}

} // namespace
