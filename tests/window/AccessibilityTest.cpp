// What a screen reader learns of the window: every control's role and German name, and the scroll
// bar's value.

#include "MainWindowFixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

namespace {

struct AccessibleRow {
    const char* control;
    QAccessible::Role role;
    QString name;
};

QAccessibleInterface* Interface(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

TEST_F(MainWindowTest, EveryControlHasItsRoleAndGermanName) {
    Press(Qt::Key_End);
    Press(Qt::Key_Return);
    const std::vector<AccessibleRow> rows = {
        {"ScrollBar1", QAccessible::ScrollBar, "Zu prüfende Zahl"},
        {"Edit1", QAccessible::EditableText, "Aktuell"},
        {"BitBtn1", QAccessible::Button, "Prüfen"},
        {"BitBtn2", QAccessible::Button, "Wiederholen"},
        {"BitBtn3", QAccessible::Button, "Schließen"},
        {"GroupBox1", QAccessible::Grouping, "Eingabe"},
        {"GroupBox2", QAccessible::Grouping, "Ausgabe"},
        {"StaticText3", QAccessible::StaticText, "Aktuell"},
        {"StaticText4", QAccessible::StaticText, "... prüft Zahlen größer 3 bis 32767"},
        {"Label1", QAccessible::StaticText, "NEIN"},
        {"Label2", QAccessible::StaticText, "32767"},
        {"Label3", QAccessible::StaticText, "ist keine Primzahl"},
    };
    for (const AccessibleRow& row : rows) {
        SCOPED_TRACE(row.control);
        auto* control = dynamic_cast<TControl*>(Form().FindComponent(row.control));
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* accessible = Interface(WidgetOf(*control));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), row.role);
        EXPECT_EQ(accessible->text(QAccessible::Name), row.name);
    }
    QAccessibleValueInterface* value = Interface(Bar())->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 32767);
    EXPECT_EQ(value->minimumValue().toInt(), 3);
    EXPECT_EQ(value->maximumValue().toInt(), 32767);
}

TEST_F(MainWindowTest, StatusPanelsAreReadWithTheirTexts) {
    Press(Qt::Key_Return);
    const auto panels = WidgetOf(*Form().StatusBar1)->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(Interface(panels[0])->text(QAccessible::Name), "Anzahl durchgeführter Divisionen:");
    EXPECT_EQ(Interface(panels[1])->text(QAccessible::Name), "1");
}

} // namespace
