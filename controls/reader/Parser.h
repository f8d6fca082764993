#pragma once

#include "Result.h"
#include "Tree.h"

#include <string_view>

namespace description {

// Reads a description: exactly one control block, which holds settings and nested control blocks.
//   TForm1 Form1 { Caption: "Titel"  TPanel Panel1 { Left: 0 } }
Result<Node> Parse(std::string_view Text);

} // namespace description
