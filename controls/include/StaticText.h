#pragma once

#include "Control.h"

#include <string>

// A line of text that takes no focus and sizes itself to its text, keeping its left edge.
class TStaticText : public TControl {
public:
    explicit TStaticText(TComponent* Owner);

    std::string Caption() const;
    void SetCaption(const std::string& Caption);

protected:
    void AdjustSize() override;
    // Called after the caption was set.
    virtual void CaptionChanged() {}
};
