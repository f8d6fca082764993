#pragma once

#include "Fault.h"

#include <optional>
#include <utility>
#include <variant>

namespace description {

// What every step of the reader returns, from the lexer through the parser and the builder down to
// the rule of a single setting: the step's value, or the fault that stopped it. A value is read
// only through Value(), which throws rather than reading a result that holds a fault.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T Value) : state_(std::in_place_index<0>, std::move(Value)) {}
    Result(Fault Failure) : state_(std::in_place_index<1>, std::move(Failure)) {}

    bool Ok() const { return state_.index() == 0; }
    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    const Fault& Failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Fault> state_;
};

// A step that yields nothing but its success: "return {};" or a fault.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Fault Failure) : fault_(std::move(Failure)) {}

    bool Ok() const { return !fault_.has_value(); }
    const Fault& Failure() const { return fault_.value(); }

private:
    std::optional<Fault> fault_;
};

} // namespace description
