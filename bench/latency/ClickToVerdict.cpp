// From a click on "Prüfen" to the verdict painted on the screen, for the largest number of the range:
// the whole work the user waits for, the check's 32765 divisions included. Runs the real window on
// the offscreen platform, in process, and prints the median, min and max over many rounds.

#include "Application.h"
#include "ControlWidget.h"
#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Notes when the last of the three verdict labels has been painted.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 300;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application->SetIcon("MAINICON");
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Show();
    if (!QTest::qWaitForWindowExposed(WidgetOf(*Form1))) {
        std::fprintf(stderr, "Das Fenster erschien nicht.\n");
        return 1;
    }
    auto* check = qobject_cast<QPushButton*>(WidgetOf(*Form1->BitBtn1));
    auto* reset = qobject_cast<QPushButton*>(WidgetOf(*Form1->BitBtn2));
    if (check == nullptr || reset == nullptr) {
        std::fprintf(stderr, "Die Knöpfe sind keine QPushButton.\n");
        return 1;
    }
    PaintWatch watch;
    WidgetOf(*Form1->Label3)->installEventFilter(&watch);

    std::vector<double> microseconds;
    for (int round = 0; round < rounds; ++round) {
        QTest::mouseClick(reset, Qt::LeftButton);
        Form1->ScrollBar1->SetPosition(32767);
        QApplication::processEvents();
        watch.painted = false;

        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(check, Qt::LeftButton);
        while (!watch.painted) {
            QApplication::processEvents();
        }
        microseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
        if (Form1->Label2->Caption() != "32767" || Form1->StatusBar1->Panels()[1].Text() != "32765") {
            std::fprintf(stderr, "Falsches Ergebnis in Runde %d.\n", round);
            return 1;
        }
    }
    std::sort(microseconds.begin(), microseconds.end());
    const double median = microseconds[microseconds.size() / 2];
    std::printf("Klick bis gemaltes Ergebnis (32767), %d Runden: Median %.0f µs, min %.0f µs, max %.0f µs; "
                "Ziel höchstens 2000 µs: %s\n",
                rounds, median, microseconds.front(), microseconds.back(),
                median <= 2000.0 ? "erreicht" : "verfehlt");
    Application->Terminate();
    return 0;
}
