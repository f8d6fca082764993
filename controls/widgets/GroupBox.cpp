#include "GroupBox.h"

#include "ControlWidget.h"
#include "QtText.h"

#include <QGroupBox>

TGroupBox::TGroupBox(TComponent* Owner) : TControl(Owner, new QGroupBox) {
}

std::string TGroupBox::Caption() const {
    return FromQString(static_cast<QGroupBox*>(WidgetOf(*this))->title());
}

void TGroupBox::SetCaption(const std::string& Caption) {
    static_cast<QGroupBox*>(WidgetOf(*this))->setTitle(ShownQString(Caption));
}
