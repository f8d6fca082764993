/*
 * Forwards the status bar and its panels to a StatusBarWidget, which lays out the fields. Panels
 * write text and frames to their QLabel directly, then let the widget rearrange. Its height
 * callback returns to the control as ContentChanged().
 */
#include "StatusBar.h"

#include "Bevel.h"
#include "ControlWidget.h"
#include "QtText.h"
#include "StatusBarWidget.h"

#include <QLabel>

std::string TStatusPanel::Text() const {
    return FromQString(label_.text());
}
void TStatusPanel::SetText(const std::string& Text) {
    const QString text = ToQString(Text);
    // An unchanged text causes neither a new layout nor another screen-reader announcement.
    if (text == label_.text()) {
        return;
    }
    label_.setText(text);
    bar_.TextChanged();
}
void TStatusPanel::SetWidth(int Width) {
    width_ = Width;
    // Width is a minimum while there is room: at 50, a text needing 80 gets 80.
    bar_.SetPanelWidth(label_, Width);
}
void TStatusPanel::SetBevel(TStatusPanelBevel Bevel) {
    bevel_ = Bevel;
    label_.setFrameStyle(FrameStyle(AsBevel(Bevel)));
}

TStatusPanel& TStatusPanels::Add() {
    QLabel& label =
        bar_.AddPanel(TStatusPanel::DefaultWidth, FrameStyle(AsBevel(TStatusPanel::DefaultBevel)));
    panels_.push_back(std::unique_ptr<TStatusPanel>(new TStatusPanel(bar_, label)));
    // Stays valid as panels_ grows, since the vector moves only the pointers.
    return *panels_.back();
}

TStatusBar::TStatusBar(TComponent* Owner)
    : TControl(Owner, new StatusBarWidget), panels_(*WidgetOf<StatusBarWidget>(*this)) {
    KeepOwnFont();
    WidgetOf<StatusBarWidget>(*this)->OnNeededHeightChanged([this] { ContentChanged(); });
}

int TStatusBar::ContentHeight() const {
    return WidgetOf<StatusBarWidget>(*this)->NeededHeight();
}
int TStatusBar::ContentWidth() const {
    return WidgetOf<StatusBarWidget>(*this)->NeededWidth();
}

TStatusBar::~TStatusBar() = default;

bool TStatusBar::SizeGrip() const {
    return WidgetOf<StatusBarWidget>(*this)->HasSizeGrip();
}
void TStatusBar::SetSizeGrip(bool SizeGrip) {
    WidgetOf<StatusBarWidget>(*this)->SetSizeGrip(SizeGrip);
}
