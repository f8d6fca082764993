#pragma once

#include "SourcePosition.h"

#include <cstdint>
#include <string>
#include <vector>

namespace description {

struct Property;

// A setting's value: a number, a text, a name (of a constant, an enumeration value or a handler),
// a list in brackets, or a record of named settings in braces.
struct Value {
    enum class Kind { Integer, String, Identifier, List, Record };
    Kind Type = Kind::Integer;
    SourcePosition Position;
    std::int64_t Integer = 0;
    std::string Text;             // String and Identifier
    std::vector<Value> Items;     // List
    std::vector<Property> Fields; // Record
};

struct Property {
    std::string Name;
    SourcePosition Position;
    Value Setting;
};

// One control of the description: its class, its name, its settings and its children in order.
struct Node {
    std::string ClassName;
    std::string Name;
    SourcePosition Position;
    std::vector<Property> Properties;
    std::vector<Node> Children;
};

} // namespace description
