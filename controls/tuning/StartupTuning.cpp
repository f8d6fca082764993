#include "StartupTuning.h"

#include "FontconfigLoad.h"
#include "PrebuiltIcon.h"

#include <QApplication>
#include <QEvent>
#include <QString>
#include <QTimer>
#include <optional>
#include <utility>

// Which pieces this build has (controls/CMakeLists.txt): the benchmark builds the program without
// each in turn, to show what each buys.
#ifndef PRIMZAHL_TUNE_FONTCONFIG
#define PRIMZAHL_TUNE_FONTCONFIG 1
#endif
#ifndef PRIMZAHL_TUNE_ICON
#define PRIMZAHL_TUNE_ICON 1
#endif

namespace {

// Watches the application for the first paint of a window and then goes, leaving the rest to the
// event loop: by the time it comes to it, the painted window is on the screen. Then the application's
// icon gets every size, and the toolkit writes them into the windows' icon property, from which the
// desktop's task bar and switcher take the sharp ones.
class IconSizesAfterFirstPaint : public QObject {
public:
    explicit IconSizesAfterFirstPaint(QString Name) : QObject(qApp), name_(std::move(Name)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && Watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [name = name_] {
                if (const QIcon icon = PrebuiltIcon(name, false); !icon.isNull()) {
                    QApplication::setWindowIcon(icon);
                }
            });
            deleteLater();
        }
        return false;
    }

private:
    QString name_;
};

} // namespace

struct StartupTuning::Pieces {
    std::optional<FontconfigLoad> fontconfig;
};

StartupTuning::StartupTuning() : pieces_(std::make_unique<Pieces>()) {
    if (PRIMZAHL_TUNE_FONTCONFIG) {
        pieces_->fontconfig.emplace(); // beside the toolkit's start, which needs no font
    }
}

StartupTuning::~StartupTuning() = default;

void StartupTuning::BeforeFontconfig() {
    if (pieces_->fontconfig) {
        pieces_->fontconfig->Finish();
    }
}

QIcon StartupTuning::StartIcon(const QString& Name) {
    if (!PRIMZAHL_TUNE_ICON) {
        return {};
    }
    QIcon classic = PrebuiltIcon(Name, true);
    if (!classic.isNull()) {
        new IconSizesAfterFirstPaint(Name);
    }
    return classic;
}
