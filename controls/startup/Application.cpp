#include "Application.h"

#include "AccessibilityBusProbe.h"
#include "AccessibleRoles.h"
#include "DesktopColorScheme.h"
#include "DesktopTextScale.h"
#include "EventDispatch.h"
#include "ExitWatchdog.h"
#include "FamilyResolution.h"
#include "Form.h"
#include "QtText.h"
#include "StartupMessages.h"
#include "StartupTuning.h"
#include "Utf8CharacterType.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

TApplication theApplication;

} // namespace

TApplication* const Application = &theApplication;

TApplication::TApplication() : TComponent(nullptr) {
    ReportHandlerErrorsTo([this](const std::string& Message) { ShowError(Message); });
}

TApplication::~TApplication() {
    Terminate();
}

void TApplication::Initialize() {
    if (qt_) {
        return;
    }
    // The toolkit sees only the program's name: the program takes no options, not even the
    // toolkit's own such as -platform or -style.
    static int argumentCount = 1;
    static char* arguments[] = {program_invocation_name, nullptr};
    // First, while the process has no other thread: a hung accessibility bus must not keep the window
    // from appearing (see AccessibilityBusProbe.h).
    StartWithoutSilentAccessibilityBus();
    // Also before any other thread exists and before the toolkit starts (see its header).
    ScaleLikeDesktopText();
    tuning_ = std::make_unique<StartupTuning>();
    HoldStartupMessages();
    qt_ = std::make_unique<QApplication>(argumentCount, arguments);
    ReleaseStartupMessages();
    // Before any window exists: the toolkit's start has just applied the environment's locale.
    UseUtf8CharacterType();
    // The toolkit must go down before the static objects of its own libraries, and a handler
    // registered after its start runs before them. A process that ends without Run, or leaves main
    // another way, would otherwise tear the toolkit down in this object's static destructor, too late.
    std::atexit([] { Application->Terminate(); });

    // Windows are described with the classic face names. "MS Sans Serif" has no metric-compatible
    // free twin that fontconfig knows of, and its generic fallback is about an eighth wider, so texts
    // would clip; Liberation Sans has the widths the layout was made for.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    // The desktop's font under its installed family, the one the toolkit shows for it: a control
    // made before it joins its window lays its text out in this font, and the toolkit's generic
    // name for it would cost a sort of all fonts. The toolkit's own fonts per class stay.
    QFont desktop = QGuiApplication::font();
    tuning_->BeforeFontconfig();
    ResolveFamily(desktop);
    if (desktop.family() != QGuiApplication::font().family()) {
        QGuiApplication::setFont(desktop);
    }

    // The toolkit's own texts (context menus, standard buttons) in German, like everything else.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* translator = new QTranslator(qt_.get());
    if (translator->load(QLocale(QLocale::German), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }

    // Before any window exists: the toolkit keeps the first interface it made for a widget.
    InstallAccessibleRoles();

    // Before any window exists, so that the window opens in the colours the desktop prefers.
    FollowDesktopColorScheme();

    if (!desktopFileName_.empty()) {
        QGuiApplication::setDesktopFileName(ToQString(desktopFileName_));
    }
    if (!iconName_.empty()) {
        QIcon icon = tuning_->StartIcon(ToQString(iconName_));
        if (icon.isNull()) {
            icon = WindowIcon(ToQString(iconName_));
        }
        if (!icon.isNull()) {
            QApplication::setWindowIcon(icon);
        }
    }
}

void TApplication::FormCreated(TForm& Form) {
    if (mainForm_ == nullptr) {
        mainForm_ = &Form;
    }
}

void TApplication::FailToStart(const std::string& Message) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, Message.c_str());
    std::fflush(stderr);
    // The offscreen and minimal platforms show nothing: a box there would wait for a key nobody can
    // press.
    const QString platform = QGuiApplication::platformName();
    if (qt_ && platform != u"offscreen" && platform != u"minimal") {
        ShowError(Message);
    }
    // The toolkit goes down here, as at the end of Run: the box may have created static objects of
    // the toolkit's libraries, which exit would destroy before the handler that Initialize registered.
    Terminate(1);
    std::exit(1);
}

int TApplication::Run() {
    if (mainForm_ != nullptr) {
        mainForm_->Show();
    }
    const int exitCode = QApplication::exec();
    Terminate(exitCode);
    return exitCode;
}

void TApplication::Terminate(int ExitCode) {
    DestroyComponents();
    mainForm_ = nullptr;
    // Qt's Wayland client can deadlock while it disconnects (see ExitWatchdog.h); going down takes
    // a few milliseconds, so a few seconds leave room for a loaded machine.
    std::optional<ExitWatchdog> watchdog;
    if (qt_ && QGuiApplication::platformName().startsWith(u"wayland")) {
        watchdog.emplace(ExitCode, std::chrono::seconds(3));
    }
    qt_.reset();
    tuning_.reset();
}

std::string TApplication::Title() const {
    return qt_ ? FromQString(QApplication::applicationName()) : std::string(program_invocation_short_name);
}

void TApplication::ShowError(const std::string& Message) {
    if (errorBox_) {
        errorBox_(Title(), Message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, ToQString(Title()), ToQString(Message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
