#pragma once

#include "Control.h"
#include "Events.h"

// A horizontal scroll bar. Every change of its position to another value raises OnChange, whether the
// user moved it or the program set it; setting the position it already has raises nothing.
class TScrollBar : public TControl {
public:
    explicit TScrollBar(TComponent* Owner);

    int Min() const;
    int Max() const;
    int Position() const;
    int SmallChange() const;
    int LargeChange() const;
    void SetMin(int Min);
    void SetMax(int Max);
    void SetPosition(int Position);
    void SetSmallChange(int Change);
    void SetLargeChange(int Change);

    TNotifyEvent OnChange;

private:
};
