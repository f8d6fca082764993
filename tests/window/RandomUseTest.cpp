// Thousands of random user actions on the live window, reproducible from a seed, with the window's
// invariants checked after every one. PRIMZAHL_RANDOM_SEED and PRIMZAHL_RANDOM_STEPS choose another
// run; a failure names the seed and the step.

#include "MainWindowFixture.h"

#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>

namespace {

// Trial division up to the square root. The bound includes the root itself: 9 is caught at d = 3
// because 3 * 3 <= 9 still holds. For the bar's largest value, 32767, d ends at 181, so d * d
// stays far from overflow.
bool IsPrimeByTest(int n) {
    if (n < 2) {
        return false;
    }
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

// The fallback applies only when the variable is unset. A value that does not begin with a number
// becomes 0, and 0 steps fails the closing check of the run.
unsigned long FromEnvironment(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtoul(value, nullptr, 10) : fallback;
}

// One generator picks the actions and also feeds the random clicks and drags, so an added or
// removed draw anywhere changes everything a seed replays after it.
class RandomUse : public MainWindowTest {
protected:
    using Action = std::pair<const char*, std::function<void()>>;

    // The test picks by index modulo the list's size, so adding, removing or reordering entries
    // makes an old seed replay a different run. The entries capture this and must not outlive the
    // fixture.
    std::vector<Action> Actions() {
        const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            // Copies of k and m are needed, since the parameters are gone by the time the action
            // runs.
            return [this, k, m] {
                Press(k, m);
            };
        };
        return {
            {"Links", key(Qt::Key_Left)},
            {"Rechts", key(Qt::Key_Right)},
            {"Hoch", key(Qt::Key_Up)},
            {"Runter", key(Qt::Key_Down)},
            {"Bild auf", key(Qt::Key_PageUp)},
            {"Bild ab", key(Qt::Key_PageDown)},
            {"Pos1", key(Qt::Key_Home)},
            {"Ende", key(Qt::Key_End)},
            {"Eingabe", key(Qt::Key_Return)},
            {"Leertaste", key(Qt::Key_Space)},
            {"Tab", key(Qt::Key_Tab)},
            {"Umschalt+Tab", key(Qt::Key_Backtab)},
            {"W", key(Qt::Key_W)},
            {"Alt+W", key(Qt::Key_W, Qt::AltModifier)},
            {"Klick auf Prüfen",
             [this] {
                 Click(Form().BitBtn1);
             }},
            {"Klick auf Wiederholen",
             [this] {
                 Click(Form().BitBtn2);
             }},
            {"Klick in die Rinne",
             [this] {
                 TroughClick();
             }},
            {"Daumen ziehen",
             [this] {
                 DragThumb();
             }},
        };
    }

    void TroughClick() {
        const QRect thumb = ThumbRect(Bar());
        const int y = Bar()->height() / 2;
        const bool right = random_() % 2 == 0;
        // Aims 1 to 40 pixels beyond the thumb; the clamp below then keeps the click 20 pixels
        // away from the bar's ends, where the arrow buttons sit.
        const int x =
            right ? thumb.right() + 1 + int(random_() % 40) : thumb.left() - 1 - int(random_() % 40);
        Click(Bar(), QPoint(std::clamp(x, 20, Bar()->width() - 20), y));
    }

    void DragThumb() {
        const QPoint grip = ThumbRect(Bar()).center();
        QTest::mousePress(Bar(), Qt::LeftButton, Qt::NoModifier, grip);
        QPoint at = grip;
        const int moves = 1 + int(random_() % 5);
        for (int i = 0; i < moves; ++i) {
            // Each move shifts by -40 to 40 pixels from the last point. The sum is not clamped, so
            // a drag may leave the bar.
            at.rx() += int(random_() % 81) - 40;
            // A move changes no button, hence NoButton, but the held left button must be reported
            // for it to count as a drag.
            QMouseEvent move(QEvent::MouseMove, at, Bar()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(Bar(), &move);
        }
        QTest::mouseRelease(Bar(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Every statement that must hold between two actions.
    void CheckInvariants() {
        // A failed ASSERT only returns from this method, so the caller has to ask HasFatalFailure
        // afterwards.
        ASSERT_TRUE(Window()->isVisible()) << "the window was closed";
        const int position = Bar()->value();
        ASSERT_EQ(FieldText(), QString::number(position)) << "the field shows the scroll bar's position";
        ASSERT_EQ(CurrentNumber, position) << "and that is the number the check examines";
        const bool shown = Label(Form().Label1)->isVisible();
        ASSERT_EQ(Label(Form().Label2)->isVisible(), shown);
        ASSERT_EQ(Label(Form().Label3)->isVisible(), shown);
        ASSERT_EQ(Button(Form().BitBtn1)->isEnabled(), !shown) << "Prüfen is disabled exactly while answered";
        if (!shown) {
            ASSERT_EQ(StatusText(1), "?");
            return;
        }
        bool numeric = false;
        // The number is read from the label, so the verdict is judged against what the user sees.
        const int n = Label(Form().Label2)->text().toInt(&numeric);
        ASSERT_TRUE(numeric);
        const bool yes = Label(Form().Label1)->text() == "JA";
        ASSERT_EQ(yes, IsPrimeByTest(n)) << n;
        ASSERT_EQ(Label(Form().Label1)->text(), yes ? "JA" : "NEIN");
        ASSERT_EQ(Label(Form().Label3)->text(), yes ? "ist eine Primzahl" : "ist keine Primzahl");
        const QColor colour = yes ? QColor(0, 128, 0) : QColor(255, 0, 0);
        for (TLabel* label : {Form().Label1, Form().Label2, Form().Label3}) {
            ASSERT_EQ(TextColor(label), colour);
        }
        // The same for primes and others: 3 gives 1, 32767 gives 32765.
        ASSERT_EQ(StatusText(1), QString::number(n - 2));
    }

    std::mt19937 random_;
};

TEST_F(RandomUse, InvariantsHoldAfterEveryRandomAction) {
    const unsigned long seed = FromEnvironment("PRIMZAHL_RANDOM_SEED", 20261222);
    const unsigned long steps = FromEnvironment("PRIMZAHL_RANDOM_STEPS", 10000);
    random_.seed(static_cast<std::mt19937::result_type>(seed));
    const std::vector<Action> actions = Actions();
    std::vector<const char*> taken;
    std::size_t checks = 0;
    for (unsigned long step = 0; step < steps; ++step) {
        const Action* action = &actions[random_() % actions.size()];
        // Enter or Space on "Schließen" would close the window, which this run leaves out.
        const bool onClose = Focus() == Button(Form().BitBtn3);
        // Draws again until another action comes up. Nothing runs in between, so the focus found
        // above stays valid.
        while (onClose && (action->first == std::string_view("Eingabe") ||
                           action->first == std::string_view("Leertaste"))) {
            action = &actions[random_() % actions.size()];
        }
        // Recorded before it runs, so the failure message ends with the action that broke an
        // invariant.
        taken.push_back(action->first);
        const bool wasReady = Button(Form().BitBtn1)->isEnabled();
        action->second();
        // Counts only a change from enabled to disabled, which is a newly shown answer.
        checks += wasReady && !Button(Form().BitBtn1)->isEnabled();
        CheckInvariants();
        if (HasFatalFailure()) {
            std::ostringstream last;
            // Starts at 15 when 25 actions were taken; with ten or fewer the unsigned subtraction
            // is avoided.
            for (std::size_t i = taken.size() > 10 ? taken.size() - 10 : 0; i < taken.size(); ++i) {
                last << taken[i] << (i + 1 < taken.size() ? ", " : "");
            }
            FAIL() << "seed " << seed << ", step " << step << "; the last actions: " << last.str();
        }
    }
    // With the default 10000 steps, more than 200 checks are required.
    EXPECT_GT(checks, steps / 50) << "the run must actually check numbers (seed " << seed << ": " << steps
                                  << " actions, " << checks << " checks)";
}

} // namespace
