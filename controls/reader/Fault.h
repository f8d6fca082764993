#pragma once

#include "SourcePosition.h"

#include <string>

namespace description {

// What is wrong with a description, and where.
struct Fault {
    SourcePosition Position;
    std::string Message;
};

} // namespace description
