#include "StaticText.h"

#include "ControlWidget.h"
#include "QtText.h"

#include <QLabel>

TStaticText::TStaticText(TComponent* Owner) : TControl(Owner, new QLabel) {
    auto* label = WidgetOf<QLabel>(*this);
    // The text is shown as it stands: no rich text, no "&" accelerators.
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
}

std::string TStaticText::Caption() const {
    return FromQString(WidgetOf<QLabel>(*this)->text());
}

void TStaticText::SetCaption(const std::string& Caption) {
    WidgetOf<QLabel>(*this)->setText(ToQString(Caption));
    AdjustSize();
    CaptionChanged();
}

// Fits the text; the left edge stays, so a row of texts keeps its reading order. A hidden text waits
// until it is shown: measuring it would load its font for nothing, a good part of start-up for the
// hidden verdict labels.
void TStaticText::AdjustSize() {
    if (Visible()) {
        WidgetOf(*this)->resize(WidgetOf(*this)->sizeHint());
    }
}
