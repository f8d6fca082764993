#pragma once

#include <functional>

class TObject;

// An event without arguments beyond the control that raised it.
using TNotifyEvent = std::function<void(TObject* Sender)>;
