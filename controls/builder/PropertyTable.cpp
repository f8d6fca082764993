/*
 * Finds a setting's rule by searching the class's own table, then its bases; the nearest match
 * wins.
 */
#include "PropertyTable.h"

#include "FindNamed.h"

namespace description {

const PropertyRule* PropertyTable::FindInClass(std::string_view Name) const {
    for (const PropertyTable* table = this; table != nullptr; table = table->Base) {
        if (const auto* entry = FindNamed(table->Rules, Name)) {
            return &entry->second;
        }
    }
    return nullptr;
}

} // namespace description
