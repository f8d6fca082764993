#include "Label.h"

void TLabel::CaptionChanged() {
    if (Parent() != nullptr) {
        Parent()->LabelsChanged();
    }
}

void TLabel::VisibilityChanged() {
    if (Parent() != nullptr) {
        Parent()->LabelsChanged();
    }
}
