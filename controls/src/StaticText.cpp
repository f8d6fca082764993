#include "StaticText.h"

#include "QtText.h"

#include <QLabel>

TStaticText::TStaticText(TComponent* Owner) : TControl(Owner, new QLabel) {
    auto* label = static_cast<QLabel*>(Widget());
    // The text is shown as it stands: no rich text, no "&" accelerators.
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
}

std::string TStaticText::Caption() const { return FromQString(static_cast<QLabel*>(Widget())->text()); }

void TStaticText::SetCaption(const std::string& Caption) {
    static_cast<QLabel*>(Widget())->setText(ToQString(Caption));
    AdjustSize();
}

// Fits the text; the left edge stays, so a row of texts keeps its reading order.
void TStaticText::AdjustSize() { Widget()->resize(Widget()->sizeHint()); }
