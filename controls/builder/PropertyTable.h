#pragma once

#include "Events.h"
#include "Result.h"
#include "Tree.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TComponent;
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

    const PropertyRule* Find(std::string_view Name) const;
};

struct ControlClass {
    std::string_view Name;
    std::function<TControl*(TComponent* Owner)> Create;
    const PropertyTable* Properties;
};

// The classes that a description may create, by name; nullptr for an unknown name.
const ControlClass* FindControlClass(std::string_view Name);
// The settings of the form itself.
const PropertyTable& FormProperties();

} // namespace description
