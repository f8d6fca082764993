#pragma once

#include "StaticText.h"

// A label shows text; it is the same control as a static text, a widget of its own that takes no
// focus, under the name that descriptions use for a text placed on its own.
class TLabel : public TStaticText {
public:
    explicit TLabel(TComponent* Owner) : TStaticText(Owner) {}
};
