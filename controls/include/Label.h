#pragma once

#include "StaticText.h"

// A label shows text; it is the same control as a static text, a widget of its own that takes no
// focus, under the name that descriptions use for a text placed on its own. Labels show what the
// program has to say: when their texts change or they appear, a screen reader is told the new text
// of all the labels of their container.
class TLabel : public TStaticText {
public:
    explicit TLabel(TComponent* Owner);

protected:
    void CaptionChanged() override;
    void VisibilityChanged() override;
};
