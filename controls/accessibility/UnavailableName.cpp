/*
 * Keeps the ending of a widget's accessible name in step with its enabled state, through an event
 * filter that works the name out afresh from the one now set.
 */
#include "UnavailableName.h"

#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

namespace {

const QString& Suffix() {
    static const QString suffix = QStringLiteral(", nicht verfügbar");
    return suffix;
}

void Update(QWidget& widget) {
    QString name = widget.accessibleName();
    // Taken off before it is put on, so that repeated updates never double it. An empty name stays
    // empty even when disabled.
    if (name.endsWith(Suffix())) {
        name.chop(Suffix().size());
    }
    const QString wanted = widget.isEnabled() || name.isEmpty() ? name : name + Suffix();
    if (wanted != widget.accessibleName()) {
        widget.setAccessibleName(wanted);
    }
}

// Lives as the widget's child, and goes with it.
class Watcher : public QObject {
public:
    explicit Watcher(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange || event->type() == QEvent::Show) {
            Update(static_cast<QWidget&>(*watched));
        }
        // The widget still handles the event itself.
        return false;
    }
};

} // namespace

void NameTellsWhenUnavailable(QWidget& Widget) {
    new Watcher(Widget);
    Update(Widget);
}
