#include "Announcer.h"

#include <QAccessible>

Announcer::Announcer(QWidget& Region, Compose Text) : QWidget(&Region), compose_(std::move(Text)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Schedule(QWidget& Region, const Compose& Text) {
    if (!QAccessible::isActive() || !Region.isVisible()) {
        return;
    }
    // The class has no meta-object of its own, so the toolkit's typed search would take any widget.
    Announcer* announcer = nullptr;
    for (QObject* child : Region.children()) {
        if ((announcer = dynamic_cast<Announcer*>(child)) != nullptr) {
            break;
        }
    }
    if (announcer == nullptr) {
        announcer = new Announcer(Region, Text);
    }
    if (announcer->pending_) {
        return;
    }
    announcer->pending_ = true;
    // Queued behind the current event: a handler sets several texts one after another, and only
    // the whole is worth hearing. The announcer is the context, so a region that goes first takes
    // the pending call with it.
    QMetaObject::invokeMethod(announcer, [announcer] { announcer->Announce(); }, Qt::QueuedConnection);
}

void Announcer::Announce() {
    pending_ = false;
    const QString text = compose_();
    if (text.isEmpty()) {
        // Nothing left to show: nothing to say either, and no stale text to find later.
        hide();
        return;
    }
    if (isVisible() && text == accessibleName()) {
        return; // set again to what it already showed
    }
    // Hidden, then shown with the new text: a reader hears a new notification each time.
    hide();
    setAccessibleName(text);
    show();
}
