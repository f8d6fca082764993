#pragma once

#include "Form.h"

// The form that a control stands on, or nullptr while it stands on none.
inline TForm* FormOf(TControl& Control) {
    TControl* top = &Control;
    while (top->Parent() != nullptr) {
        top = top->Parent();
    }
    return dynamic_cast<TForm*>(top);
}
