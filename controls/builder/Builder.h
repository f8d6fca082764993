#pragma once

#include "Published.h"
#include "Result.h"
#include "Tree.h"

class TForm;

namespace description {

// Creates the controls of a parsed description on the form, applies their settings, binds each
// published field to the control of its name and each event to the published handler it names.
// Every control must have a published field, and every published field and handler must be bound.
Result<void> Build(const Node& Root, TForm& Form, const TPublication& Publication);

} // namespace description
