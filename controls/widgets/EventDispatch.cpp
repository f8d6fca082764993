#include "EventDispatch.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace {

// Made on first use, so that the application, a static object itself, can set it while it is made.
THandlerErrorReport& Reporter() {
    static THandlerErrorReport reporter;
    return reporter;
}

void Report(const char* message) noexcept {
    try {
        if (Reporter()) {
            Reporter()(message);
            return;
        }
    } catch (...) {
        // The error box itself failed (no memory, say).
    }
    // Standard error is all that is left.
    std::fprintf(stderr, "%s\n", message);
}

} // namespace

void ReportHandlerErrorsTo(THandlerErrorReport Report) {
    Reporter() = std::move(Report);
}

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
