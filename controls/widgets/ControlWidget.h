#pragma once

#include "Control.h"

class QWidget;

// Beneath the public headers: the widget that a control wraps. Only the library's own code, the tests
// and the benchmarks, which look at what is on the screen, include this header; the program never
// sees a widget.
class TControlAccess {
public:
    static QWidget* Widget(const TControl& Control) { return Control.widget_; }
};

inline QWidget* WidgetOf(const TControl& Control) {
    return TControlAccess::Widget(Control);
}

// The widget as the class that the control itself created it as; for the control's own code only,
// which knows that class (tests check it, see tests/support/CheckedWidget.h).
template <class Widget>
Widget* WidgetOf(const TControl& Control) {
    return static_cast<Widget*>(TControlAccess::Widget(Control));
}
