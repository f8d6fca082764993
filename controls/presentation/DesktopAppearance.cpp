#include "DesktopAppearance.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPalette>
#include <QStyleHints>
#include <QTimer>
#include <vector>

namespace {

constexpr auto PortalService = "org.freedesktop.portal.Desktop";
constexpr auto PortalPath = "/org/freedesktop/portal/desktop";
constexpr auto SettingsInterface = "org.freedesktop.portal.Settings";
constexpr auto AppearanceNamespace = "org.freedesktop.appearance";
// The portal may have to be started on the bus first; the program does not wait longer for it.
constexpr int PortalTimeoutMs = 1000;

// One setting of the portal, unwrapped: ReadOne (version 2) answers a variant, the older Read one
// variant in another.
QVariant ReadSetting(QDBusConnection& bus, const char* key) {
    for (const char* method : {"ReadOne", "Read"}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, method);
        call << QString::fromLatin1(AppearanceNamespace) << QString::fromLatin1(key);
        const QDBusMessage reply = bus.call(call, QDBus::Block, PortalTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            // A portal without the key says so; one without ReadOne is asked with Read.
            if (reply.errorName() == u"org.freedesktop.DBus.Error.UnknownMethod") {
                continue;
            }
            return {};
        }
        QVariant value = reply.arguments().constFirst();
        while (value.canConvert<QDBusVariant>() && value.metaType() == QMetaType::fromType<QDBusVariant>()) {
            value = value.value<QDBusVariant>().variant();
        }
        return value;
    }
    return {};
}

// The accent as the portal gives it: red, green and blue from 0 to 1; a value outside means none.
std::optional<QColor> AccentFrom(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != u"(ddd)") {
        return std::nullopt;
    }
    double red = -1;
    double green = -1;
    double blue = -1;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    for (double channel : {red, green, blue}) {
        if (!(channel >= 0.0 && channel <= 1.0)) {
            return std::nullopt;
        }
    }
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
}

bool ToolkitAsksHighContrast() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    return QGuiApplication::styleHints()->contrastPreference() == Qt::ContrastPreference::HighContrast;
#else
    return false;
#endif
}

DesktopAppearance ReadAppearance() {
    DesktopAppearance appearance;
    appearance.HighContrast = ToolkitAsksHighContrast();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // 0 normal, 1 high.
        const QVariant contrast = ReadSetting(bus, "contrast");
        appearance.HighContrast = appearance.HighContrast || (contrast.isValid() && contrast.toUInt() == 1);
        appearance.Accent = AccentFrom(ReadSetting(bus, "accent-color"));
    }
    return appearance;
}

struct Follower {
    std::optional<DesktopAppearance> current;
    std::vector<std::function<void()>> listeners;
    bool watching = false;
};
Follower& TheFollower() {
    static Follower follower;
    return follower;
}

void ReadAgain() {
    Follower& follower = TheFollower();
    const DesktopAppearance now = ReadAppearance();
    if (follower.current && now.HighContrast == follower.current->HighContrast &&
        now.Accent == follower.current->Accent) {
        return;
    }
    follower.current = now;
    for (const auto& listener : follower.listeners) {
        listener();
    }
}

void Watch() {
    Follower& follower = TheFollower();
    if (follower.watching) {
        return;
    }
    follower.watching = true;
    // A change of the appearance namespace, whatever its key, reads both settings anew, later on the
    // application's thread: the signal's value would need unwrapping in two shapes, reading needs one.
    auto* later = new QTimer(qApp);
    later->setSingleShot(true);
    later->setInterval(0);
    QObject::connect(later, &QTimer::timeout, qApp, ReadAgain);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.connect(PortalService, PortalPath, SettingsInterface, "SettingChanged",
                    {QString::fromLatin1(AppearanceNamespace)}, QString(), later, SLOT(start()));
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::contrastPreferenceChanged, later,
                     qOverload<>(&QTimer::start));
#endif
}

} // namespace

const DesktopAppearance& CurrentDesktopAppearance() {
    Follower& follower = TheFollower();
    if (!follower.current) {
        follower.current = ReadAppearance();
        Watch();
    }
    return *follower.current;
}

void OnDesktopAppearanceChanged(std::function<void()> Changed) {
    CurrentDesktopAppearance();
    TheFollower().listeners.push_back(std::move(Changed));
}

std::optional<QColor> DesktopAccent(const QPalette& Palette) {
    if (const auto& accent = CurrentDesktopAppearance().Accent) {
        return accent;
    }
    if (qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':').contains(u"KDE")) {
        return Palette.color(QPalette::Active, QPalette::Highlight);
    }
    return std::nullopt;
}
