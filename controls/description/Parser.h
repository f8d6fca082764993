#pragma once

#include "Tree.h"

#include <string_view>
#include <variant>

namespace description {

// Reads a description: exactly one control block, which holds settings and nested control blocks.
//   TForm1 Form1 { Caption: "Titel"  TPanel Panel1 { Left: 0 } }
std::variant<Node, Fault> Parse(std::string_view Text);

} // namespace description
