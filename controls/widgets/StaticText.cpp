#include "StaticText.h"

#include "ControlWidget.h"
#include "GreyedField.h"
#include "QtText.h"

#include <QLabel>
#include <algorithm>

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

namespace {

// How far a text that stands beside a field, at the same top, must move down inside its own place to
// read on the field's line: the field centres its line in its frame, a static text stands at its top.
// 0 for a text beside no field.
int FieldLineOffset(const QLabel& label) {
    const QWidget* parent = label.parentWidget();
    if (parent == nullptr) {
        return 0;
    }
    for (const QLineEdit* edit : parent->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        const auto* field = dynamic_cast<const GreyedField*>(edit);
        if (field != nullptr && field->y() == label.y() && field->x() != label.x()) {
            return std::max(0, field->TextBaseline() - label.fontMetrics().ascent());
        }
    }
    return 0;
}

} // namespace

// Fits the text; the left edge stays, so a row of texts keeps its reading order. A hidden text waits
// until it is shown: measuring it would load its font for nothing, a good part of start-up for the
// hidden verdict labels.
void TStaticText::AdjustSize() {
    if (Visible()) {
        auto* label = WidgetOf<QLabel>(*this);
        label->setContentsMargins(0, FieldLineOffset(*label), 0, 0);
        label->resize(label->sizeHint());
    }
}
