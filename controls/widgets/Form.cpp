#include "Form.h"

#include "BitBtn.h"
#include "ControlWidget.h"
#include "FormWidget.h"
#include "QtText.h"

#include <QWidget>

TForm::TForm(TComponent* Owner)
    : TControl(Owner, new FormWidget(*this)), window_(WidgetOf<FormWidget>(*this)) {
}

void TForm::PaletteChanged() {
    ApplyColors();
    for (std::size_t i = 0; i < ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<TControl*>(Components(i))) {
            control->ApplyColors();
        }
    }
}

TForm::~TForm() {
    // The controls go first, while the window they stand on still exists.
    DestroyComponents();
}

std::string TForm::Caption() const {
    return FromQString(window_->windowTitle());
}
void TForm::SetCaption(const std::string& Caption) {
    window_->setWindowTitle(ToQString(Caption));
}
int TForm::ClientWidth() const {
    return window_->width();
}
int TForm::ClientHeight() const {
    return window_->height();
}
void TForm::SetClientWidth(int Width) {
    window_->resize(Width, window_->height());
}
void TForm::SetClientHeight(int Height) {
    window_->resize(window_->width(), Height);
}

void TForm::Show() {
    window_->show();
}
void TForm::Close() {
    window_->close();
}

void TForm::SetDefaultButton(TBitBtn* Button) {
    if (defaultButton_ != nullptr) {
        defaultButton_->SetDefault(false);
    }
    defaultButton_ = Button;
    if (Button != nullptr) {
        Button->SetDefault(true);
    }
}
