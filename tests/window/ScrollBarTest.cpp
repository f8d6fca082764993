// The scroll bar: its keys go the way they point, pages stop at the ends, a trough click pages and
// never jumps, a dragged thumb reports every step, and the "Aktuell" field follows each change.

#include "MainWindowFixture.h"

#include <QSignalSpy>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct KeyRow {
    const char* name;
    const char* what;
    int start;
    Qt::Key key;
    int expected;
};

// Shown when a row fails, so the message says what the row is about.
void PrintTo(const KeyRow& row, std::ostream* out) {
    *out << row.what;
}

// Each key moves by one, by a page or to an end, and stops at the ends.
const KeyRow keyRows[] = {
    {"LeftLowersByOne", "Left lowers by one", 50, Qt::Key_Left, 49},
    {"UpLowersByOne", "Up lowers by one", 50, Qt::Key_Up, 49},
    {"RightRaisesByOne", "Right raises by one", 50, Qt::Key_Right, 51},
    {"DownRaisesByOne", "Down raises by one", 50, Qt::Key_Down, 51},
    {"PageDownRaisesByAPage", "Page Down raises by a page", 50, Qt::Key_PageDown, 150},
    {"PageUpLowersByAPage", "Page Up from 150 lowers by a page", 150, Qt::Key_PageUp, 50},
    {"PageUpStopsAtTheLowerEnd", "one page left from 50 stops at 3", 50, Qt::Key_PageUp, 3},
    {"PageDownStopsAtTheUpperEnd", "a page towards the upper end stops at 32767", 32700, Qt::Key_PageDown,
     32767},
    {"LeftAtTheLowerEndStays", "Left at the lower end stays", 3, Qt::Key_Left, 3},
    {"RightAtTheUpperEndStays", "Right at the upper end stays", 32767, Qt::Key_Right, 32767},
    {"HomeGoesToTheLowerEnd", "Home goes to 3", 500, Qt::Key_Home, 3},
    {"EndGoesToTheUpperEnd", "End goes to 32767", 500, Qt::Key_End, 32767},
};

std::string KeyRowName(const ::testing::TestParamInfo<KeyRow>& row) {
    return row.param.name;
}

class EachScrollBarKey : public MainWindowTest, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(EachScrollBarKey, MovesTheBarAndTheField) {
    const KeyRow& row = GetParam();
    Form().ScrollBar1->SetPosition(row.start);
    ASSERT_EQ(Focus(), Bar());
    Press(row.key);
    EXPECT_EQ(Bar()->value(), row.expected);
    EXPECT_EQ(FieldText(), QString::number(row.expected));
    EXPECT_EQ(CurrentNumber, row.expected);
}

INSTANTIATE_TEST_SUITE_P(ScrollBar, EachScrollBarKey, ::testing::ValuesIn(keyRows), KeyRowName);

TEST_F(MainWindowTest, ScrollBarRaisesItsChangeEventOnlyForAnotherValue) {
    QSignalSpy changes(Bar(), &QScrollBar::valueChanged);
    Form().ScrollBar1->SetPosition(3); // where it stands already
    Press(Qt::Key_Left);               // at the lower end: no change
    EXPECT_EQ(changes.count(), 0);
    Form().ScrollBar1->SetPosition(10);
    Press(Qt::Key_Right);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(FieldText(), "11");
}

TEST_F(MainWindowTest, TroughClickPagesTowardsTheClickAndNeverJumps) {
    EXPECT_EQ(Bar()->style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition, nullptr, Bar()), 0);
    EXPECT_EQ(Bar()->style()->styleHint(QStyle::SH_ScrollBar_MiddleClickAbsolutePosition, nullptr, Bar()), 0);
    Form().ScrollBar1->SetPosition(16000); // the thumb in the middle, the trough free on both sides
    const int y = Bar()->height() / 2;
    Click(Bar(), QPoint(ThumbRect(Bar()).right() + 60, y));
    EXPECT_EQ(Bar()->value(), 16100);
    EXPECT_EQ(FieldText(), "16100");
    Click(Bar(), QPoint(ThumbRect(Bar()).left() - 60, y));
    EXPECT_EQ(Bar()->value(), 16000);
    QTest::mouseClick(Bar(), Qt::MiddleButton, Qt::NoModifier, QPoint(Bar()->width() - 30, y));
    EXPECT_EQ(Bar()->value(), 16000) << "a middle click does not jump either";
}

// A screen reader speaks the bar with its value when the focus comes, and each later change of the
// focused bar's value: a click that gave the focus before its step would be heard with the new value
// twice.
TEST_F(MainWindowTest, ClickIntoTheTroughStepsFirstAndThenGivesTheBarTheFocus) {
    Form().ScrollBar1->SetPosition(16000);
    Button(Form().BitBtn2)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Focus(), Button(Form().BitBtn2));
    std::vector<bool> focusedAtChange;
    QObject::connect(Bar(), &QScrollBar::valueChanged, Bar(),
                     [&](int) { focusedAtChange.push_back(Bar()->hasFocus()); });
    Click(Bar(), QPoint(ThumbRect(Bar()).right() + 60, Bar()->height() / 2));
    EXPECT_EQ(Bar()->value(), 16100);
    EXPECT_EQ(focusedAtChange, std::vector<bool>{false});
    EXPECT_EQ(Focus(), Bar());
    Press(Qt::Key_Home);
    EXPECT_EQ(Bar()->value(), 3) << "the keys work after the click";
}

TEST_F(MainWindowTest, ArrowButtonsStepByOne) {
    Form().ScrollBar1->SetPosition(50);
    const int middle = Bar()->height() / 2;
    Click(Bar(), QPoint(Bar()->width() - 4, middle));
    EXPECT_EQ(Bar()->value(), 51);
    Click(Bar(), QPoint(4, middle));
    Click(Bar(), QPoint(4, middle));
    EXPECT_EQ(Bar()->value(), 49);
    EXPECT_EQ(FieldText(), "49");
}

TEST_F(MainWindowTest, DraggingTheThumbShowsEveryPositionPassedThrough) {
    std::vector<std::pair<int, QString>> seen;
    QObject::connect(Bar(), &QScrollBar::valueChanged, Bar(),
                     [&](int value) { seen.emplace_back(value, FieldText()); });
    // The handler runs before this observer, which was connected later; so the field already shows
    // the new value when the observer looks.
    const QPoint grip = ThumbRect(Bar()).center();
    QTest::mousePress(Bar(), Qt::LeftButton, Qt::NoModifier, grip);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        const QPoint to = grip + QPoint(i * 20, 0);
        QMouseEvent move(QEvent::MouseMove, to, Bar()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Bar(), &move);
    }
    QTest::mouseRelease(Bar(), Qt::LeftButton, Qt::NoModifier, grip + QPoint(steps * 20, 0));
    ASSERT_EQ(seen.size(), size_t(steps)) << "one change event for every move";
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].second, QString::number(seen[i].first));
        if (i > 0) {
            EXPECT_GT(seen[i].first, seen[i - 1].first);
        }
    }
    EXPECT_EQ(CurrentNumber, Bar()->value());
}

} // namespace
