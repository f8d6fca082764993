#pragma once

#include "Component.h"
#include "DescriptionError.h"

#include <functional>
#include <memory>
#include <string>

class QApplication;
class StartupTuning;
class TForm;

// The application: it starts the toolkit, owns the forms, runs the message loop and shows any exception
// that escapes an event handler in its standard error box.
class TApplication : public TComponent {
public:
    using TErrorBox = std::function<void(const std::string& Title, const std::string& Message)>;

    TApplication();
    ~TApplication() override;

    // What the desktop knows the program by, handed over before Initialize: the name of its desktop
    // entry (without ".desktop"), and its icon: the images of the resource folder
    // ":/icons/<IconName>", as the CMake function primzahl_window_icon puts them there.
    void SetDesktopFileName(const std::string& Name) { desktopFileName_ = Name; }
    void SetIcon(const std::string& IconName) { iconName_ = IconName; }

    // Starts the toolkit. Exits the process with a German message on standard error and code 1 when
    // there is no display to show a window on.
    void Initialize();

    // Creates a form owned by the application; the first one created is the main form. A form whose
    // description is broken cannot be shown: the program then ends through FailToStart.
    template <class FormClass>
    void CreateForm(FormClass*& Reference) {
        try {
            Reference = new FormClass(this);
        } catch (const EDescriptionError& Error) {
            FailToStart(Error.what());
        }
        FormCreated(*Reference);
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and runs the message loop until the main form is closed; returns the
    // process's exit code. The forms and the toolkit are freed before it returns.
    int Run();
    // Frees the forms and the toolkit; Run does it on its own. Should the toolkit hang while it goes
    // down on Wayland, the process ends after a few seconds all the same, with ExitCode.
    void Terminate(int ExitCode = 0);

    // The title of the error box: the name of the executable.
    std::string Title() const;

    // Shows an error in the standard error box. Tests replace the box, so that nothing waits for a
    // person to press "OK".
    void ShowError(const std::string& Message);
    void SetErrorBox(TErrorBox Box) { errorBox_ = std::move(Box); }

private:
    void FormCreated(TForm& Form);
    // Ends a program that cannot start: the message on standard error, then in the standard error
    // box where someone can see it, then exit code 1.
    [[noreturn]] void FailToStart(const std::string& Message);

    std::unique_ptr<StartupTuning> tuning_;
    std::unique_ptr<QApplication> qt_;
    TForm* mainForm_ = nullptr;
    TErrorBox errorBox_;
    std::string desktopFileName_;
    std::string iconName_;
};

extern TApplication* const Application;
