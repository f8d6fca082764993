/*
 * Reports each caption or visibility change of a label to LabelChanged, once the constructor has
 * passed its QLabel to AnnounceWithContainer.
 */
#include "Label.h"

#include "ControlWidget.h"
#include "LabelAnnouncements.h"

#include <QLabel>

TLabel::TLabel(TComponent* Owner) : TStaticText(Owner) {
    AnnounceWithContainer(*WidgetOf<QLabel>(*this));
}

void TLabel::CaptionChanged() {
    LabelChanged(*WidgetOf<QLabel>(*this));
}

void TLabel::VisibilityChanged() {
    LabelChanged(*WidgetOf<QLabel>(*this));
}
