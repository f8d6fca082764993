#include "Edit.h"

#include "ControlWidget.h"
#include "FontNarrowing.h"
#include "GreyedField.h"
#include "QtText.h"

#include <QLineEdit>

TEdit::TEdit(TComponent* Owner) : TControl(Owner, new GreyedField) {
    // What the user types, pastes or drops in must show too.
    auto* edit = WidgetOf<QLineEdit>(*this);
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [](const QString& text) { ShowableEverywhere(text); });
}

std::string TEdit::Text() const {
    return FromQString(WidgetOf<QLineEdit>(*this)->text());
}

void TEdit::SetText(const std::string& Text) {
    WidgetOf<QLineEdit>(*this)->setText(ShownQString(Text));
}
