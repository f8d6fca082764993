#pragma once

#include "StaticText.h"

// A label shows text like a static text; it is drawn by its parent and never takes focus.
class TLabel : public TStaticText {
public:
    explicit TLabel(TComponent* Owner) : TStaticText(Owner) {}
};
