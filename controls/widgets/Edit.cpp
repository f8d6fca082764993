#include "Edit.h"

#include "ControlWidget.h"
#include "GreyedField.h"
#include "QtText.h"
#include "UnavailableName.h"

#include <QLineEdit>

TEdit::TEdit(TComponent* Owner) : TControl(Owner, new GreyedField) {
    auto* edit = WidgetOf<QLineEdit>(*this);
    NameTellsWhenUnavailable(*edit);
}

std::string TEdit::Text() const {
    return FromQString(WidgetOf<QLineEdit>(*this)->text());
}

void TEdit::SetText(const std::string& Text) {
    WidgetOf<QLineEdit>(*this)->setText(ToQString(Text));
}
