/*
 * Shows a panel as a QFrame whose border follows a bevel and a width; each setter stores its value
 * and has ApplyBevel set the whole border again.
 */
#include "Panel.h"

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
    auto* frame = static_cast<QFrame*>(Widget());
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
    // Harmless for bvNone, as a frame without a shape draws no line.
    frame->setLineWidth(bevelWidth_);
}
