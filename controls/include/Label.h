#pragma once

#include "StaticText.h"

// A label shows text like a static text; it is drawn by its parent and never takes focus. Labels
// show what the program has to say: when their texts change or they appear, their container tells
// a screen reader the new text of all its labels.
class TLabel : public TStaticText {
public:
    explicit TLabel(TComponent* Owner) : TStaticText(Owner) {}

protected:
    void CaptionChanged() override;
    void VisibilityChanged() override;
};
