/*
 * Adds a bevel to a control, described by a kind and a width that are both kept in the panel
 * itself.
 */
#pragma once

#include "Control.h"

enum class TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised };
using enum TPanelBevel;

// A plain container drawn with a bevel around it.
class TPanel : public TControl {
public:
    explicit TPanel(TComponent* Owner);

    // Answers from the field, without asking the widget.
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel Bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int Width);

private:
    void ApplyBevel();
    TPanelBevel bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
};
