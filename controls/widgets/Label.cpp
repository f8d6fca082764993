#include "Label.h"

#include "ControlWidget.h"
#include "LabelAnnouncements.h"

#include <QLabel>

TLabel::TLabel(TComponent* Owner) : TStaticText(Owner) {
    AnnounceWithContainer(*static_cast<QLabel*>(WidgetOf(*this)));
}

void TLabel::CaptionChanged() {
    LabelChanged(*static_cast<QLabel*>(WidgetOf(*this)));
}

void TLabel::VisibilityChanged() {
    LabelChanged(*static_cast<QLabel*>(WidgetOf(*this)));
}
