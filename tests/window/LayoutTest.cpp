// The window as it opens: every control's place, size, text, font, colour, visibility and state,
// read from the live widgets.

#include "DesignFonts.h"
#include "MainWindowFixture.h"

#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Tries the widget classes one after another and returns the text of the first that fits. A plain
// frame, the scroll bar and the status bar fit none and give the empty string, which their rows in
// controlRows expect. The text comes back raw, so a button's ampersand is part of it:
// "&Wiederholen".
QString ShownText(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (auto* box = qobject_cast<const QGroupBox*>(widget)) {
        return box->title();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    return {};
}

// One row of the layout table and the parameter of each EachControl test. The name is both the key
// for FindComponent and the suffix of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct Expected {
    const char* name;
    // Compared with QWidget::pos(), which counts from the parent widget. Equal numbers, as in the
    // rows of GroupBox1 and StaticText1, therefore need not mean the same spot in the window.
    QPoint place;
    std::optional<QSize> size; // none: the control fits its text
    QString text;
    // Empty leaves out all font checks, so pixelSize and boldItalic of such a row (StatusBar1) are
    // never compared.
    QString family;
    int pixelSize;
    // One flag for two properties: the font must be both bold and italic, or neither.
    bool boldItalic;
    std::optional<QColor> color; // none: the desktop's window text
    bool visible;
    bool enabled;
};

// Stays empty because the rows are built before main runs, when there is no application palette to
// ask yet. The test looks the colour up when it compares.
const std::optional<QColor> DesktopText;
const QColor Green(0, 128, 0);
const QColor Maroon(128, 0, 0);
// These constants must stay above controlRows: within one source file, globals are initialised in
// the order of their definition, and the rows copy them.
const QString Sans = "Liberation Sans";
const QString Serif = "Liberation Serif";

// The numbers depend on each other: Panel1 is 281 high and StatusBar1 starts at 281 with a height
// of 19, which together fill the client height of 300. Panel1 is 385 wide in a window of 390, so a
// strip of 5 pixels of the bare form shows at its right.
const Expected controlRows[] = {
    {"Panel1", {0, 0}, QSize(385, 281), "", Sans, 11, false, DesktopText, true, true},
    {"GroupBox1", {8, 56}, QSize(369, 137), "Eingabe", Sans, 11, false, DesktopText, true, true},
    {"ScrollBar1", {8, 32}, QSize(353, 17), "", Sans, 11, false, DesktopText, true, true},
    {"StaticText1", {8, 56}, std::nullopt, "4", Sans, 11, false, DesktopText, true, true},
    {"StaticText2", {328, 56}, std::nullopt, "32767", Sans, 11, false, DesktopText, true, true},
    {"Edit1", {216, 64}, QSize(57, 21), "3", Sans, 11, false, DesktopText, true, false},
    {"StaticText3", {160, 64}, std::nullopt, "Aktuell", Sans, 11, false, DesktopText, true, true},
    {"BitBtn1", {8, 96}, QSize(113, 25), "Prüfen", Sans, 11, false, DesktopText, true, true},
    {"BitBtn2", {128, 96}, QSize(113, 25), "&Wiederholen", Sans, 11, false, DesktopText, true, true},
    {"BitBtn3", {248, 96}, QSize(113, 25), "S&chließen", Sans, 11, false, DesktopText, true, true},
    {"GroupBox2", {8, 200}, QSize(369, 73), "Ausgabe", Sans, 11, false, DesktopText, true, true},
    {"Label1", {16, 32}, std::nullopt, "Label1", Serif, 19, true, Green, false, true},
    {"Label2", {88, 32}, std::nullopt, "Label2", Serif, 19, true, Green, false, true},
    {"Label3", {168, 32}, std::nullopt, "Label3", Serif, 19, true, Green, false, true},
    {"StaticText4",
     {32, 16},
     std::nullopt,
     "... prüft Zahlen größer 3 bis 32767",
     Serif,
     21,
     true,
     Maroon,
     true,
     true},
    {"StatusBar1", {0, 281}, QSize(390, 19), "", "", 0, false, DesktopText, true, true},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Expected. Without it a failure would show the struct as raw bytes.
void PrintTo(const Expected& row, std::ostream* out) {
    *out << row.name;
}

std::string ControlName(const ::testing::TestParamInfo<Expected>& row) {
    return row.param.name;
}

// Equal counts together with a hit for every name leave no component without a row, as long as the
// names in the table differ. A control added to the form fails here until it gets its row.
TEST_F(MainWindowTest, EveryControlHasItsRowInTheLayoutTable) {
    ASSERT_EQ(Form().ComponentCount(), std::size(controlRows));
    for (const Expected& row : controlRows) {
        EXPECT_NE(dynamic_cast<TControl*>(Form().FindComponent(row.name)), nullptr) << row.name;
    }
}

// The window asks the toolkit for installed families only, so that the toolkit never has to sort the
// desktop's fonts for a stand-in, and they are the ones the toolkit would have found for the names.
class EachDesignFont : public MainWindowTest, public ::testing::WithParamInterface<DesignFont> {};

TEST_P(EachDesignFont, ShowsAsTheToolkitShowsItAndIsAskedForByTheInstalledFamily) {
    const DesignFont& font = GetParam();
    auto* control = dynamic_cast<TControl*>(Form().FindComponent(font.control));
    ASSERT_NE(control, nullptr);
    const QFont shown = WidgetOf(*control)->font();
    EXPECT_EQ(QFontInfo(shown).family(), ToolkitFamily(font.name, shown));
    // Case is folded because family names are matched without regard to it; a different spelling
    // in capitals is still the same family.
    EXPECT_EQ(shown.family().toCaseFolded(), QFontInfo(shown).family().toCaseFolded())
        << "asked for by the installed family";
}

INSTANTIATE_TEST_SUITE_P(Layout, EachDesignFont, ::testing::ValuesIn(DesignFonts),
                         [](const ::testing::TestParamInfo<DesignFont>& row) {
                             // GoogleTest demands unique names within a suite, so DesignFonts may
                             // list a control only once.
                             return std::string(row.param.control);
                         });

TEST_F(MainWindowTest, StatusBarIsAskedForByTheDesktopFontsInstalledFamily) {
    const QFont statusBar = WidgetOf(*Form().StatusBar1)->font();
    EXPECT_EQ(statusBar.family(), QFontInfo(statusBar).family()) << "the desktop's font, installed family";
}

// Every row runs as a test of its own with a fresh window from SetUp, so no row sees what another
// did to the form.
class EachControl : public MainWindowTest, public ::testing::WithParamInterface<Expected> {};

TEST_P(EachControl, OpensAtItsPlaceWithItsTextFontAndColour) {
    const Expected& row = GetParam();
    auto* control = dynamic_cast<TControl*>(Form().FindComponent(row.name));
    ASSERT_NE(control, nullptr);
    const QWidget* widget = WidgetOf(*control);
    EXPECT_EQ(widget->pos(), row.place);
    if (row.size) {
        EXPECT_EQ(widget->size(), *row.size);
    } else if (row.visible) { // a hidden text is fitted when it is shown

        EXPECT_EQ(widget->size(), widget->sizeHint()) << "fits its text";
        // Measures the text independently of the size hint, so a hint that is itself too narrow
        // for the text is noticed as well.
        EXPECT_GE(widget->width(), widget->fontMetrics().horizontalAdvance(ShownText(widget)));
    }
    EXPECT_EQ(ShownText(widget), row.text);
    if (!row.family.isEmpty()) {
        // QFontInfo describes the font actually found, not the one requested, so a missing font
        // package shows up here.
        const QFontInfo font(widget->font());
        EXPECT_EQ(font.family(), row.family) << "is the font package installed?";
        EXPECT_EQ(font.pixelSize(), row.pixelSize);
        EXPECT_EQ(font.bold(), row.boldItalic);
        EXPECT_EQ(font.italic(), row.boldItalic);
    }
    // The Active group is named explicitly because a disabled widget, such as Edit1, would
    // otherwise answer with its Disabled colour.
    EXPECT_EQ(widget->palette().color(QPalette::Active, QPalette::WindowText),
              row.color.value_or(QApplication::palette().color(QPalette::WindowText)));
    EXPECT_EQ(widget->isVisible(), row.visible);
    EXPECT_EQ(widget->isEnabled(), row.enabled);
}

INSTANTIATE_TEST_SUITE_P(Layout, EachControl, ::testing::ValuesIn(controlRows), ControlName);

TEST_F(MainWindowTest, WindowOpensWithItsTitleAndClientArea) {
    EXPECT_EQ(Window()->windowTitle(), "Prüfen einer Zahl auf Prim");
    // The place is the frame's, as the desktop's window manager places it; the size is the client area.
    EXPECT_EQ(Window()->frameGeometry().topLeft(), QPoint(192, 114));
    EXPECT_EQ(Window()->size(), QSize(390, 300));
    EXPECT_TRUE(Window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(Window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(Window()->minimumSize(), Window()->maximumSize()) << "the frame is sizeable";
    EXPECT_FALSE(Window()->windowIcon().isNull());
    // Only asks that 32 × 32 is among the sizes, so an icon that holds further sizes passes too.
    EXPECT_TRUE(Window()->windowIcon().availableSizes().contains(QSize(32, 32)));
}

// clBtnFace is the face the desktop gives windows and dialogs: its Window colour, which some styles
// (Breeze) keep apart from the lighter face of a push button.
TEST_F(MainWindowTest, PanelIsRaisedAndWindowHasTheDesktopsWindowColour) {
    auto* panel = WidgetAs<QFrame>(*Form().Panel1);
    EXPECT_EQ(panel->frameShape(), QFrame::Panel);
    EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
    EXPECT_EQ(panel->lineWidth(), 1);
    const QColor windowFace = QApplication::palette().color(QPalette::Window);
    EXPECT_EQ(Window()->palette().color(QPalette::Window), windowFace);
    EXPECT_EQ(panel->palette().color(QPalette::Window), windowFace);
}

// Gives the two roles different colours, so that painting with the button's face instead of the
// window's changes the pixels. On a palette where both are equal the two could not be told apart.
TEST_F(MainWindowTest, OnAPaletteWhoseButtonsAreLighterThanItsWindowsTheWindowTakesTheWindowColour) {
    const QPalette saved = QApplication::palette();
    QPalette breezeLike = saved;
    breezeLike.setColor(QPalette::Window, QColor(0xef, 0xf0, 0xf1));
    breezeLike.setColor(QPalette::Button, QColor(0xfc, 0xfc, 0xfc));
    QApplication::setPalette(breezeLike);
    QApplication::processEvents();
    const QImage shot = Window()->grab().toImage();
    // The palette belongs to the whole application and outlives this window, so it is put back as
    // soon as the picture is taken; the checks below need only the picture.
    QApplication::setPalette(saved);
    // Beside the heading, on the panel, and on the form below the panel's right edge.
    EXPECT_EQ(shot.pixelColor(4, 4), QColor(0xef, 0xf0, 0xf1));
    // The panel covers x from 0 to 384 and the form ends at 389, so 387 lies on the strip between
    // them.
    EXPECT_EQ(shot.pixelColor(387, 100), QColor(0xef, 0xf0, 0xf1));
}

TEST_F(MainWindowTest, ScrollBarHasItsRangeAndSteps) {
    EXPECT_EQ(Bar()->orientation(), Qt::Horizontal);
    EXPECT_EQ(Bar()->minimum(), 3);
    EXPECT_EQ(Bar()->maximum(), 32767);
    EXPECT_EQ(Bar()->singleStep(), 1);
    EXPECT_EQ(Bar()->pageStep(), 100);
    // Tab gives it the focus; a click does too, by the bar itself (ScrollBarTest).
    EXPECT_EQ(Bar()->focusPolicy(), Qt::TabFocus);
}

TEST_F(MainWindowTest, CheckButtonIsTheDefaultButtonAndAcceleratorsAreUnderlinedLetters) {
    EXPECT_TRUE(Button(Form().BitBtn1)->isDefault());
    EXPECT_FALSE(Button(Form().BitBtn2)->isDefault());
    EXPECT_FALSE(Button(Form().BitBtn3)->isDefault());
    // Zero stands for a caption without an ampersand, "Prüfen". Otherwise it is the letter after
    // the ampersand as a capital: "S&chließen" gives C.
    EXPECT_EQ(Form().BitBtn1->Accelerator(), 0u);
    EXPECT_EQ(Form().BitBtn2->Accelerator(), U'W');
    EXPECT_EQ(Form().BitBtn3->Accelerator(), U'C');
}

TEST_F(MainWindowTest, StatusBarShowsItsThreePanelsWithoutCuttingTextAndKeepsTheDesktopFont) {
    const auto panels = WidgetOf(*Form().StatusBar1)->findChildren<QLabel*>();
    // Must stop the test on failure, since the loop below indexes three panels.
    ASSERT_EQ(panels.size(), 3);
    const std::vector<std::pair<QString, int>> expected = {
        {"Anzahl durchgeführter Divisionen:", 200}, {"?", 100}, {"", 50}};
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panels[i]->text(), expected[size_t(i)].first);
        EXPECT_EQ(panels[i]->frameShadow(), QFrame::Sunken);
        // The listed width is a lower bound, as a panel may be wider to fit its text in the
        // desktop's font.
        EXPECT_GE(panels[i]->width(), expected[size_t(i)].second);
        EXPECT_GE(panels[i]->contentsRect().width(),
                  panels[i]->fontMetrics().horizontalAdvance(panels[i]->text()))
            << "the whole text shows";
        EXPECT_GE(panels[i]->x(), left) << "panels stand side by side";
        // QRect::right() is x + width - 1: a panel at 0 that is 200 wide gives 199, and a
        // neighbour starting at 200 passes.
        left = panels[i]->geometry().right();
    }
    const QFont desktop = QApplication::font("QStatusBar");
    EXPECT_EQ(QFontInfo(panels[0]->font()).family(), QFontInfo(desktop).family());
    EXPECT_NE(QFontInfo(panels[0]->font()).pixelSize(), 11) << "not the window's font";
}

TEST_F(MainWindowTest, ResizingKeepsTheStatusBarAtTheBottomAndThePanelInPlace) {
    Window()->resize(600, 450);
    QApplication::processEvents();
    EXPECT_EQ(WidgetOf(*Form().StatusBar1)->geometry(), QRect(0, 450 - 19, 600, 19));
    EXPECT_EQ(WidgetOf(*Form().Panel1)->geometry(), QRect(0, 0, 385, 281));
    EXPECT_EQ(Bar()->geometry(), QRect(8, 32, 353, 17));
    // Now smaller than the panel: the status bar moves up to y = 181, within the panel's height of
    // 281, and the panel must still keep its size.
    Window()->resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(WidgetOf(*Form().StatusBar1)->geometry(), QRect(0, 200 - 19, 300, 19));
    EXPECT_EQ(WidgetOf(*Form().Panel1)->geometry(), QRect(0, 0, 385, 281));
}

TEST_F(MainWindowTest, TabVisitsScrollBarAndTheThreeButtonsInOrder) {
    EXPECT_EQ(Focus(), Bar()) << "the first tab stop has the focus at start";
    // The scroll bar comes last to show that the tab order wraps round. Edit1 is disabled and must
    // be passed over.
    const std::vector<QWidget*> cycle = {Button(Form().BitBtn1), Button(Form().BitBtn2),
                                         Button(Form().BitBtn3), Bar()};
    for (QWidget* next : cycle) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), next);
    }
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focus(), Button(Form().BitBtn3));
}

TEST_F(MainWindowTest, EscapeDoesNothing) {
    // End first moves the bar to its maximum, so that an Escape which reset the value or closed
    // the window would be noticed.
    Press({Qt::Key_End, Qt::Key_Escape});
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Bar()->value(), 32767);
    EXPECT_FALSE(VerdictVisible());
    EXPECT_EQ(Focus(), Bar());
}

TEST_F(MainWindowTest, PlatformTextsAreGerman) {
    // translate() returns the English source text when no translation is loaded, so a missing
    // translator fails these comparisons.
    EXPECT_EQ(QCoreApplication::translate("QScrollBar", "Scroll here"), "Hierher scrollen");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Close"), "Schließen");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

} // namespace
