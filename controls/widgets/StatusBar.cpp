#include "StatusBar.h"

#include "ControlWidget.h"
#include "QtText.h"
#include "StatusBarWidget.h"

#include <QLabel>

std::string TStatusPanel::Text() const {
    return FromQString(label_.text());
}
void TStatusPanel::SetText(const std::string& Text) {
    const QString text = ShownQString(Text);
    if (text == label_.text()) {
        return;
    }
    label_.setText(text);
    bar_.TextChanged();
}
void TStatusPanel::SetWidth(int Width) {
    width_ = Width;
    bar_.SetPanelWidth(label_, Width);
}
void TStatusPanel::SetBevel(TStatusPanelBevel Bevel) {
    bevel_ = Bevel;
    switch (Bevel) {
    case pbNone:
        label_.setFrameStyle(QFrame::NoFrame);
        break;
    case pbLowered:
        label_.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case pbRaised:
        label_.setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
}

TStatusPanel& TStatusPanels::Add() {
    QLabel& label = bar_.AddPanel();
    panels_.push_back(std::unique_ptr<TStatusPanel>(new TStatusPanel(bar_, label)));
    return *panels_.back();
}

TStatusBar::TStatusBar(TComponent* Owner)
    : TControl(Owner, new StatusBarWidget), bar_(static_cast<StatusBarWidget*>(WidgetOf(*this))),
      panels_(*bar_) {
    KeepOwnFont();
}

TStatusBar::~TStatusBar() = default;

bool TStatusBar::SizeGrip() const {
    return bar_->HasSizeGrip();
}
void TStatusBar::SetSizeGrip(bool SizeGrip) {
    bar_->SetSizeGrip(SizeGrip);
}
