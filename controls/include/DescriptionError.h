#pragma once

#include <stdexcept>
#include <string>

// A fault in a window description. The message names the file, the line and the column.
class EDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
