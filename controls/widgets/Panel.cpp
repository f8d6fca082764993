#include "Panel.h"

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
    auto* frame = static_cast<QFrame*>(WidgetOf(*this));
    switch (bevelOuter_) {
    case bvNone:
        frame->setFrameStyle(QFrame::NoFrame);
        break;
    case bvLowered:
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case bvRaised:
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
    frame->setLineWidth(bevelWidth_);
}
