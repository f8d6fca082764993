/*
 * Gives a control editable text, of which this class keeps no copy.
 */
#pragma once

#include "Control.h"

#include <string>

// A single-line text field.
class TEdit : public TControl {
public:
    explicit TEdit(TComponent* Owner);

    std::string Text() const;
    void SetText(const std::string& Text);
};
