#pragma once

// The widget behind a control, for tests that look beneath the library. WidgetAs checks the class:
// a control whose widget is not the expected toolkit class fails the running test with a message
// naming both, instead of going on with a wrongly cast pointer.

#include "ControlWidget.h"

#include <QWidget>
#include <stdexcept>
#include <string>

template <class W>
W* WidgetAs(const TControl& Control) {
    QWidget* widget = WidgetOf(Control);
    W* cast = qobject_cast<W*>(widget);
    if (cast == nullptr) {
        const char* actual = widget != nullptr ? widget->metaObject()->className() : "kein Widget";
        throw std::logic_error("Das Widget von „" + Control.Name() + "“ ist " + actual + ", kein " +
                               W::staticMetaObject.className());
    }
    return cast;
}
