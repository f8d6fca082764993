#pragma once

#include "AccessibleRole.h"

#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <functional>

// Tells a screen reader what a part of the window now shows, for parts whose change is the answer
// to what the user did (a result, a status line). Screen readers drop name changes of plain texts.
// With Qt 6.8 and later the announcer sends the toolkit's announcement event, one per event-loop
// turn for all regions together. Before Qt 6.8 there is no such event, and what readers do speak is
// a notification that appears: the announcer is then such a notification itself. Either way it is
// a child of its region that has no size, draws nothing and takes no input, so the window looks
// exactly as it did. It is made the first time a screen reader listens and the region changes, and
// stays with its region from then on; it speaks once per event-loop turn, after every text the
// handler changed is in place.
class Announcer : public QWidget, public AccessibleRole {
public:
    using Compose = std::function<QString()>;

    // Schedules an announcement of what Text gives for the region, once the current event is done.
    // Does nothing while no assistive technology listens or the region is not on the screen, so that
    // building and starting a window announce nothing.
    static void Schedule(QWidget& Region, const Compose& Text);
    // Announces Text for the region once the current event is done, the same as before too: the
    // answer to a request that the user may repeat, which a reader hears each time. Does nothing
    // while no assistive technology listens or the region is not on the screen.
    static void Tell(QWidget& Region, const QString& Text);
    // Runs Action once the current event is done, after everything scheduled for announcement until
    // then has been said, so that a reader hears the answer to what the user did before what Action
    // makes it say (a focus move, say). Action does not run once Context is gone.
    static void AfterAnnouncements(QObject& Context, std::function<void()> Action);
    // Whether a reader speaks an announcement and a focus move in the order they come, so that
    // putting the move behind the announcement lets it hear the answer first. True for the
    // notifications before Qt 6.8. Readers of the announcement events of Qt 6.8 and later (Orca 48
    // and 51) take a focus move first whenever both wait, and break off what they are saying for
    // it: there the focus moves at once and the announcement follows it, both heard in full.
    static constexpr bool SpokenInOrderWithFocus() { return QT_VERSION < QT_VERSION_CHECK(6, 8, 0); }

    QAccessible::Role Role() const override { return QAccessible::Notification; }

private:
    Announcer(QWidget& Region, Compose Text, bool Repeats);
    static Announcer* Of(QWidget& Region, bool Repeats);
    void Enqueue();
    // Says what every waiting announcer has to say, at once; nothing when none waits.
    static void AnnounceWaiting();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    void Announce();
#endif

    Compose compose_;
    // An announcer that says its text each time it is told, not only when the text changes.
    bool repeats_;
    QString told_;
    bool pending_ = false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // What was last announced: the announcer itself never shows here.
    QString announced_;
#endif
};
