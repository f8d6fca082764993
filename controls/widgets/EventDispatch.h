#pragma once

#include "Events.h"

#include <functional>
#include <string>

// Calls an event handler. This is the one place through which the library calls the program's
// handlers: an exception that escapes one is shown in the application's error box here, and never
// travels on through the toolkit's event loop, which does not support that.
void Raise(const TNotifyEvent& Event, TObject* Sender) noexcept;

// Where Raise shows an escaped exception's message: the application hands over its error box when it
// is made. Without one, or when it fails, the message goes to standard error.
using THandlerErrorReport = std::function<void(const std::string& Message)>;
void ReportHandlerErrorsTo(THandlerErrorReport Report);
