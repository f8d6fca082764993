#include "AccessibleRoles.h"

#include "AccessibleButton.h"
#include "AccessibleRole.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QFrame>

namespace {

// The toolkit reports a plain QFrame with the role of a frame, which assistive technology reads as
// a top-level window. A screen reader then takes the panel for the application's window, finds it
// never active and ignores every focus change inside it. The library's own widgets that the toolkit
// would report as fillers (the form's window, the status bar, the announcer) name their roles; its
// buttons name theirs to get an interface that gives them no key they do not have.
QAccessible::Role RoleOf(QWidget& widget) {
    if (widget.metaObject() == &QFrame::staticMetaObject) {
        return QAccessible::Pane;
    }
    if (const auto* own = dynamic_cast<const AccessibleRole*>(&widget)) {
        return own->Role();
    }
    return QAccessible::NoRole;
}

QAccessibleInterface* LibraryInterface(const QString& className, QObject* object) {
    // The toolkit asks once per class up the object's hierarchy; answer only for the most derived
    // one, so that every other widget gets the toolkit's interface at the first ask.
    if (object == nullptr || !object->isWidgetType() ||
        className != QLatin1StringView(object->metaObject()->className())) {
        return nullptr;
    }
    auto& widget = static_cast<QWidget&>(*object);
    const QAccessible::Role role = RoleOf(widget);
    if (role == QAccessible::Button) {
        if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            return new AccessibleButton(*button);
        }
    }
    return role == QAccessible::NoRole ? nullptr : new QAccessibleWidget(&widget, role);
}

} // namespace

void InstallAccessibleRoles() {
    QAccessible::installFactory(LibraryInterface);
}
