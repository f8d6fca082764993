#include "Form.h"

#include "ControlWidget.h"
#include "FormWidget.h"
#include "QtText.h"

#include <QWidget>

TForm::TForm(TComponent* Owner) : TControl(Owner, new FormWidget(*this)) {
    WidgetOf<FormWidget>(*this)->OnResized([this] { RealignChildren(); });
    WidgetOf<FormWidget>(*this)->OnPaletteChanged([this] { PaletteChanged(); });
}

void TForm::PaletteChanged() {
    ApplyColors();
    for (std::size_t i = 0; i < ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<TControl*>(Components(i))) {
            control->ApplyColors();
        }
    }
}

void TForm::TakeFocusFrom(const TControl& Leaving) {
    WidgetOf<FormWidget>(*this)->FocusFirstTabStopBut(*WidgetOf(Leaving));
}

// The base destructors call DestroyComponents again and then find the list empty.
TForm::~TForm() {
    // The controls go first, while the window they stand on still exists.
    DestroyComponents();
}

std::string TForm::Caption() const {
    return FromQString(WidgetOf<FormWidget>(*this)->windowTitle());
}
void TForm::SetCaption(const std::string& Caption) {
    WidgetOf<FormWidget>(*this)->setWindowTitle(ToQString(Caption));
}
int TForm::ClientWidth() const {
    return WidgetOf<FormWidget>(*this)->width();
}
int TForm::ClientHeight() const {
    return WidgetOf<FormWidget>(*this)->height();
}
void TForm::SetClientWidth(int Width) {
    WidgetOf<FormWidget>(*this)->resize(Width, WidgetOf<FormWidget>(*this)->height());
}
void TForm::SetClientHeight(int Height) {
    WidgetOf<FormWidget>(*this)->resize(WidgetOf<FormWidget>(*this)->width(), Height);
}

void TForm::Show() {
    WidgetOf<FormWidget>(*this)->show();
}
void TForm::Close() {
    WidgetOf<FormWidget>(*this)->close();
}
