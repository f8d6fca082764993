#pragma once

// The pieces that the class tables are written with: each turns a reader of values and a setter into
// the rule of one setting, or of one field of a record.

#include "EntryNames.h"
#include "FindNamed.h"
#include "PropertyTable.h"
#include "Values.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TControl;

namespace description {

// Reads a value and hands it to a setter of the target. Target is what the rule receives; Object
// the class the setter belongs to, which the target is known to be.
template <class Target, class Object, class T, class Read>
auto ReadAndSet(Read read, void (Object::*set)(T)) {
    return [read, set](Target& target, const Value& value) -> Result<void> {
        auto result = read(value);
        if (!result.Ok()) {
            return result.Failure();
        }
        (static_cast<Object&>(target).*set)(std::move(result).Value());
        return {};
    };
}

// The rule of one setting of a control of class C.
template <class C, class T, class Read>
PropertyRule Rule(Read read, void (C::*set)(T)) {
    return [apply = ReadAndSet<TControl>(read, set)](TControl& control, const Value& value, BuildContext&) {
        return apply(control, value);
    };
}

constexpr int Extent = 10000; // no place or size of a window on any screen comes near it

template <class C>
PropertyRule IntegerRule(void (C::*set)(int), int minimum = -Extent, int maximum = Extent) {
    return Rule([=](const Value& v) { return ReadInteger(v, minimum, maximum); }, set);
}

// An integer whose bounds depend on settings that the table applies before it; bounds gives them
// for the control at hand, as a pair of minimum and maximum.
template <class C, class Bounds>
PropertyRule BoundedIntegerRule(void (C::*set)(int), Bounds bounds) {
    return [set, bounds](TControl& control, const Value& value, BuildContext&) -> Result<void> {
        auto& typed = static_cast<C&>(control);
        const std::pair<int, int> range = bounds(std::as_const(typed));
        const auto read = [minimum = range.first, maximum = range.second](const Value& v) {
            return ReadInteger(v, minimum, maximum);
        };
        return ReadAndSet<C>(read, set)(typed, value);
    };
}

template <class C>
PropertyRule TextRule(void (C::*set)(const std::string&)) {
    return Rule(ReadText, set);
}

template <class C, class T>
PropertyRule NameRule(void (C::*set)(T), const NameTable<T>& names, std::string_view what) {
    return Rule([&names, what](const Value& v) { return ReadName(v, names, what); }, set);
}

template <class C>
PropertyRule BoolRule(void (C::*set)(bool)) {
    return NameRule(set, Booleans, "true oder false");
}

template <class C>
PropertyRule ColorRule(void (C::*set)(TColor)) {
    return NameRule(set, Colors, "Farbe");
}

// An event names a handler, which the builder binds once the whole window stands.
template <class C>
PropertyRule EventRule(TNotifyEvent C::* event) {
    return [event](TControl& control, const Value& value, BuildContext& context) -> Result<void> {
        if (value.Type != Value::Kind::Identifier) {
            return Expected(value, "Name eines Handlers");
        }
        context.Handlers.push_back({&(static_cast<C&>(control).*event), value.Text, value.Position});
        return {};
    };
}

// A record of named fields, each read by its own rule; unknown and repeated fields are faults.
template <class Target>
using FieldRule = std::function<Result<void>(Target&, const Value&)>;
template <class Target>
using FieldTable = std::vector<std::pair<std::string_view, FieldRule<Target>>>;

// The rule of one field of a record, with the same body as the rule of a setting.
template <class Target, class T, class Read>
FieldRule<Target> Field(Read read, void (Target::*set)(T)) {
    return ReadAndSet<Target>(read, set);
}

template <class Target>
Result<void> ReadRecord(const Value& value, Target& target, const FieldTable<Target>& fields,
                        std::string_view what) {
    if (value.Type != Value::Kind::Record) {
        return Expected(value, std::string(what) + " in „{ }“");
    }
    EntryNameCheck names("unbekannte Angabe", "die Angabe", std::string(what));
    for (const Property& field : value.Fields) {
        const auto* rule = FindNamed(fields, field.Name);
        if (auto step = names.Check(field, rule != nullptr); !step.Ok()) {
            return step;
        }
        if (auto applied = rule->second(target, field.Setting); !applied.Ok()) {
            return applied;
        }
    }
    return {};
}

} // namespace description
