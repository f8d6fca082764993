#include "Edit.h"

#include "ControlWidget.h"
#include "FontNarrowing.h"
#include "QtText.h"

#include <QLineEdit>

TEdit::TEdit(TComponent* Owner) : TControl(Owner, new QLineEdit) {
    // What the user types, pastes or drops in must show too.
    auto* edit = static_cast<QLineEdit*>(WidgetOf(*this));
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [](const QString& text) { ShowableEverywhere(text); });
}

std::string TEdit::Text() const {
    return FromQString(static_cast<QLineEdit*>(WidgetOf(*this))->text());
}

void TEdit::SetText(const std::string& Text) {
    static_cast<QLineEdit*>(WidgetOf(*this))->setText(ShownQString(Text));
}
