#pragma once

#include "Events.h"
#include "Result.h"
#include "Tree.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TControl;

namespace description {

// A handler named in the description, to be bound once the whole window is built, so that setting
// up the controls raises no event.
struct PendingHandler {
    TNotifyEvent* Event;
    std::string HandlerName;
    SourcePosition Position;
};

struct BuildContext {
    std::vector<PendingHandler> Handlers;
};

// Applies one setting to a control; a fault when the value does not fit.
using PropertyRule = std::function<Result<void>(TControl&, const Value&, BuildContext&)>;

// The settings of one class, in the order in which they are applied, whatever order the description
// writes them in: a scroll bar takes its range before its position, a button its kind before its
// caption. A class's table follows its base class's table.
struct PropertyTable {
    const PropertyTable* Base = nullptr;
    std::vector<std::pair<std::string_view, PropertyRule>> Rules;

    // The rule of a setting of the class itself or of one of its bases; nullptr for an unknown name.
    const PropertyRule* FindInClass(std::string_view Name) const;
};

} // namespace description
