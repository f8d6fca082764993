#pragma once

#include "PropertyTable.h"

namespace description {

// The rules of the settings whose value is a record or a list of records: each field is read by its
// own rule from a table of fields.

// A control's font, "Font: { Name: … Height: … Style: [ … ] Color: … }".
PropertyRule FontRule();
// The fields of a status bar, "Panels: [ { Text: … Width: … Bevel: … }, … ]".
PropertyRule StatusPanelsRule();

} // namespace description
