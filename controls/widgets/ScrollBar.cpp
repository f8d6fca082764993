#include "ScrollBar.h"

#include "ControlWidget.h"
#include "EventDispatch.h"
#include "PagingScrollBar.h"

TScrollBar::TScrollBar(TComponent* Owner) : TControl(Owner, new PagingScrollBar) {
    // valueChanged comes for every change to a different value, from the user or from the program,
    // and for every move of a dragged thumb; never for setting the value the bar already has.
    QScrollBar* bar = WidgetOf<PagingScrollBar>(*this);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [this] { Raise(OnChange, this); });
}

int TScrollBar::Min() const {
    return WidgetOf<PagingScrollBar>(*this)->minimum();
}
int TScrollBar::Max() const {
    return WidgetOf<PagingScrollBar>(*this)->maximum();
}
int TScrollBar::Position() const {
    return WidgetOf<PagingScrollBar>(*this)->value();
}
int TScrollBar::SmallChange() const {
    return WidgetOf<PagingScrollBar>(*this)->singleStep();
}
int TScrollBar::LargeChange() const {
    return WidgetOf<PagingScrollBar>(*this)->pageStep();
}
void TScrollBar::SetMin(int Min) {
    WidgetOf<PagingScrollBar>(*this)->setMinimum(Min);
}
void TScrollBar::SetMax(int Max) {
    WidgetOf<PagingScrollBar>(*this)->setMaximum(Max);
}
void TScrollBar::SetPosition(int Position) {
    WidgetOf<PagingScrollBar>(*this)->setValue(Position);
}
void TScrollBar::SetSmallChange(int Change) {
    WidgetOf<PagingScrollBar>(*this)->setSingleStep(Change);
}
void TScrollBar::SetLargeChange(int Change) {
    WidgetOf<PagingScrollBar>(*this)->setPageStep(Change);
}
