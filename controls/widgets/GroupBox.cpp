#include "GroupBox.h"

#include "ControlWidget.h"
#include "QtText.h"

#include <QGroupBox>

TGroupBox::TGroupBox(TComponent* Owner) : TControl(Owner, new QGroupBox) {
}

std::string TGroupBox::Caption() const {
    return FromQString(WidgetOf<QGroupBox>(*this)->title());
}

void TGroupBox::SetCaption(const std::string& Caption) {
    WidgetOf<QGroupBox>(*this)->setTitle(ToQString(Caption));
}
