/*
 * Shows a panel's bevel through a QFrame. Both setters store their value and then call ApplyBevel,
 * which writes style and width together from the fields.
 */
#include "Panel.h"

#include "Bevel.h"
#include "ControlWidget.h"

#include <QFrame>

TPanel::TPanel(TComponent* Owner) : TControl(Owner, new QFrame) {
    ApplyBevel();
}

void TPanel::SetBevelOuter(TPanelBevel Bevel) {
    bevelOuter_ = Bevel;
    ApplyBevel();
}

void TPanel::SetBevelWidth(int Width) {
    bevelWidth_ = Width;
    ApplyBevel();
}

void TPanel::ApplyBevel() {
    auto* frame = WidgetOf<QFrame>(*this);
    frame->setFrameStyle(FrameStyle(AsBevel(bevelOuter_)));
    frame->setLineWidth(bevelWidth_);
}
