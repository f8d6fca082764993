// Scroll, check, verdict, reset: sequences of user actions, each with the state the window must be in
// afterwards.

#include "MainWindowFixture.h"

#include <QSignalSpy>
#include <functional>
#include <optional>

namespace {

struct Verdict {
    bool prime;
    int number;
};

// What the window shows: where the scroll bar stands, and the verdict on screen, if any.
struct State {
    int position;
    std::optional<Verdict> verdict;
};

using Action = std::function<void(MainWindowTest&)>;

struct Sequence {
    const char* what;
    std::vector<Action> actions;
    State expected;
};

class UserActions : public MainWindowTest {
public:
    static Action Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [=](MainWindowTest& test) {
            static_cast<UserActions&>(test).Press(key, modifiers);
        };
    }
    static Action ClickOn(TBitBtn* TForm1::*button) {
        return [=](MainWindowTest& test) {
            auto& self = static_cast<UserActions&>(test);
            self.Click(self.Form().*button);
        };
    }

    void ExpectState(const State& expected) {
        EXPECT_EQ(Bar()->value(), expected.position);
        EXPECT_EQ(FieldText(), QString::number(expected.position));
        EXPECT_EQ(CurrentNumber, expected.position);
        EXPECT_EQ(StatusText(0), "Anzahl durchgeführter Divisionen:");
        const std::vector<TLabel*> labels = {Form().Label1, Form().Label2, Form().Label3};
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
        const QStringList texts = {verdict.prime ? "JA" : "NEIN", QString::number(verdict.number),
                                   verdict.prime ? "ist eine Primzahl" : "ist keine Primzahl"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(texts[i].toStdString());
            QLabel* label = Label(labels[size_t(i)]);
            EXPECT_TRUE(label->isVisible());
            EXPECT_EQ(label->text(), texts[i]);
            EXPECT_EQ(label->palette().color(QPalette::WindowText), colour);
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(texts[i]));
            if (i > 0) {
                QLabel* before = Label(labels[size_t(i - 1)]);
                EXPECT_LT(before->geometry().right(), label->x()) << "one line, left to right, no overlap";
                EXPECT_EQ(before->y(), label->y());
            }
        }
        EXPECT_FALSE(Button(Form().BitBtn1)->isEnabled());
        EXPECT_EQ(StatusText(1), QString::number(verdict.number - 2));
        EXPECT_EQ(DivisionCount, verdict.number - 2);
    }
};

TEST_F(UserActions, EachSequenceEndsInItsState) {
    const auto Enter = Key(Qt::Key_Return);
    const auto AltW = Key(Qt::Key_W, Qt::AltModifier);
    const std::vector<Sequence> sequences = {
        {"the window opens ready at 3, whatever the description's 4", {}, {3, std::nullopt}},
        {"Enter at start checks 3, the number the field shows", {Enter}, {3, Verdict{true, 3}}},
        {"End, Enter checks 32767 = 7 · 31 · 151", {Key(Qt::Key_End), Enter}, {32767, Verdict{false, 32767}}},
        {"a click on Prüfen checks", {Key(Qt::Key_Right), ClickOn(&TForm1::BitBtn1)}, {4, Verdict{false, 4}}},
        {"the keypad's Enter checks too", {Key(Qt::Key_Enter, Qt::KeypadModifier)}, {3, Verdict{true, 3}}},
        {"check 4, reset, choose 5, check: all green",
         {Key(Qt::Key_Right), Enter, AltW, Key(Qt::Key_Right), Key(Qt::Key_Right), Enter},
         {5, Verdict{true, 5}}},
        {"the scroll bar moves the field while the old verdict stays",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_Home), Key(Qt::Key_PageDown)},
         {103, Verdict{false, 32767}}},
        {"Enter on the scroll bar does nothing while answered",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_Home), Enter},
         {3, Verdict{false, 32767}}},
        {"a second Enter right after the check does nothing", {Enter, Enter}, {3, Verdict{true, 3}}},
        {"a click on the disabled Prüfen does nothing",
         {Enter, Key(Qt::Key_End), ClickOn(&TForm1::BitBtn1)},
         {32767, Verdict{true, 3}}},
        {"Alt+W resets from any position", {Key(Qt::Key_End), Enter, AltW}, {3, std::nullopt}},
        {"W alone resets while the focus is on the scroll bar",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_W)},
         {3, std::nullopt}},
        {"Shift+W resets as W does",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_W, Qt::ShiftModifier)},
         {3, std::nullopt}},
        {"Alt+Shift+W resets as Alt+W does",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_W, Qt::AltModifier | Qt::ShiftModifier)},
         {3, std::nullopt}},
        {"W alone resets while the focus is on a button",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_Tab), Key(Qt::Key_W)},
         {3, std::nullopt}},
        {"a click on Wiederholen resets",
         {Key(Qt::Key_PageDown), ClickOn(&TForm1::BitBtn2)},
         {3, std::nullopt}},
        {"after a check, Tab skips the disabled Prüfen and Enter on Wiederholen resets",
         {Key(Qt::Key_End), Enter, Key(Qt::Key_Tab), Enter},
         {3, std::nullopt}},
        {"Space on the focused Prüfen checks",
         {Key(Qt::Key_End), Key(Qt::Key_Tab), Key(Qt::Key_Space)},
         {32767, Verdict{false, 32767}}},
        {"Space on the focused Wiederholen resets",
         {Key(Qt::Key_End), Key(Qt::Key_Tab), Key(Qt::Key_Tab), Key(Qt::Key_Space)},
         {3, std::nullopt}},
        {"Enter on the focused Wiederholen resets, not checks",
         {Key(Qt::Key_End), Key(Qt::Key_Tab), Key(Qt::Key_Tab), Enter},
         {3, std::nullopt}},
        {"a reset in the ready state keeps it ready", {AltW, AltW}, {3, std::nullopt}},
        {"the largest prime of the range",
         {Key(Qt::Key_End),  Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left),
          Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left),
          Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left),
          Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Enter},
         {32749, Verdict{true, 32749}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        form_ = std::make_unique<TForm1>(Application);
        form_->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        for (const Action& action : sequence.actions) {
            action(*this);
        }
        ExpectState(sequence.expected);
    }
}

TEST_F(UserActions, ResetWhileAtThreeRaisesNoChangeEvent) {
    ASSERT_EQ(Bar()->value(), 3);
    QSignalSpy changes(Bar(), &QScrollBar::valueChanged);
    Press(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(changes.count(), 0);
    ExpectState({3, std::nullopt});
}

TEST_F(UserActions, ResetFromElsewhereRaisesOneChangeEventToThree) {
    Press(Qt::Key_End);
    QSignalSpy changes(Bar(), &QScrollBar::valueChanged);
    Press(Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 3);
}

TEST_F(UserActions, AcceleratorsClickAtOnceAndLeaveTheFocusWhereItWas) {
    Press(Qt::Key_End);
    Press(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(Bar()->value(), 3) << "no delayed click";
    EXPECT_EQ(Focus(), Bar());
}

TEST_F(UserActions, CheckingMovesTheFocusOffTheDisabledButtonToTheWindow) {
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Button(Form().BitBtn1));
    Press(Qt::Key_Return);
    EXPECT_EQ(Focus(), Window());
    Press(Qt::Key_Return);
    ExpectState({3, Verdict{true, 3}});
}

TEST_F(UserActions, CloseKeysAndTheCloseButtonCloseTheWindow) {
    const std::vector<std::pair<const char*, Action>> ways = {
        {"Alt+C", Key(Qt::Key_C, Qt::AltModifier)},
        {"C alone on the scroll bar", Key(Qt::Key_C)},
        {"a click on Schließen", ClickOn(&TForm1::BitBtn3)},
    };
    for (const auto& [what, action] : ways) {
        SCOPED_TRACE(what);
        form_ = std::make_unique<TForm1>(Application);
        form_->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        action(*this);
        EXPECT_FALSE(Window()->isVisible());
    }
}

TEST_F(UserActions, VerdictIsPaintedInItsColour) {
    Press({Qt::Key_End});
    Press(Qt::Key_Return);
    const QImage red = WidgetOf(*Form().GroupBox2)->grab().toImage();
    Press(Qt::Key_W, Qt::AltModifier);
    Press(Qt::Key_Return);
    const QImage green = WidgetOf(*Form().GroupBox2)->grab().toImage();
    const auto count = [](const QImage& image, QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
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
