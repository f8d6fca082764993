#pragma once

#include "Quoted.h"
#include "Result.h"
#include "Tree.h"

#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace description {

// A fault for an entry that a description gives twice where it may stand once, e.g.
// "die Einstellung „Left“ steht doppelt".
inline Fault Repeated(SourcePosition Position, std::string_view Entry, std::string_view Name) {
    return Fault{Position, std::string(Entry) + " " + Quoted(Name) + " steht doppelt"};
}

// Checks the named entries of a block one by one, as they stand: each must be known and given
// once. Unknown and Repeated are how messages call such an entry ("unbekannte Einstellung",
// "die Einstellung"); Of is what the entries belong to, as the message of an unknown one names it.
class EntryNameCheck {
public:
    EntryNameCheck(std::string_view Unknown, std::string_view Repeated, std::string Of)
        : unknown_(Unknown), repeated_(Repeated), of_(std::move(Of)) {}

    Result<void> Check(const Property& Entry, bool Known) {
        if (!Known) {
            return Fault{Entry.Position, std::string(unknown_) + " " + Quoted(Entry.Name) + " für " + of_};
        }
        if (!seen_.insert(Entry.Name).second) {
            return Repeated(Entry.Position, repeated_, Entry.Name);
        }
        return {};
    }

private:
    std::string_view unknown_;
    std::string_view repeated_;
    std::string of_;
    std::set<std::string_view> seen_;
};

} // namespace description
