#include "EventDispatch.h"

#include "Application.h"

#include <cstdio>
#include <exception>

namespace {

void Report(const char* message) noexcept {
    try {
        Application->ShowError(message);
    } catch (...) {
        // The error box itself failed (no memory, say): standard error is all that is left.
        std::fprintf(stderr, "%s\n", message);
    }
}

} // namespace

void Raise(const TNotifyEvent& Event, TObject* Sender) noexcept {
    if (!Event) {
        return;
    }
    try {
        Event(Sender);
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("Unbekannter Fehler in einer Ereignisbehandlung.");
    }
}
