#pragma once

#include "Published.h"

#include <string_view>

class TForm;

// Loading a form's description stands above the form and the builder, which it both uses: the form
// knows nothing of descriptions, and the builder only fills a form.

// Builds the form's controls from the named description in the program's resources and binds the
// published fields and handlers. Throws EDescriptionError, naming file, line and column, on any
// fault; the form is then left without controls.
void LoadDescription(TForm& Form, std::string_view ResourceName, const TPublication& Publication);
// The same for a description given as text; FileName is what messages call it.
void LoadDescriptionText(TForm& Form, std::string_view FileName, std::string_view Text,
                         const TPublication& Publication);
