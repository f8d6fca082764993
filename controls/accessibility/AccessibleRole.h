#pragma once

#include <QAccessible>

// A widget of the library that names its own role for assistive technology, where the toolkit's
// default would mislead a screen reader. The roles are installed once at start (AccessibleRoles.h);
// the widget classes themselves stay unknown to this layer.
class AccessibleRole {
public:
    virtual QAccessible::Role Role() const = 0;

protected:
    AccessibleRole() = default;
    AccessibleRole(const AccessibleRole&) = default;
    AccessibleRole& operator=(const AccessibleRole&) = default;
    ~AccessibleRole() = default;
};
