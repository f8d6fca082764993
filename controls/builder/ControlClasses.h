#pragma once

#include "PropertyTable.h"

#include <functional>
#include <string_view>

class TComponent;
class TControl;

namespace description {

// A class that a description may create: its name, how to create one and its settings.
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
