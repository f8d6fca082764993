#pragma once

#include "Control.h"

class QWidget;

// Beneath the public headers: the widget that a control wraps. Only the library's own code and the
// tests, which look at what is on the screen, include this header; the program never sees a widget.
class TControlAccess {
public:
    static QWidget* Widget(const TControl& Control) { return Control.widget_; }
};

inline QWidget* WidgetOf(const TControl& Control) {
    return TControlAccess::Widget(Control);
}
