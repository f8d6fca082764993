#pragma once

#include "Events.h"

// Calls an event handler. This is the one place through which the library calls the program's
// handlers: an exception that escapes one is shown in the application's error box here, and never
// travels on through the toolkit's event loop, which does not support that.
void Raise(const TNotifyEvent& Event, TObject* Sender) noexcept;
