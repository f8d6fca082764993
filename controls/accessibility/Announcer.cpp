#include "Announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <utility>
#include <vector>

namespace {

// The announcers with something to say in this event-loop turn, in the order they were scheduled.
std::vector<QPointer<Announcer>> waiting;

} // namespace

Announcer::Announcer(QWidget& Region, Compose Text, bool Repeats)
    : QWidget(&Region), compose_(std::move(Text)), repeats_(Repeats) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

Announcer* Announcer::Of(QWidget& Region, bool Repeats) {
    // The class has no meta-object of its own, so the toolkit's typed search would take any widget.
    for (QObject* child : Region.children()) {
        auto* announcer = dynamic_cast<Announcer*>(child);
        if (announcer != nullptr && announcer->repeats_ == Repeats) {
            return announcer;
        }
    }
    return nullptr;
}

void Announcer::Schedule(QWidget& Region, const Compose& Text) {
    if (!QAccessible::isActive() || !Region.isVisible()) {
        return;
    }
    Announcer* announcer = Of(Region, false);
    if (announcer == nullptr) {
        announcer = new Announcer(Region, Text, false);
    }
    announcer->Enqueue();
}

void Announcer::Tell(QWidget& Region, const QString& Text) {
    if (!QAccessible::isActive() || !Region.isVisible()) {
        return;
    }
    Announcer* announcer = Of(Region, true);
    if (announcer == nullptr) {
        announcer = new Announcer(Region, {}, true);
        announcer->compose_ = [announcer] {
            return announcer->told_;
        };
    }
    announcer->told_ = Text;
    announcer->Enqueue();
}

void Announcer::Enqueue() {
    if (pending_) {
        return;
    }
    pending_ = true;
    // Queued behind the current event: a handler sets several texts one after another, and only
    // the whole is worth hearing.
    waiting.emplace_back(this);
    if (waiting.size() == 1) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &Announcer::AnnounceWaiting,
                                  Qt::QueuedConnection);
    }
}

void Announcer::AfterAnnouncements(QObject& Context, std::function<void()> Action) {
    // Queued behind the current event too, and so before the announcers' own call whenever they
    // were scheduled later in the same event: what waits by then is said here first.
    QMetaObject::invokeMethod(
        &Context,
        [action = std::move(Action)] {
            AnnounceWaiting();
            action();
        },
        Qt::QueuedConnection);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt 6.8 and later announce a text itself: the reader speaks it as it is, with no notification
// object to find and no role word before it. What one user action changed goes out as one
// announcement, from the region scheduled first: a reader takes only the first of several
// announcements that come at once (Orca 48 ignores the others as "multiple instances in short
// time").
void Announcer::AnnounceWaiting() {
    const std::vector<QPointer<Announcer>> announcers = std::exchange(waiting, {});
    QStringList texts;
    QWidget* from = nullptr;
    for (const QPointer<Announcer>& announcer : announcers) {
        if (announcer.isNull()) {
            continue; // its region went first
        }
        announcer->pending_ = false;
        const QString text = announcer->compose_();
        if (text == announcer->announced_ && !announcer->repeats_) {
            continue; // set again to what it already said
        }
        announcer->announced_ = text;
        if (!text.isEmpty()) { // nothing left to show: nothing to say either
            texts.append(text);
            from = from != nullptr ? from : announcer->parentWidget();
        }
    }
    if (from == nullptr) {
        return;
    }
    QAccessibleAnnouncementEvent event(from, texts.join(QStringLiteral(". ")));
    QAccessible::updateAccessibility(&event);
}
#else
// Before Qt 6.8 each region's announcer is a notification of its own, shown with its text.
void Announcer::AnnounceWaiting() {
    const std::vector<QPointer<Announcer>> announcers = std::exchange(waiting, {});
    for (const QPointer<Announcer>& announcer : announcers) {
        if (!announcer.isNull()) { // its region may have gone first
            announcer->Announce();
        }
    }
}

void Announcer::Announce() {
    pending_ = false;
    const QString text = compose_();
    if (text.isEmpty()) {
        // Nothing left to show: nothing to say either, and no stale text to find later.
        hide();
        return;
    }
    if (isVisible() && text == accessibleName() && !repeats_) {
        return; // set again to what it already showed
    }
    // Hidden, then shown with the new text: a reader hears a new notification each time.
    hide();
    setAccessibleName(text);
    show();
    if (repeats_) {
        // Said once, and not left standing for a reader to find later as if it still held.
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
    }
}
#endif
