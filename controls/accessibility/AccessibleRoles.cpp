#include "AccessibleRoles.h"

#include "AccessibleButton.h"
#include "AccessibleRole.h"
#include "BridgeWarnings.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QFrame>
#include <QSizeGrip>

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

// The toolkit tells of a size grip as a nameless object of no known role. A screen reader that
// meets it, in its review of the window, has nothing to say but "unknown"; named, it says what the
// grip is for.
class AccessibleSizeGrip : public QAccessibleWidget {
public:
    explicit AccessibleSizeGrip(QSizeGrip& Grip) : QAccessibleWidget(&Grip, QAccessible::Grip) {}

    QString text(QAccessible::Text Kind) const override {
        if (Kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return QStringLiteral("Fenstergröße ändern");
        }
        return QAccessibleWidget::text(Kind);
    }
};

QAccessibleInterface* LibraryInterface(const QString& className, QObject* object) {
    // The toolkit asks once per class up the object's hierarchy; answer only for the most derived
    // one, so that every other widget gets the toolkit's interface at the first ask.
    if (object == nullptr || !object->isWidgetType() ||
        className != QLatin1StringView(object->metaObject()->className())) {
        return nullptr;
    }
    auto& widget = static_cast<QWidget&>(*object);
    if (auto* grip = qobject_cast<QSizeGrip*>(&widget)) {
        return new AccessibleSizeGrip(*grip);
    }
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
    QuietBridgeWarnings();
}
