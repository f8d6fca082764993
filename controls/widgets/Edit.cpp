#include "Edit.h"

#include "ControlWidget.h"
#include "QtText.h"

#include <QLineEdit>

TEdit::TEdit(TComponent* Owner) : TControl(Owner, new QLineEdit) {
}

std::string TEdit::Text() const {
    return FromQString(static_cast<QLineEdit*>(WidgetOf(*this))->text());
}

void TEdit::SetText(const std::string& Text) {
    static_cast<QLineEdit*>(WidgetOf(*this))->setText(ToQString(Text));
}
