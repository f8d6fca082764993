#pragma once

#include "AccessibleRole.h"

#include <QString>
#include <QWidget>
#include <functional>

// Tells a screen reader what a part of the window now shows, for parts whose change is the answer
// to what the user did (a result, a status line). Screen readers drop name changes of plain texts;
// what they do speak is a notification that appears. The announcer is such a notification: a child
// of its region that has no size, draws nothing and takes no input, so the window looks exactly
// as it did. It is made the first time a screen reader listens and the region changes, and stays
// with its region from then on; it speaks once per event-loop turn, after every text the handler
// changed is in place.
class Announcer : public QWidget, public AccessibleRole {
public:
    using Compose = std::function<QString()>;

    // Schedules an announcement of what Text gives for the region, once the current event is done.
    // Does nothing while no assistive technology listens or the region is not on the screen, so that
    // building and starting a window announce nothing.
    static void Schedule(QWidget& Region, const Compose& Text);

    QAccessible::Role Role() const override { return QAccessible::Notification; }

private:
    Announcer(QWidget& Region, Compose Text);
    void Announce();

    Compose compose_;
    bool pending_ = false;
};
