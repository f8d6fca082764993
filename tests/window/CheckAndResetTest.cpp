// Scroll, check, verdict, reset: sequences of user actions, each with the state the window must be in
// afterwards.

#include "MainWindowFixture.h"

#include <QSignalSpy>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Plays key presses and mouse clicks on the window and compares what it then shows with an
// expected state. Key and ClickOn wrap an input in a stored Action; a table row keeps a list of
// them, and a parameterized test later runs them in order on its own fixture. ExpectState does the
// comparing, both for the table's rows and for several of the single tests. Those single tests
// cover what an end state can't show: change signals, focus moves, painted pixels.
struct Verdict {
    bool prime;
    int number;
};

// What the window shows: where the scroll bar stands, and the verdict on screen, if any.
struct State {
    int position;
    // Empty means the ready state. The verdict carries its own number because it may differ from
    // position: End, Enter, Home, PageDown ends at 103 with the verdict still about 32767.
    std::optional<Verdict> verdict;
};

using Action = std::function<void(MainWindowTest&)>;

struct Sequence {
    // Becomes part of the test's name, so it must be unique in the table and hold just ASCII
    // letters, digits and underscores. The free text with umlauts and dots belongs in what.
    const char* name;
    const char* what;
    // Run in order. An empty list is valid and tests the window as it opens.
    std::vector<Action> actions;
    State expected;
};

// Declared early because CloseWays() names it in its return type; the full definition has to come
// before that function's body.
struct CloseWay;

// Shown when a row fails, so the message says what the row is about.
void PrintTo(const Sequence& row, std::ostream* out) {
    *out << row.what;
}

class UserActions : public MainWindowTest {
public:
    // Static, since the tables are built without a fixture. The lambda copies key and modifiers,
    // as it runs long after this call has returned. Its cast holds only for a fixture derived from
    // UserActions, which EachSequence and EachCloseWay are.
    static Action Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [=](MainWindowTest& test) {
            static_cast<UserActions&>(test).Press(key, modifiers);
        };
    }
    // Takes a pointer to member rather than a button, because no form exists when the table is
    // built. The button is looked up in the running test's own form at the moment of the click.
    static Action ClickOn(TBitBtn* TForm1::* button) {
        return [=](MainWindowTest& test) {
            auto& self = static_cast<UserActions&>(test);
            self.Click(self.Form().*button);
        };
    }

    // The table of sequences, each with the state it must end in.
    static std::vector<Sequence> Sequences();
    // The ways to close the window: the accelerator with Alt or alone, and the button.
    static std::vector<CloseWay> CloseWays();

    // Uses EXPECT throughout, so one run reports each deviation instead of stopping at the first.
    // The position must agree in three places: the scroll bar, the field's text and CurrentNumber.
    void ExpectState(const State& expected) {
        EXPECT_EQ(Bar()->value(), expected.position);
        EXPECT_EQ(FieldText(), QString::number(expected.position));
        EXPECT_EQ(CurrentNumber, expected.position);
        EXPECT_EQ(StatusText(0), "Anzahl durchgeführter Divisionen:");
        const std::vector<TLabel*> labels = {Form().Label1, Form().Label2, Form().Label3};
        // Ready state: no label visible, the check button enabled, "?" as the count. DivisionCount
        // itself is not compared here.
        if (!expected.verdict) {
            for (TLabel* label : labels) {
                EXPECT_FALSE(Label(label)->isVisible());
            }
            EXPECT_TRUE(Button(Form().BitBtn1)->isEnabled());
            EXPECT_EQ(StatusText(1), "?");
            return;
        }
        const Verdict& verdict = *expected.verdict;
        const QColor colour = verdict.prime ? QColor(0, 128, 0) : QColor(255, 0, 0);
        // Same order as labels, since the loop below pairs the two lists by index.
        const QStringList texts = {verdict.prime ? "JA" : "NEIN", QString::number(verdict.number),
                                   verdict.prime ? "ist eine Primzahl" : "ist keine Primzahl"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(texts[i].toStdString());
            QLabel* label = Label(labels[size_t(i)]);
            EXPECT_TRUE(label->isVisible());
            EXPECT_EQ(label->text(), texts[i]);
            EXPECT_EQ(label->palette().color(QPalette::WindowText), colour);
            // A label narrower than its text would cut it off, though text() would still compare
            // equal.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(texts[i]));
            if (i > 0) {
                QLabel* before = Label(labels[size_t(i - 1)]);
                // QRect::right() is the last column inside the rectangle, so labels may touch: one
                // at x = 10 with width 20 has right() = 29, and the next may start at 30.
                EXPECT_LT(before->geometry().right(), label->x()) << "one line, left to right, no overlap";
                EXPECT_EQ(before->y(), label->y());
            }
        }
        EXPECT_FALSE(Button(Form().BitBtn1)->isEnabled());
        // The count expected is number - 2 whatever the verdict: 1 for 3, 2 for 4 and 32765 for
        // 32767, so it does not end early at a divisor such as 7.
        EXPECT_EQ(StatusText(1), QString::number(verdict.number - 2));
        EXPECT_EQ(DivisionCount, verdict.number - 2);
    }
};

// The rows count on a window that opens at 3 with the keys going to the scroll bar. Left and Right
// move by 1, PageDown by 100, Home goes to 3 and End to 32767. One Tab reaches Prüfen and a second
// Wiederholen; once a check has disabled Prüfen, a single Tab reaches Wiederholen.
std::vector<Sequence> UserActions::Sequences() {
    // The main keyboard's key; the keypad's Key_Enter is a different key code and has a row of its
    // own.
    const auto Enter = Key(Qt::Key_Return);
    const auto AltW = Key(Qt::Key_W, Qt::AltModifier);
    // In the last row the number of Left presses matters: 18 of them lead from 32767 to 32749. In
    // the row that chooses 5, the reset returns to 3 first, so two Right presses are needed, not
    // one.
    return {
        {"OpensReadyAtThree",
         "the window opens ready at 3, whatever the description's 4",
         {},
         {3, std::nullopt}},
        {"EnterAtStartChecksThree",
         "Enter at start checks 3, the number the field shows",
         {Enter},
         {3, Verdict{true, 3}}},
        {"EndThenEnterChecksTheUpperEnd",
         "End, Enter checks 32767 = 7 · 31 · 151",
         {Key(Qt::Key_End), Enter},
         {32767, Verdict{false, 32767}}},
        {"ClickOnPruefenChecks",
         "a click on Prüfen checks",
         {Key(Qt::Key_Right), ClickOn(&TForm1::BitBtn1)},
         {4, Verdict{false, 4}}},
        {"KeypadEnterChecks",
         "the keypad's Enter checks too",
         {Key(Qt::Key_Enter, Qt::KeypadModifier)},
         {3, Verdict{true, 3}}},
        {"CheckResetChooseFiveCheck",
         "check 4, reset, choose 5, check: all green",
         {Key(Qt::Key_Right), Enter, AltW, Key(Qt::Key_Right), Key(Qt::Key_Right), Enter},
         {5, Verdict{true, 5}}},
        {"ScrollBarMovesTheFieldWhileTheVerdictStays",
         "the scroll bar moves the field while the old verdict stays",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_Home), Key(Qt::Key_PageDown)},
         {103, Verdict{false, 32767}}},
        {"EnterOnTheScrollBarDoesNothingWhileAnswered",
         "Enter on the scroll bar does nothing while answered",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_Home), Enter},
         {3, Verdict{false, 32767}}},
        {"SecondEnterRightAfterTheCheckDoesNothing",
         "a second Enter right after the check does nothing",
         {Enter, Enter},
         {3, Verdict{true, 3}}},
        {"ClickOnTheDisabledPruefenDoesNothing",
         "a click on the disabled Prüfen does nothing",
         {Enter, Key(Qt::Key_End), ClickOn(&TForm1::BitBtn1)},
         {32767, Verdict{true, 3}}},
        {"AltWResetsFromAnyPosition",
         "Alt+W resets from any position",
         {Key(Qt::Key_End), Enter, AltW},
         {3, std::nullopt}},
        {"WAloneResetsOnTheScrollBar",
         "W alone resets while the focus is on the scroll bar",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_W)},
         {3, std::nullopt}},
        {"ShiftWResetsAsWDoes",
         "Shift+W resets as W does",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_W, Qt::ShiftModifier)},
         {3, std::nullopt}},
        {"AltShiftWResetsAsAltWDoes",
         "Alt+Shift+W resets as Alt+W does",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_W, Qt::AltModifier | Qt::ShiftModifier)},
         {3, std::nullopt}},
        {"WAloneResetsOnAButton",
         "W alone resets while the focus is on a button",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_Tab), Key(Qt::Key_W)},
         {3, std::nullopt}},
        {"ClickOnWiederholenResets",
         "a click on Wiederholen resets",
         {Key(Qt::Key_PageDown), ClickOn(&TForm1::BitBtn2)},
         {3, std::nullopt}},
        {"TabSkipsTheDisabledPruefenAndEnterResets",
         "after a check, Tab skips the disabled Prüfen and Enter on Wiederholen resets",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_Tab), Enter},
         {3, std::nullopt}},
        {"SpaceOnPruefenChecks",
         "Space on the focused Prüfen checks",
         {Key(Qt::Key_End), Key(Qt::Key_Tab), Key(Qt::Key_Space)},
         {32767, Verdict{false, 32767}}},
        {"SpaceOnWiederholenResets",
         "Space on the focused Wiederholen resets",
         {Key(Qt::Key_End), Key(Qt::Key_Tab), Key(Qt::Key_Tab), Key(Qt::Key_Space)},
         {3, std::nullopt}},
        {"EnterOnWiederholenResetsNotChecks",
         "Enter on the focused Wiederholen resets, not checks",
         {Key(Qt::Key_End), Key(Qt::Key_Tab), Key(Qt::Key_Tab), Enter},
         {3, std::nullopt}},
        {"ResetWhenReadyKeepsItReady",
         "a reset in the ready state keeps it ready",
         {AltW, AltW},
         {3, std::nullopt}},
        {"LargestPrimeOfTheRange",
         "the largest prime of the range",
         {Key(Qt::Key_End),  Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left),
          Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left),
          Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left),
          Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Enter},
         {32749, Verdict{true, 32749}}},
    };
}

// The row's own name, so that each sequence is a test of its own that can be run alone.
std::string SequenceName(const ::testing::TestParamInfo<Sequence>& row) {
    return row.param.name;
}

class EachSequence : public UserActions, public ::testing::WithParamInterface<Sequence> {};

TEST_P(EachSequence, EndsInItsState) {
    // The states between the actions are not compared; a row that needs one checked must end
    // there.
    for (const Action& action : GetParam().actions) {
        action(*this);
    }
    ExpectState(GetParam().expected);
}

// Gives full names such as UserActions/EachSequence.EndsInItsState/AltWResetsFromAnyPosition,
// which can be used as a filter.
INSTANTIATE_TEST_SUITE_P(UserActions, EachSequence, ::testing::ValuesIn(UserActions::Sequences()),
                         SequenceName);

TEST_F(UserActions, ResetWhileAtThreeRaisesNoChangeEvent) {
    // The test means something only from 3: from any other position the reset would have to raise
    // a change.
    ASSERT_EQ(Bar()->value(), 3);
    QSignalSpy changes(Bar(), &QScrollBar::valueChanged);
    Press(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(changes.count(), 0);
    ExpectState({3, std::nullopt});
}

TEST_F(UserActions, ResetFromElsewhereRaisesOneChangeEventToThree) {
    Press(Qt::Key_End);
    // Attached after End, so that the jump to 32767 is not counted and only the reset's change
    // remains.
    QSignalSpy changes(Bar(), &QScrollBar::valueChanged);
    Press(Qt::Key_W, Qt::AltModifier);
    // Must be fatal, because the next line reads the first entry, which an empty list doesn't
    // have. There, the first at() picks the emission and the second its argument.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 3);
}

TEST_F(UserActions, AcceleratorsClickAtOnceAndLeaveTheFocusWhereItWas) {
    Press(Qt::Key_End);
    Press(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(Bar()->value(), 3) << "no delayed click";
    EXPECT_EQ(Focus(), Bar());
}

// The button that disables itself hands the focus to the first tab stop, the scroll bar: a control
// that shows the focus, where a second Enter keeps the verdict and Tab goes on in the window's order.
TEST_F(UserActions, CheckingMovesTheFocusOffTheDisabledButtonToTheScrollBar) {
    Press(Qt::Key_Tab);
    // Enter checks from the scroll bar too, so without this stop the test could pass without the
    // button ever having had the focus.
    ASSERT_EQ(Focus(), Button(Form().BitBtn1));
    Press(Qt::Key_Return);
    EXPECT_EQ(Focus(), Bar());
    Press(Qt::Key_Return);
    ExpectState({3, Verdict{true, 3}});
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Button(Form().BitBtn2)) << "the disabled button is passed over";
    // Going backwards must pass over the disabled button as well.
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focus(), Bar());
}

// A screen reader speaks every focus move, and the button that a click disables would be heard
// passing, greyed or not depending on how soon the reader looks: the click moves no focus at all.
TEST_F(UserActions, ClickingTheCheckButtonWithTheMouseAlsoLeavesTheFocusOnTheScrollBar) {
    // Comparing the focus before and after would miss a move away and back; the spy counts moves
    // in between too.
    QSignalSpy focusMoves(qApp, &QApplication::focusChanged);
    Click(Form().BitBtn1);
    EXPECT_EQ(Focus(), Bar());
    EXPECT_EQ(focusMoves.count(), 0);
    // Enter now goes to the scroll bar, where it must leave the verdict as it is.
    Press(Qt::Key_Return);
    ExpectState({3, Verdict{true, 3}});
}

// A button that stays enabled takes the focus with the click, as buttons do.
TEST_F(UserActions, ClickingWiederholenGivesItTheFocus) {
    Click(Form().BitBtn2);
    EXPECT_EQ(Focus(), Button(Form().BitBtn2));
}

struct CloseWay {
    const char* name;
    Action action;
};

std::vector<CloseWay> UserActions::CloseWays() {
    return {
        {"AltC", Key(Qt::Key_C, Qt::AltModifier)},
        {"CAloneOnTheScrollBar", Key(Qt::Key_C)},
        {"CtrlQTheDesktopsQuitKey", Key(Qt::Key_Q, Qt::ControlModifier)},
        {"ClickOnSchliessen", ClickOn(&TForm1::BitBtn3)},
    };
}

std::string CloseWayName(const ::testing::TestParamInfo<CloseWay>& row) {
    return row.param.name;
}

class EachCloseWay : public UserActions, public ::testing::WithParamInterface<CloseWay> {};

// The window is asked after the action, so closing has to hide it and not destroy it.
TEST_P(EachCloseWay, ClosesTheWindow) {
    GetParam().action(*this);
    EXPECT_FALSE(Window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(UserActions, EachCloseWay, ::testing::ValuesIn(UserActions::CloseWays()),
                         CloseWayName);

// Checks both colours in both pictures: the second zero also shows that no red is left over from
// the first verdict.
TEST_F(UserActions, VerdictIsPaintedInItsColour) {
    Press({Qt::Key_End});
    Press(Qt::Key_Return);
    // An image of its own, so the reset and the second check don't alter it.
    const QImage red = WidgetOf(*Form().GroupBox2)->grab().toImage();
    Press(Qt::Key_W, Qt::AltModifier);
    Press(Qt::Key_Return);
    const QImage green = WidgetOf(*Form().GroupBox2)->grab().toImage();
    const auto count = [](const QImage& image, QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Adds 1 for an exact match, otherwise 0. Blended pixels at the glyphs' edges
                // don't count, so the limit of 50 refers to fully coloured ones.
                n += image.pixelColor(x, y) == colour;
            }
        }
        return n;
    };
    EXPECT_GT(count(red, QColor(255, 0, 0)), 50);
    EXPECT_EQ(count(red, QColor(0, 128, 0)), 0);
    EXPECT_GT(count(green, QColor(0, 128, 0)), 50);
    EXPECT_EQ(count(green, QColor(255, 0, 0)), 0);
}

} // namespace
