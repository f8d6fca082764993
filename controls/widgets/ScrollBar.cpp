#include "ScrollBar.h"

#include "ControlWidget.h"
#include "EventDispatch.h"
#include "PagingScrollBar.h"

TScrollBar::TScrollBar(TComponent* Owner)
    : TControl(Owner, new PagingScrollBar), bar_(static_cast<PagingScrollBar*>(WidgetOf(*this))) {
    // valueChanged comes for every change to a different value, from the user or from the program,
    // and for every move of a dragged thumb; never for setting the value the bar already has.
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this] { Raise(OnChange, this); });
}

int TScrollBar::Min() const {
    return bar_->minimum();
}
int TScrollBar::Max() const {
    return bar_->maximum();
}
int TScrollBar::Position() const {
    return bar_->value();
}
int TScrollBar::SmallChange() const {
    return bar_->singleStep();
}
int TScrollBar::LargeChange() const {
    return bar_->pageStep();
}
void TScrollBar::SetMin(int Min) {
    bar_->setMinimum(Min);
}
void TScrollBar::SetMax(int Max) {
    bar_->setMaximum(Max);
}
void TScrollBar::SetPosition(int Position) {
    bar_->setValue(Position);
}
void TScrollBar::SetSmallChange(int Change) {
    bar_->setSingleStep(Change);
}
void TScrollBar::SetLargeChange(int Change) {
    bar_->setPageStep(Change);
}
