#pragma once

#include "Control.h"

#include <string>

// A framed container with a caption in its upper edge.
class TGroupBox : public TControl {
public:
    explicit TGroupBox(TComponent* Owner);

    std::string Caption() const;
    void SetCaption(const std::string& Caption);
};
